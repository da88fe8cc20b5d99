#include "frm_find.h"

#include "document/document.h"
#include "document/editor_context.h"
#include "edit/frm_replace.h"
#include "platform/layout.h"
#include "platform/line_box.h"
#include "platform/textbox.h"
#include "search_rule.h"
#include "search_windows.h"
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

frm_find::frm_find(const EditorContext& editor, SearchWindows& windows)
    : QWidget(nullptr), m_editor(editor), m_windows(windows) {
    setObjectName(QStringLiteral("frm_find"));
    layout::setUpToolWindow(*this, QStringLiteral("Find"), 5160, 1470);
    Label1 = new QLabel(QStringLiteral("Enter the string to be found:"), this);
    layout::placeLabel(*Label1, 120, 120, 2415, 255);
    txtfindstr = new QLineEdit(this);
    line_box::takeAnyLength(*txtfindstr);
    layout::place(*txtfindstr, 120, 480, 4935, 285);
    cmdfind = new QPushButton(QStringLiteral("Find"), this);
    layout::place(*cmdfind, 120, 960, 1095, 375);
    cmd_find_next = new QPushButton(QStringLiteral("Find Next"), this);
    layout::place(*cmd_find_next, 1320, 960, 1095, 375);
    cmd_replace = new QPushButton(QStringLiteral("Replace"), this);
    layout::place(*cmd_replace, 2520, 960, 1095, 375);
    Label1->setObjectName(QStringLiteral("Label1"));
    txtfindstr->setObjectName(QStringLiteral("txtfindstr"));
    cmdfind->setObjectName(QStringLiteral("cmdfind"));
    cmd_find_next->setObjectName(QStringLiteral("cmd_find_next"));
    cmd_replace->setObjectName(QStringLiteral("cmd_replace"));
    connect(cmdfind, &QPushButton::clicked, this, &frm_find::cmdfind_Click);
    connect(cmd_find_next, &QPushButton::clicked, this, &frm_find::cmd_find_next_Click);
    connect(cmd_replace, &QPushButton::clicked, this, &frm_find::cmd_replace_Click);
}

void frm_find::cmdfind_Click() {
    FindFrom(1);
}

void frm_find::cmd_find_next_Click() {
    FindFrom(LastFoundPos + 1);
}

void frm_find::cmd_replace_Click() {
    frm_replace& replace = m_windows.replace();
    search_windows::present(replace);
    replace.txt_find_str->setText(txtfindstr->text());
}

void frm_find::FindFrom(qint64 start) {
    const QString what = txtfindstr->text();
    TextBox& box = m_editor.document.txtscript();
    const qint64 at = search::findInText(m_editor.document.text(), what, start);
    if (at < 1) {
        search_windows::tell(m_editor, search_windows::notFound);
        return;
    }
    LastFoundPos = at;
    box.setSelStart(at - 1);
    box.setSelLength(what.size());
    search_windows::focusDocument(m_editor);
}

void frm_find::closeEvent(QCloseEvent* event) {
    // Opened again, the window starts with an empty search text; LastFoundPos stays.
    txtfindstr->clear();
    // ... and with the caret in the search box, whichever button had the focus.
    txtfindstr->setFocus();
    QWidget::closeEvent(event);
}

void frm_find::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}
