#pragma once
// The Replace window: modeless, one per main window. Replace changes the first occurrence of
// the search text in the document; Replace All changes them all as one undo step.

#include <QWidget>

struct EditorContext;
class SearchWindows;
class QLabel;
class QLineEdit;
class QPushButton;

class frm_replace : public QWidget {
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

    // 1-based UTF-16 position of the last occurrence this window replaced; 0 before the first.
    qint64 LastFoundPos = 0;

    void cmd_replace_Click();
    void cmd_replace_all_Click();
    void cmd_find_Click();

protected:
    void closeEvent(QCloseEvent* event) override;
    // Escape closes the window, as its close box does.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ReplaceFrom(qint64 start);
    void ReplaceAllFrom(qint64 start);

    const EditorContext& m_editor;
    SearchWindows& m_windows;
};
