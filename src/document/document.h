#pragma once
// The document the main window edits: its text (held by the text box), its name and location
// as the properties dialog shows them, and whether it changed since it was loaded. Files come
// into its text and go out through text_file.

#include "platform/textbox.h"
#include "platform/vbtypes.h"
#include <QObject>
#include <QString>

class Document : public QObject {
    Q_OBJECT
public:
    explicit Document(TextBox& text, QObject* parent = nullptr);

    TextBox& txtscript() const { return m_text; }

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

signals:
    void modifiedChanged(bool modified);

private:
    TextBox& m_text;
    QString m_docname;
    QString m_docloc;
    VbBool m_docmodified = VbFalse;
    bool m_unsavedText = false;
};
