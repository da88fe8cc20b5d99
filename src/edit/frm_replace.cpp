#include "frm_replace.h"

#include "document/document.h"
#include "document/editor_context.h"
#include "edit/frm_find.h"
#include "platform/layout.h"
#include "platform/line_box.h"
#include "platform/platform.h"
#include "platform/textbox.h"
#include "search_rule.h"
#include "search_windows.h"
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <iterator>

frm_replace::frm_replace(const EditorContext& editor, SearchWindows& windows)
    : QWidget(nullptr), m_editor(editor), m_windows(windows) {
    setObjectName(QStringLiteral("frm_replace"));
    layout::setUpToolWindow(*this, QStringLiteral("Replace"), 5325, 2235);
    Label1 = new QLabel(QStringLiteral("Enter the String to be Replaced:"), this);
    layout::placeLabel(*Label1, 120, 120, 2895, 255);
    txt_find_str = new QLineEdit(this);
    line_box::takeAnyLength(*txt_find_str);
    layout::place(*txt_find_str, 120, 480, 5055, 285);
    Label2 = new QLabel(QStringLiteral("Enter the string to be Placed:"), this);
    layout::placeLabel(*Label2, 120, 960, 2295, 255);
    txt_repl_str = new QLineEdit(this);
    line_box::takeAnyLength(*txt_repl_str);
    layout::place(*txt_repl_str, 120, 1320, 5055, 285);
    cmd_replace = new QPushButton(QStringLiteral("Replace"), this);
    layout::place(*cmd_replace, 120, 1800, 1095, 375);
    cmd_replace_all = new QPushButton(QStringLiteral("Replace All"), this);
    layout::place(*cmd_replace_all, 1320, 1800, 1215, 375);
    cmd_find = new QPushButton(QStringLiteral("Find"), this);
    layout::place(*cmd_find, 2640, 1800, 1095, 375);
    Label1->setObjectName(QStringLiteral("Label1"));
    txt_find_str->setObjectName(QStringLiteral("txt_find_str"));
    Label2->setObjectName(QStringLiteral("Label2"));
    txt_repl_str->setObjectName(QStringLiteral("txt_repl_str"));
    cmd_replace->setObjectName(QStringLiteral("cmd_replace"));
    cmd_replace_all->setObjectName(QStringLiteral("cmd_replace_all"));
    cmd_find->setObjectName(QStringLiteral("cmd_find"));
    connect(cmd_replace, &QPushButton::clicked, this, &frm_replace::cmd_replace_Click);
    connect(cmd_replace_all, &QPushButton::clicked, this, &frm_replace::cmd_replace_all_Click);
    connect(cmd_find, &QPushButton::clicked, this, &frm_replace::cmd_find_Click);
}

void frm_replace::cmd_replace_Click() {
    ReplaceFrom(1);
}

void frm_replace::cmd_replace_all_Click() {
    ReplaceAllFrom(1);
}

void frm_replace::cmd_find_Click() {
    frm_find& find = m_windows.find();
    search_windows::present(find);
    find.txtfindstr->setText(txt_find_str->text());
}

void frm_replace::ReplaceFrom(qint64 start) {
    const QString what = txt_find_str->text();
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
    box.setSelText(txt_repl_str->text());
}

void frm_replace::ReplaceAllFrom(qint64 start) {
    TextModel& text = m_editor.document.text();
    if (!text.admits(txt_repl_str->text()))
        return;
    const QByteArray what = txt_find_str->text().toUtf8();
    const QByteArray with = txt_repl_str->text().toUtf8();
    const qint64 length = text.textLength();
    start = std::max<qint64>(start, 1);
    search::ReplaceAllResult result;
    if (length == 0 || start > length) {
        result.boxes << search::Box::Completed;
    } else {
        result = search::replaceAll(text.buffer(), what, with, search::startByte(text, start),
                                    text.limits().text);
    }
    if (result.tooLarge) {
        m_editor.platform.messages->show(text_limits::tooLargeText(text.limits()), msgbox::Critical,
                                         QString());
        return;
    }

    if (result.replacements > 0) {
        // A line that would pass its limit refuses the whole change (the text says so).
        if (!text.changeTo(result.text))
            return;
        TextBox& box = m_editor.document.txtscript();
        LastFoundPos = text.utf16At(result.lastStart) + 1;
        box.setSelStart(text.utf16At(result.lastStart + with.size()));
        search_windows::focusDocument(m_editor);
    }
    for (search::Box shown : result.boxes)
        search_windows::tell(m_editor, shown == search::Box::NotFound ? search_windows::notFound
                                                                      : search_windows::completed);
}

void frm_replace::closeEvent(QCloseEvent* event) {
    // Opened again, the window starts with both texts empty; LastFoundPos stays.
    txt_find_str->clear();
    txt_repl_str->clear();
    // ... and with the caret in the search box, whichever button had the focus.
    txt_find_str->setFocus();
    QWidget::closeEvent(event);
}

void frm_replace::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}
