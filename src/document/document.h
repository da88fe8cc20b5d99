#pragma once
// The document the main window edits: its text (a TextModel, shown by the window's text box),
// its name and location as the properties dialog shows them, and whether it changed since it
// was loaded. It reads files into the text and writes the text out, and reports each failure
// with its reason; it never shows a box: the commands above it decide what to tell the user.

#include "platform/textbox.h"
#include "platform/vbtypes.h"
#include "text_model.h"
#include <QByteArrayView>
#include <QObject>
#include <QString>

class Files;

namespace document {
// Every text file ends with CR LF when written.
inline constexpr QByteArrayView lineEnd = "\r\n";
} // namespace document

class Document : public QObject {
    Q_OBJECT
public:
    // An operation's outcome: an empty error means it succeeded.
    struct Result {
        QString error;
        QString oldTextIn; // after a failed write over a file: the copy holding its old text
        bool ok() const { return error.isEmpty(); }
    };

    explicit Document(Files& files, QObject* parent = nullptr);

    TextModel& text() { return m_text; }
    const TextModel& text() const { return m_text; }
    // The text box that shows the text, once the window has made it.
    void showIn(TextBox& view) { m_view = &view; }
    TextBox& txtscript() const { return *m_view; }

    const QString& docname() const { return m_docname; }
    void setDocname(const QString& name) { m_docname = name; }
    const QString& docloc() const { return m_docloc; }
    void setDocloc(const QString& location) { m_docloc = location; }
    VbBool docmodified() const { return m_docmodified; }
    void setDocmodified(VbBool modified);
    // Whether the text holds changes that no Save has written. Unlike docmodified, which stays
    // set for the close question, a Save clears it: only such text needs a recovery copy when
    // the program is ended from outside.
    bool hasUnsavedText() const { return m_unsavedText; }
    void setUnsavedText(bool unsaved) { m_unsavedText = unsaved; }

    // Adds `separator` and then the file's bytes at the end of the text as one insertion (one
    // change, one undo step), read in blocks (see TextModel::Append), taken into the text's
    // encoding. On failure, or when the text or a line would pass its limits, or a
    // Windows-1252 page has no byte for one of its characters, the text is as it was.
    Result appendFile(const QString& path, QByteArrayView separator = {});
    // The same into any text.
    static Result appendFileTo(TextModel& text, Files& files, const QString& path,
                               QByteArrayView separator = {});
    // The same into the text a text box shows.
    static Result appendFileTo(TextBox& box, Files& files, const QString& path,
                               QByteArrayView separator = {});
    // Writes the whole document text followed by CR LF, replacing the file only when the new
    // one is complete.
    Result writeTo(const QString& path) const { return writeText(m_files, path, m_text.bytes()); }
    // Writes any text as the document's is written (the script debugger saves its script so);
    // a text in another encoding gives the line end in that encoding.
    static Result writeText(Files& files, const QString& path, QByteArrayView text,
                            QByteArrayView ending = document::lineEnd);

signals:
    void modifiedChanged(bool modified);

private:
    TextModel m_text;
    TextBox* m_view = nullptr;
    Files& m_files;
    QString m_docname;
    QString m_docloc;
    VbBool m_docmodified = VbFalse;
    bool m_unsavedText = false;
};
