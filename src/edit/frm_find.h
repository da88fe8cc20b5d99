#pragma once
// The Find window: modeless, one per main window. Finds the typed text from the start (Find)
// or from one character after the last match it found (Find Next) and selects it.

#include "search_window.h"

class frm_find : public SearchWindow {
    Q_OBJECT
public:
    frm_find(const EditorContext& editor, SearchWindows& windows);

    QLabel* Label1;
    QLineEdit* txtfindstr;
    QPushButton* cmdfind;
    QPushButton* cmd_find_next;
    QPushButton* cmd_replace;

    void cmdfind_Click();
    void cmd_find_next_Click();
    void cmd_replace_Click();
};
