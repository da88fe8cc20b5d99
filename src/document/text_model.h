#pragma once
// The text of a document, apart from any view of it. It keeps the bytes it is given exactly
// (CR LF, lone CR or LF, NUL and bytes that are not UTF-8) in Scintilla documents, checks every
// change against the limits first, counts positions in UTF-16 code units as the program's
// commands expect, and reports every change of its contents through `changed`. Text that is not
// UTF-8 is a Windows-1252 page (see codepage.h): the documents then hold its characters as
// UTF-8, and `bytes()` gives the page's own bytes back.
//
// A document with a very long line is styled into runs (see measure_runs.h); a large one is
// kept without a style buffer, and the text moves to a styled document when a long line comes.
// The undo history goes on across that move: the earlier documents are kept in a chain.

#include "encoding_rule.h"
#include "platform/codepage.h"
#include "platform/document_host.h"
#include "platform/text_limits.h"
#include "platform/text_store.h"
#include <QByteArrayView>
#include <optional>
#include <vector>

class TextModel : public TextStore {
    Q_OBJECT
public:
    explicit TextModel(QObject* parent = nullptr);
    ~TextModel() override;

    // The whole text as characters.
    QString Text() const;
    // The document's bytes as a file holds them. For UTF-8 a view of the buffer, valid until
    // the next change (no copy is made); for a Windows-1252 page a converted copy.
    QByteArray bytes() const override;
    encoding_rule::Encoding encoding() const { return m_encoding; }
    // The most bytes the text holds (in its buffer's form), and the most one line holds.
    static constexpr qint64 maxBytes = text_limits::maxBytes;
    const text_limits::Limits& limits() const { return m_limits; }
    // Lower limits, for tests that would otherwise need gigabytes.
    void setLimits(const text_limits::Limits& limits) { m_limits = limits; }
    // Why a text that grows by `bytes` would pass the limit; empty when it may grow.
    QString sizeRefusal(qint64 bytes) const;

    long document() const override;
    QByteArrayView buffer() const override;
    qint64 byteLength() const override;
    // A UTF-16 offset inside a character gives the byte offset of that character's start.
    qint64 utf16At(qint64 bytePos) const override;
    qint64 byteAt(qint64 utf16Pos) const override;
    qint64 textLength() const override;

    bool admits(const QString& text) override;
    QString refusal(qint64 from, qint64 to, QByteArrayView data) const override;
    QString insertionRefusal(qint64 from, qint64 to, QByteArrayView data) const override;
    void prepareEdit(qint64 from, qint64 to, QByteArrayView data) override;
    bool startsOver() const override;
    void startOverIfEmpty() override;

    // Every change below is checked against the limits first: one that would pass them
    // changes nothing, reports `refused` and returns false.

    // Starts the text over as UTF-8.
    bool setText(const QString& text) override;
    // Replaces the bytes from `from` to `to` by `data`, in the buffer's form (UTF-8 text that
    // admits() let through): one change, one undo step.
    bool replaceBytes(qint64 from, qint64 to, QByteArrayView data) override;
    // The text becomes `after` (UTF-8 in the buffer's form) in one change and one undo step.
    // Only the span that differs is replaced, so the caret and the view keep their place
    // around it, unless it covers most of the text.
    bool changeTo(QByteArrayView after);
    // Adds characters at the end (not a file's bytes).
    bool appendText(const QString& text) override;
    // Adds a file's bytes at the end as one insertion: one change. An empty text takes the mode
    // of the bytes; in one that has text they are converted into its mode (see Append).
    bool appendBytes(QByteArrayView data);

    void beginChange(bool undoStep) override;
    void endChange(bool undoStep) override;

    void undo(QsciScintillaBase& via) override;
    void redo(QsciScintillaBase& via) override;
    void undo() { undo(m_host); }
    void redo() { redo(m_host); }
    bool canUndo() const override;
    bool canRedo() const override;

    void styleNeeded(qint64 end) override;
    void styleAhead(qint64 from, qint64 to) override;
    bool isLongLine(qint64 bytes) const override;

    // The editor the documents are reached through, for a look at what a view cannot show
    // (the styles given to a long line).
    DocumentHost& host() { return m_host; }

private:
    // A Scintilla document kept alive while a change may still be taken back.
    struct HeldDocument {
        long doc = 0;
        bool styled = true;
    };

public:
    // An insertion at the end made of several pieces (a file read in blocks) that still counts
    // as one change and one undo step, and that can be taken back if its source fails.
    // Bytes that are UTF-8 come as their characters, others as Windows-1252 characters, one a
    // byte. An empty text takes that mode; text already there never changes how it shows, and
    // UTF-8 text that joins a Windows-1252 page must have a byte there for each character.
    // Up to 16 MB the pieces are gathered and go in at finish(), so a refused text leaves no
    // trace in the undo history; larger texts go in as they come, and clear the history.
    class Append {
    public:
        Append(TextModel& text, qint64 expectedBytes);
        ~Append();
        Append(const Append&) = delete;
        Append& operator=(const Append&) = delete;
        // Adds the data, or returns why it may not (nothing is added then, and `refused` is
        // not reported: the caller says what failed).
        QString add(QByteArrayView data);
        // Ends the insertion: bytes that stopped inside a UTF-8 character are read as
        // Windows-1252. Returns why the insertion may not stand (read so it would pass the
        // limits, or a page has no byte for one of its characters); the caller then cancels.
        // The destructor finishes when the caller did not.
        QString finish();
        // Removes everything added so far; the text and its undo history are as they were and
        // no change is reported.
        void cancel();

    private:
        void reserve(qint64 bytes);
        QString insert(QByteArrayView data);
        QString readAsWindows1252(QByteArrayView pending);
        QString insertPending();

        TextModel& m_text;
        qint64 m_start;
        qint64 m_startHead; // bytes of the line the insertion begins on, before it
        qint64 m_lineHead;  // bytes of the last line so far
        qint64 m_expected;
        bool m_reserved = false;
        bool m_undoable;
        bool m_cancelled = false;
        bool m_finished = false;
        bool m_windows1252 = false; // the bytes came out not UTF-8
        bool m_grouped = false;     // an undoable insertion began its undo step
        QByteArray m_pending;       // what an undoable insertion gathered so far
        encoding_rule::Encoding m_initial;
        codepage::Utf8Check m_check;
        // The document before the insertion, kept when the text moved to another one.
        std::optional<HeldDocument> m_held;
        bool m_longLine = false; // a long line came into a document without styles
        void takeLongLine();
    };

private:
    void ensureUtf16Index() const;
    void setEncoding(encoding_rule::Encoding encoding);
    void onModified(int kinds, qint64 length);
    bool refuse(const QString& reason);
    void styleLongLines(qint64 from, qint64 to);
    void styleLongLine(long line, qint64 changedFrom);
    // Documents with and without a style buffer (text_model_documents.cpp).
    static qint64 withRoomToType(qint64 bytes);
    void setUpDocument();
    // Moves the text into a new document; returns the old one, still referenced, for putBack
    // or release.
    HeldDocument moveToDocument(bool styled);
    void putBack(const HeldDocument& held);
    void release(const HeldDocument& held);
    // The bytes of the line before `from` and after `to`, line ends not counted.
    struct LineEdges {
        qint64 head, tail;
    };
    LineEdges lineEdges(qint64 from, qint64 to) const;
    // An undoable change is about to make a long line in a document without styles: the text
    // moves into a styled document, and the old one keeps the history before it.
    bool wouldHoldLongLine(qint64 from, qint64 to, QByteArrayView data) const;
    void styleBeforeLongLine(qint64 from, qint64 to, QByteArrayView data);
    void takeStyledDocument();
    // Documents whose undo histories come before and after the current one's. A document in
    // the past stands at the state the next one began with; one in the future is wholly undone.
    struct ChainedDocument {
        HeldDocument held;
        long behind = 0;       // steps undone since its latest change, as counted
        long switchBehind = 0; // where the next document began
    };
    ChainedDocument leaveDocument();
    void enterDocument(const ChainedDocument& next);
    void releaseFuture();
    void releaseChain();

    DocumentHost m_host;
    int m_batchDepth = 0;
    bool m_batchChanged = false;
    mutable bool m_utf16Index = false;
    std::vector<ChainedDocument> m_past, m_future;
    long m_behind = 0;
    long m_switchBehind = 0;
    bool m_chainStep = false;  // undo() or redo() is at work
    bool m_styled = true;      // the document has a style buffer
    bool m_movingText = false; // the text is being copied into another document
    bool m_checked = false;    // the insertion under way was checked by the call that made it
    text_limits::Limits m_limits;
    encoding_rule::Encoding m_encoding = encoding_rule::Encoding::Utf8;
};
