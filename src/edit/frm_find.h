#pragma once
// The Find window: modeless, one per main window. Finds the typed text from the start (Find)
// or from one character after the last match it found (Find Next) and selects it.

#include <QWidget>

class Form1;
class QLabel;
class QLineEdit;
class QPushButton;

class frm_find : public QWidget {
    Q_OBJECT
public:
    explicit frm_find(Form1& form);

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

private:
    void FindFrom(qint64 start);

    Form1& m_form;
};
