#pragma once
// What a text box asks of the text it shows. The text, its mode and its limits live in a model
// outside the platform; the box is its view: it shows the model's Scintilla document, takes
// keys, mouse, clipboard and input methods, and asks here before anything changes the text.
// Positions are byte offsets into the buffer (UTF-8 in every mode) unless said otherwise.

#include <QByteArrayView>
#include <QObject>
#include <QString>

class QsciScintillaBase;

class TextStore : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // The Scintilla document the text is in now; documentChanged tells when that changes.
    virtual long document() const = 0;
    virtual QByteArrayView buffer() const = 0;
    virtual qint64 byteLength() const = 0;
    // The bytes as a file holds them (a Windows-1252 page as its own bytes).
    virtual QByteArray bytes() const = 0;

    // UTF-16 offsets, as the program's commands count, and bytes.
    virtual qint64 utf16At(qint64 bytePos) const = 0;
    virtual qint64 byteAt(qint64 utf16Pos) const = 0;
    virtual qint64 textLength() const = 0;

    // False when a Windows-1252 page has no byte for a character of `text` (refused tells why).
    virtual bool admits(const QString& text) = 0;
    // Why the bytes from `from` to `to` may not be replaced by `data`; empty when they may.
    virtual QString refusal(qint64 from, qint64 to, QByteArrayView data) const = 0;
    // The same for UTF-8 that the box inserts itself (a paste, a drop): a page must also have a
    // byte for each of its characters.
    virtual QString insertionRefusal(qint64 from, qint64 to, QByteArrayView data) const = 0;
    // Called before an edit the box makes itself, once it may be made.
    virtual void prepareEdit(qint64 from, qint64 to, QByteArrayView data) = 0;
    // True when text inserted now would first switch an emptied page to UTF-8.
    virtual bool startsOver() const = 0;
    virtual void startOverIfEmpty() = 0;

    // Changes the model makes on the box's behalf; each refusal is reported through refused.
    virtual bool setText(const QString& text) = 0;
    virtual bool replaceBytes(qint64 from, qint64 to, QByteArrayView data) = 0;
    virtual bool appendText(const QString& text) = 0;

    // Several steps that make one change of the contents (one `changed`), and one undo step
    // unless `undoStep` is false.
    virtual void beginChange(bool undoStep) = 0;
    virtual void endChange(bool undoStep) = 0;
    class Change {
    public:
        explicit Change(TextStore& store, bool undoStep = true)
            : m_store(store), m_undoStep(undoStep) {
            m_store.beginChange(m_undoStep);
        }
        ~Change() { m_store.endChange(m_undoStep); }
        Change(const Change&) = delete;
        Change& operator=(const Change&) = delete;

    private:
        TextStore& m_store;
        bool m_undoStep;
    };

    // Undo and redo are sent to `via`, the editor the user works in, so its caret goes where
    // Scintilla puts it.
    virtual void undo(QsciScintillaBase& via) = 0;
    virtual void redo(QsciScintillaBase& via) = 0;
    virtual bool canUndo() const = 0;
    virtual bool canRedo() const = 0;

    // Styles the text up to `end` before it is painted, and ahead of a layout from `from` to
    // `to`; lineStyled reports each long line styled.
    virtual void styleNeeded(qint64 end) = 0;
    virtual void styleAhead(qint64 from, qint64 to) = 0;
    // True when a line of `bytes` is laid out in runs of styles.
    virtual bool isLongLine(qint64 bytes) const = 0;

signals:
    // Once for every change of the contents.
    void changed();
    // A change was refused; `reason` says why, in words for the user.
    void refused(const QString& reason);
    // The text moves to another document: the box keeps its place and shows the new one.
    void documentAboutToChange();
    void documentChanged();
    // A line of `length` bytes was styled into runs.
    void lineStyled(qint64 length);
};
