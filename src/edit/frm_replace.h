#pragma once
// The Replace window: modeless, one per main window. Replace changes the first occurrence of
// the search text in the document; Replace All changes them all as one undo step.

#include "search_window.h"

class frm_replace : public SearchWindow {
    Q_OBJECT
public:
    frm_replace(const EditorContext& editor, SearchWindows& windows);

    QLabel* Label1;
    QLineEdit* txt_find_str;
    QLabel* Label2;
    QLineEdit* txt_repl_str;
    QPushButton* cmd_replace;
    QPushButton* cmd_replace_all;
    QPushButton* cmd_find;

    void cmd_replace_Click();
    void cmd_replace_all_Click();
    void cmd_find_Click();

private:
    void ReplaceFrom(qint64 start);
    void ReplaceAllFrom(qint64 start);
};
