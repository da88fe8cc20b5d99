#pragma once
// The Replace window: modeless, one per main window. Replace changes the first occurrence of
// the search text in the document; Replace All changes them all as one undo step.

#include <QWidget>

class Form1;
class QLabel;
class QLineEdit;
class QPushButton;

class frm_replace : public QWidget {
    Q_OBJECT
public:
    explicit frm_replace(Form1& form);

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

private:
    void ReplaceFrom(qint64 start);
    void ReplaceAllFrom(qint64 start);

    Form1& m_form;
};
