#pragma once
// A Scintilla editor that is never shown. Qt's Scintilla reaches a document only through the
// messages of an editor, so the text model keeps and edits its documents through this one;
// the text box that shows a document is another editor of the same document.

#include <QByteArrayView>
#include <Qsci/qsciscintillabase.h>

class DocumentHost : public QsciScintillaBase {
    Q_OBJECT
public:
    DocumentHost();

    // The current document's bytes, valid until its next change, and their number.
    QByteArrayView buffer() const;
    qint64 length() const;
};
