#include "frm_find.h"

#include "app/form1.h"
#include "edit/frm_replace.h"
#include "platform/textbox.h"
#include "search_rule.h"
#include "tool_window.h"
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

frm_find::frm_find(Form1& form) : QWidget(nullptr), m_form(form) {
    setObjectName(QStringLiteral("frm_find"));
    tool_window::setUp(*this, QStringLiteral("Find"), 5160, 1470);
    Label1 = new QLabel(QStringLiteral("Enter the string to be found:"), this);
    tool_window::placeLabel(*Label1, 120, 120, 2415, 255);
    txtfindstr = new QLineEdit(this);
    tool_window::place(*txtfindstr, 120, 480, 4935, 285);
    cmdfind = new QPushButton(QStringLiteral("Find"), this);
    tool_window::place(*cmdfind, 120, 960, 1095, 375);
    cmd_find_next = new QPushButton(QStringLiteral("Find Next"), this);
    tool_window::place(*cmd_find_next, 1320, 960, 1095, 375);
    cmd_replace = new QPushButton(QStringLiteral("Replace"), this);
    tool_window::place(*cmd_replace, 2520, 960, 1095, 375);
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
    frm_replace& replace = m_form.replaceWindow();
    tool_window::present(replace);
    replace.txt_find_str->setText(txtfindstr->text());
}

void frm_find::FindFrom(qint64 start) {
    const QString what = txtfindstr->text();
    TextBox& box = *m_form.txtscript;
    const qint64 at = search::findInBox(box, what, start);
    if (at < 1) {
        tool_window::tell(m_form, tool_window::notFound);
        return;
    }
    LastFoundPos = at;
    box.setSelStart(at - 1);
    box.setSelLength(what.size());
    tool_window::focusDocument(m_form);
}

void frm_find::closeEvent(QCloseEvent* event) {
    // Opened again, the window starts with an empty search text; LastFoundPos stays.
    txtfindstr->clear();
    // ... and with the caret in the search box, whichever button had the focus.
    txtfindstr->setFocus();
    QWidget::closeEvent(event);
}
