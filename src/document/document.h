#pragma once
// The document the main window edits: its text (held by the text box), its name and location
// as the properties dialog shows them, and whether it changed since it was loaded. It reads
// files into the text and writes the text out, and reports each failure with its reason; it
// never shows a box: the commands above it decide what to tell the user.

#include "platform/textbox.h"
#include "platform/vbtypes.h"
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

    Document(TextBox& text, Files& files, QObject* parent = nullptr);

    TextBox& txtscript() const { return m_text; }

    const QString& docname() const { return m_docname; }
    void setDocname(const QString& name) { m_docname = name; }
    const QString& docloc() const { return m_docloc; }
    void setDocloc(const QString& location) { m_docloc = location; }
    VbBool docmodified() const { return m_docmodified; }
    void setDocmodified(VbBool modified);

    // Adds `separator` and then the file's bytes at the end of the text as one insertion (one
    // change, one undo step), read in blocks (see TextBox::Append), taken into the text's
    // encoding. On failure, or when the text or a line would pass the box's limits, or a
    // Windows-1252 page has no byte for one of its characters, the text is as it was.
    Result appendFile(const QString& path, QByteArrayView separator = {});
    // The same into any text box (the script debugger loads its scripts so).
    static Result appendFileTo(TextBox& box, Files& files, const QString& path,
                               QByteArrayView separator = {});
    // Writes the whole document text followed by CR LF, replacing the file only when the new
    // one is complete.
    Result writeTo(const QString& path) const { return writeText(m_files, path, m_text.bytes()); }
    // Writes any text as the document's is written (the script debugger saves its script so).
    static Result writeText(Files& files, const QString& path, QByteArrayView text);

signals:
    void modifiedChanged(bool modified);

private:
    TextBox& m_text;
    Files& m_files;
    QString m_docname;
    QString m_docloc;
    VbBool m_docmodified = VbFalse;
};
