#pragma once
// The document text box: a Scintilla editor set up as a plain multi-line box. It keeps the
// bytes it is given exactly (CR LF, lone CR or LF, NUL and bytes that are not UTF-8), counts
// positions in UTF-16 code units as the program's commands expect, and reports every change
// of its contents through `changed`. Text that is not UTF-8 is a Windows-1252 page (see
// codepage.h): Scintilla then holds its characters as UTF-8, and `bytes()` gives the page's
// own bytes back.

#include "codepage.h"
#include "text_limits.h"
#include "textbox_keys.h"
#include "vbtypes.h"
#include <QByteArrayView>
#include <QKeySequence>
#include <QList>
#include <Qsci/qsciscintillabase.h>
#include <optional>
#include <vector>

class TextBox : public QsciScintillaBase {
    Q_OBJECT
public:
    explicit TextBox(QWidget* parent = nullptr);
    ~TextBox() override;

    // The whole text as characters. setText starts the document over as UTF-8.
    QString Text() const;
    bool setText(const QString& text);
    // The document's bytes as a file holds them. For UTF-8 a view of the buffer, valid until
    // the next change (no copy is made); for a Windows-1252 page a converted copy.
    QByteArray bytes() const;
    // The buffer Scintilla holds: UTF-8 in every mode. Byte positions index this.
    QByteArrayView buffer() const;
    qint64 byteLength() const;
    codepage::Encoding encoding() const { return m_encoding; }
    // True when `text` can be added to the document. A character that a Windows-1252 page has
    // no byte for is refused: `refused` tells why, and nothing is changed.
    bool admits(const QString& text);
    // The most bytes the box holds (in its buffer's form), and the most one line holds.
    static constexpr qint64 maxBytes = text_limits::maxBytes;
    const text_limits::Limits& limits() const { return m_limits; }
    // Lower limits, for tests that would otherwise need gigabytes.
    void setLimits(const text_limits::Limits& limits) { m_limits = limits; }
    // Why the bytes from `from` to `to` may not be replaced by `data` (the text or a line
    // would pass its limit); empty when they may.
    QString refusal(qint64 from, qint64 to, QByteArrayView data) const;

    // Every change below is checked against the limits first: one that would pass them
    // changes nothing, reports `refused` and returns false.

    // Adds a file's bytes at the end as one insertion: one change, caret and selection kept.
    // An empty document takes the mode of the bytes; in one that has text they are converted
    // into its mode (see Append).
    bool appendBytes(QByteArrayView data);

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
    // byte. An empty document takes that mode; text already there never changes how it shows,
    // and UTF-8 text that joins a Windows-1252 page must have a byte there for each character.
    // Up to 16 MB the pieces are gathered and go in at finish(), so a refused text leaves no
    // trace in the undo history; larger texts go in as they come, and clear the history.
    class Append {
    public:
        Append(TextBox& box, qint64 expectedBytes);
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

        TextBox& m_box;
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
        codepage::Encoding m_initial;
        codepage::Utf8Check m_check;
        // The document before the insertion, kept when the text moved to another one.
        std::optional<HeldDocument> m_held;
        bool m_longLine = false; // a long line came into a document without styles
        void takeLongLine();
    };
    // Why a text that grows by `bytes` would pass the limit; empty when it may grow.
    QString sizeRefusal(qint64 bytes) const;
    // Adds characters at the end (not a file's bytes).
    bool appendText(const QString& text);
    // Puts the caret at the end of the text, nothing selected, and scrolls the end into view:
    // typing goes on after what a command added.
    void showEnd();

    // Caret and selection, in UTF-16 code units from the start of the text.
    qint64 SelStart() const;
    void setSelStart(qint64 start);
    qint64 SelLength() const;
    void setSelLength(qint64 length);
    QString SelText() const;
    bool setSelText(const QString& text);
    // Length of the whole text in UTF-16 code units.
    qint64 textLength() const;
    // Byte offset to UTF-16 offset and back; a UTF-16 offset inside a character gives the byte
    // offset of that character's start.
    qint64 utf16At(qint64 bytePos) const;
    qint64 byteAt(qint64 utf16Pos) const;
    // Replaces the bytes from `from` to `to` by `data`, in the buffer's form (UTF-8 text that
    // admits() let through): one change, one undo step.
    bool replaceBytes(qint64 from, qint64 to, QByteArrayView data);

    void undo();
    void redo();
    bool canUndo() const;
    bool canRedo() const;

    OleColor BackColor() const { return m_backColor; }
    void setBackColor(OleColor color);
    OleColor ForeColor() const { return m_foreColor; }
    void setForeColor(OleColor color);
    QString FontName() const { return m_fontName; }
    void setFontName(const QString& face);
    double FontSize() const { return m_fontSize; }
    void setFontSize(double points);
    int FontWeight() const { return m_fontWeight; }
    void setFontWeight(int weight); // 400 normal, 700 bold
    void Refresh();

    // Keys that the window's menu accelerators run; the box leaves them to the window.
    void setReservedKeys(QList<QKeySequence> keys) { m_reservedKeys = std::move(keys); }
    // The keys the box answers to itself: the plain ones, or those and the editing keys.
    void setKeySet(textbox_keys::Set set) { m_keySet = set; }
    // Types text at the caret or over the selection, as keys do.
    void typeText(const QString& text);

signals:
    // Runs once for every change of the contents, typed or set by a command.
    void changed();
    // A change was refused: the text or a line would pass its limit, or a Windows-1252 page
    // has no byte for a character (see admits). `reason` says why, in words for the user.
    void refused(const QString& reason);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    // What a paste or a drop would insert; nothing when it would pass the limits.
    QByteArray fromMimeData(const QMimeData* source, bool& rectangular) const override;

private:
    // Several Scintilla steps that make one change of the contents.
    class Batch;
    void applyStyle();
    void ensureUtf16Index() const;
    void setEncoding(codepage::Encoding encoding);
    void startOverIfEmpty();
    void startOverForInsertion(std::optional<Batch>& batch, const QString& text);
    void onModified(int type, qint64 length);
    bool refusesTyping(const QByteArray& bytes);
    bool refuse(const QString& reason);
    bool typeIntoLongLine(const QByteArray& bytes);
    void styleNeeded(qint64 end);
    void styleAhead(qint64 from, qint64 to);
    void styleLongLines(qint64 from, qint64 to);
    void styleLongLine(long line, qint64 changedFrom);
    void fitPositionCache(qint64 lineLength);
    // Documents with and without a style buffer (textbox_styles.cpp).
    static qint64 withRoomToType(qint64 bytes);
    void setUpDocument();
    // Moves the text into a new document, selection and scroll position kept; returns the
    // old one, still referenced, for putBack or release.
    HeldDocument moveToDocument(bool styled);
    void putBack(const HeldDocument& held);
    void release(const HeldDocument& held);
    // An undoable change is about to make a long line in a document without styles: the text
    // moves into a styled document, and the old one keeps the history before it.
    // The bytes of the line before `from` and after `to`, line ends not counted.
    struct LineEdges {
        qint64 head, tail;
    };
    LineEdges lineEdges(qint64 from, qint64 to) const;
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
    struct ViewPlace {
        long anchor, caret, firstLine, xOffset;
    };
    ViewPlace viewPlace() const;
    void setViewPlace(const ViewPlace& place);

    OleColor m_backColor;
    OleColor m_foreColor;
    QString m_fontName;
    double m_fontSize;
    int m_fontWeight;
    int m_batchDepth = 0;
    qint64 m_positionCacheSize = 1024; // Scintilla's own default
    bool m_batchChanged = false;
    bool m_utf16Index = false;
    std::vector<ChainedDocument> m_past, m_future;
    long m_behind = 0;
    long m_switchBehind = 0;
    bool m_chainStep = false;  // undo() or redo() is at work
    bool m_styled = true;      // the document has a style buffer
    bool m_movingText = false; // the text is being copied into another document
    bool m_checked = false;    // the insertion under way was checked by the call that made it
    text_limits::Limits m_limits;
    QList<QKeySequence> m_reservedKeys;
    textbox_keys::Set m_keySet = textbox_keys::Set::Plain;
    codepage::Encoding m_encoding = codepage::Encoding::Utf8;
};
