#pragma once
// A Scintilla editor that is never shown. Qt's Scintilla reaches a document only through the
// messages of an editor, so the text model keeps and edits its documents through this one;
// the text box that shows a document is another editor of the same document. Positions are
// byte offsets into the current document; documents are Scintilla's own handles.

#include <QByteArrayView>
#include <Qsci/qsciscintillabase.h>

class DocumentHost : public QsciScintillaBase {
    Q_OBJECT
public:
    DocumentHost();

    // What a change about to happen to the current document is (see watchChanges).
    enum Modification {
        Insert = 1,
        Delete = 2,
        ModeStep = 4,    // a step of the model's own, undone or redone
        InsertCheck = 8, // an insertion may still be refused (refuseInsertion)
        ByUser = 16,     // not an undo or a redo
    };

    // The current document's bytes, valid until its next change, and their number.
    QByteArrayView buffer() const;
    qint64 length() const;
    // `length` bytes from `from`, valid until the next change.
    QByteArrayView range(qint64 from, qint64 length) const;

    // Documents: the current one, a new one with room for `bytes` (with or without a style
    // buffer) that the caller holds one reference to, and references held and dropped.
    long current() const;
    long create(qint64 bytes, bool styled);
    void show(long document);
    void addRef(long document);
    void release(long document);
    bool styled() const;
    // UTF-8, no lexer (styles come from the model), CR LF for new lines.
    void setUp();
    // The notifications the model hears (SCN_MODIFIED): those before each insertion and
    // deletion, undo steps of its own, and the check before an insertion.
    void watchChanges();

    long lineCount() const;
    long lineAt(qint64 pos) const;
    qint64 lineStart(long line) const;
    qint64 lineEnd(long line) const; // before its line end

    // Positions in UTF-16 code units, once the index is built.
    void indexUtf16() const;
    qint64 utf16LineStart(long line) const;
    long lineAtUtf16(qint64 units) const;
    qint64 utf16Between(qint64 from, qint64 to) const;
    // The byte `units` code units after `from`; 0 when that falls inside a character.
    qint64 byteAfterUtf16(qint64 from, qint64 units) const;

    void append(QByteArrayView data);
    void replace(qint64 from, qint64 to, QByteArrayView data);
    void remove(qint64 from, qint64 length);
    void clear();
    void reserve(qint64 bytes);
    // Inside the check before an insertion: nothing is inserted.
    void refuseInsertion();

    void beginUndoStep();
    void endUndoStep();
    // A step of the model's own (a switch of mode) that undo and redo report back.
    void addUndoStep();
    // Undo and redo in `editor`, one that shows the current document: its caret goes where
    // Scintilla puts it.
    static void undoIn(QsciScintillaBase& editor);
    static void redoIn(QsciScintillaBase& editor);
    bool canUndo() const;
    bool canRedo() const;
    void clearUndo();
    bool collectsUndo() const;
    void collectUndo(bool collect);

    qint64 endStyled() const;
    void startStyling(qint64 pos);
    void setStyles(const char* styles, qint64 length);

signals:
    // `kinds` combines Modification values; `length` is the bytes inserted or deleted.
    void modifying(int kinds, qint64 length);

private:
    long send(unsigned int msg, unsigned long wParam = 0, long lParam = 0) const;
    long send(unsigned int msg, unsigned long wParam, const char* lParam) const;
};
