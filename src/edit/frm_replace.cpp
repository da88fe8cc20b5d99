/*
 * Builds the Replace window and runs its two replacing commands. Replace reuses findAndSelect and
 * overwrites the selection through the text box, as an ordinary edit. Replace All runs
 * search::replaceAll on the model's UTF-8 buffer, hands the whole new text to TextModel::changeTo,
 * then turns the last replacement's byte offset back into UTF-16 positions.
 */
#include "frm_replace.h"

#include "document/document.h"
#include "document/editor_context.h"
#include "platform/platform.h"
#include "platform/textbox.h"
#include "search_rule.h"
#include "search_windows.h"
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

frm_replace::frm_replace(const EditorContext& editor, SearchWindows& windows)
    : SearchWindow(editor, windows, "frm_replace", QStringLiteral("Replace"), 5325, 2235) {
    Label1 =
        addLabel("Label1", QStringLiteral("Enter the String to be Replaced:"), 120, 120, 2895, 255);
    txt_find_str = addTextBox("txt_find_str", 120, 480, 5055, 285);
    Label2 =
        addLabel("Label2", QStringLiteral("Enter the string to be Placed:"), 120, 960, 2295, 255);
    txt_repl_str = addTextBox("txt_repl_str", 120, 1320, 5055, 285);
    cmd_replace = addButton("cmd_replace", QStringLiteral("Replace"), 120, 1800, 1095, 375);
    cmd_replace_all =
        addButton("cmd_replace_all", QStringLiteral("Replace All"), 1320, 1800, 1215, 375);
    cmd_find = addButton("cmd_find", QStringLiteral("Find"), 2640, 1800, 1095, 375);
    connect(cmd_replace, &QPushButton::clicked, this, &frm_replace::cmd_replace_Click);
    connect(cmd_replace_all, &QPushButton::clicked, this, &frm_replace::cmd_replace_all_Click);
    connect(cmd_find, &QPushButton::clicked, this, &frm_replace::cmd_find_Click);
}

void frm_replace::cmd_replace_Click() {
    // Always from position 1, so each click replaces the first remaining occurrence, whatever
    // LastFoundPos holds.
    ReplaceFrom(1);
}

void frm_replace::cmd_replace_all_Click() {
    ReplaceAllFrom(1);
}

void frm_replace::cmd_find_Click() {
    m_windows.showFind(txt_find_str->text());
}

void frm_replace::ReplaceFrom(qint64 start) {
    if (findAndSelect(txt_find_str->text(), start))
        m_editor.document.txtscript().setSelText(txt_repl_str->text());
}

void frm_replace::ReplaceAllFrom(qint64 start) {
    TextModel& text = m_editor.document.text();
    // A replacement the model does not admit stops Replace All before any search, with no message
    // here.
    if (!text.admits(txt_repl_str->text()))
        return;
    const QByteArray what = txt_find_str->text().toUtf8();
    const QByteArray with = txt_repl_str->text().toUtf8();
    const qint64 length = text.textLength();
    start = std::max<qint64>(start, 1);
    search::ReplaceAllResult result;
    // An empty document, or a start past its end, searches nothing: zero replacements, so the text
    // stays, and only the Completed box.
    if (length == 0 || start > length) {
        result.boxes << search::Box::Completed;
    } else {
        // startByte maps the 1-based UTF-16 start to the byte of the first character at or after
        // it; the model's text limit caps the size replaceAll may build.
        result = search::replaceAll(text.buffer(), what, with, search::startByte(text, start),
                                    text.limits().text);
    }
    // Nothing was replaced: only the error shows, not the result's boxes.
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
        // lastStart is a byte offset in the new text, so it is converted only after changeTo made
        // that text current; in ASCII a lastStart of 9 gives LastFoundPos 10 and puts the caret at
        // 9 plus the replacement's byte length.
        LastFoundPos = text.utf16At(result.lastStart) + 1;
        box.setSelStart(text.utf16At(result.lastStart + with.size()));
        search_windows::focusDocument(m_editor);
    }
    // Boxes are shown in replaceAll's order; any kind other than NotFound is shown as completed.
    for (search::Box shown : result.boxes)
        search_windows::tell(m_editor, shown == search::Box::NotFound ? search_windows::notFound
                                                                      : search_windows::completed);
}
