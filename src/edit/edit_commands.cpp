// The Edit menu of the main window. The commands work through the text box, so each change of
// the text reaches the change handling once; a clipboard that cannot be read or written leaves
// the document and the clipboard as they were.

#include "app/form1.h"
#include "edit/frm_find.h"
#include "edit/frm_replace.h"
#include "edit/tool_window.h"

void Form1::mnuundo_Click() {
    txtscript->undo();
}

void Form1::mnuredo_Click() {
    txtscript->redo();
}

void Form1::mnucut_Click() {
    if (txtscript->byteLength() == 0)
        return;
    if (!m_platform.clipboard->setText(txtscript->SelText()))
        return;
    txtscript->setSelText(QString());
}

void Form1::mnucopy_Click() {
    if (txtscript->byteLength() == 0)
        return;
    m_platform.clipboard->setText(txtscript->SelText());
}

void Form1::mnupaste_Click() {
    const std::optional<QString> text = m_platform.clipboard->text();
    if (!text)
        return;
    txtscript->setSelText(*text);
}

void Form1::mnuselectall_Click() {
    txtscript->setSelStart(0);
    txtscript->setSelLength(txtscript->textLength());
}

void Form1::mnu_delete_all_Click() {
    mnuselectall_Click();
    txtscript->setSelText(QString());
}

void Form1::mnu_delete_selected_Click() {
    txtscript->setSelText(QString());
}

frm_find& Form1::findWindow() {
    if (!m_findWindow)
        m_findWindow = std::make_unique<frm_find>(*this);
    return *m_findWindow;
}

frm_replace& Form1::replaceWindow() {
    if (!m_replaceWindow)
        m_replaceWindow = std::make_unique<frm_replace>(*this);
    return *m_replaceWindow;
}

void Form1::mnufind_Click() {
    tool_window::present(findWindow());
}

void Form1::mnu_replace_Click() {
    tool_window::present(replaceWindow());
}
