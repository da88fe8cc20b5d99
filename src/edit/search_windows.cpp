#include "search_windows.h"

#include "document/document.h"
#include "document/editor_context.h"
#include "frm_find.h"
#include "frm_replace.h"
#include "platform/platform.h"
#include <QLineEdit>

SearchWindows::SearchWindows(const EditorContext& editor) : m_editor(editor) {}

SearchWindows::~SearchWindows() = default;

frm_find& SearchWindows::find() {
    if (!m_find)
        m_find = std::make_unique<frm_find>(m_editor, *this);
    return *m_find;
}

frm_replace& SearchWindows::replace() {
    if (!m_replace)
        m_replace = std::make_unique<frm_replace>(m_editor, *this);
    return *m_replace;
}

void SearchWindows::showFind(const QString& what) {
    frm_find& window = find();
    search_windows::present(window);
    window.txtfindstr->setText(what);
}

void SearchWindows::showReplace(const QString& what) {
    frm_replace& window = replace();
    search_windows::present(window);
    window.txt_find_str->setText(what);
}

void SearchWindows::closeAll() {
    if (m_find)
        m_find->close();
    if (m_replace)
        m_replace->close();
}

namespace search_windows {

void present(QWidget& window) {
    window.show();
    window.raise();
    window.activateWindow();
}

void presentForSearch(QWidget& window, QLineEdit& searchBox) {
    present(window);
    searchBox.setFocus(Qt::ShortcutFocusReason);
    searchBox.selectAll();
}

void focusDocument(const EditorContext& editor) {
    editor.window.raise();
    editor.window.activateWindow();
    editor.document.txtscript().setFocus(Qt::OtherFocusReason);
}

void tell(const EditorContext& editor, const QString& text) {
    editor.platform.messages->show(text, msgbox::OkOnly, QString());
    focusDocument(editor);
}

} // namespace search_windows
