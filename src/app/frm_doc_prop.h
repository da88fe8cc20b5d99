#pragma once
// Document Properties: shows the main window's document name (editable) and location (not
// editable). OK stores both and retitles the main window; the close box applies nothing.
// Browse runs the main window's Save and leaves the dialog open as it was.

#include <QDialog>

class Form1;
class QLabel;
class QLineEdit;
class QPushButton;

class frm_doc_prop : public QDialog {
    Q_OBJECT
public:
    explicit frm_doc_prop(Form1& form);

    QLabel* Label1 = nullptr;
    QLineEdit* txtdocname = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* txtdocloc = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;

    void Command1_Click();
    void Command2_Click();

protected:
    // Enter does not close the dialog: it has no default button. Escape closes it as its
    // close box does, applying nothing.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Form_Load();

    Form1& m_form;
};
