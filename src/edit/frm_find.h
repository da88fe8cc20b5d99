#pragma once
// The Find window: modeless, one per main window. Finds the typed text from the start (Find)
// or from one character after the last match it found (Find Next) and selects it.

#include <QWidget>

struct EditorContext;
class SearchWindows;
class QLabel;
class QLineEdit;
class QPushButton;

class frm_find : public QWidget {
    Q_OBJECT
public:
    frm_find(const EditorContext& editor, SearchWindows& windows);

    QLabel* Label1;
    QLineEdit* txtfindstr;
    QPushButton* cmdfind;
    QPushButton* cmd_find_next;
    QPushButton* cmd_replace;

    // 1-based UTF-16 position of the last match this window found; 0 before the first. It
    // outlives closing the window.
    qint64 LastFoundPos = 0;

    void cmdfind_Click();
    void cmd_find_next_Click();
    void cmd_replace_Click();

protected:
    void closeEvent(QCloseEvent* event) override;
    // Escape closes the window, as its close box does.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FindFrom(qint64 start);

    const EditorContext& m_editor;
    SearchWindows& m_windows;
};
