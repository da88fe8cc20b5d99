/*
 * Builds the Find window's controls in twips and connects its three buttons. Find and Find Next
 * search through SearchWindow::findAndSelect, which selects the match and records it in
 * LastFoundPos; Replace passes the typed text to the SearchWindows owner to show the Replace
 * window.
 */
#include "frm_find.h"

#include "search_windows.h"
#include <QLineEdit>
#include <QPushButton>

frm_find::frm_find(const EditorContext& editor, SearchWindows& windows)
    : SearchWindow(editor, windows, "frm_find", QStringLiteral("Find"), 5160, 1470) {
    Label1 =
        addLabel("Label1", QStringLiteral("Enter the string to be found:"), 120, 120, 2415, 255);
    txtfindstr = addTextBox("txtfindstr", 120, 480, 4935, 285);
    cmdfind = addButton("cmdfind", QStringLiteral("Find"), 120, 960, 1095, 375);
    cmd_find_next = addButton("cmd_find_next", QStringLiteral("Find Next"), 1320, 960, 1095, 375);
    cmd_replace = addButton("cmd_replace", QStringLiteral("Replace"), 2520, 960, 1095, 375);
    connect(cmdfind, &QPushButton::clicked, this, &frm_find::cmdfind_Click);
    connect(cmd_find_next, &QPushButton::clicked, this, &frm_find::cmd_find_next_Click);
    connect(cmd_replace, &QPushButton::clicked, this, &frm_find::cmd_replace_Click);
}

void frm_find::cmdfind_Click() {
    findAndSelect(txtfindstr->text(), 1);
}

void frm_find::cmd_find_next_Click() {
    // Before any match LastFoundPos is 0, so this starts at 1, as Find does; after a match at 7 it
    // starts at 8, so overlapping occurrences are found too.
    findAndSelect(txtfindstr->text(), LastFoundPos + 1);
}

void frm_find::cmd_replace_Click() {
    m_windows.showReplace(txtfindstr->text());
}
