#pragma once
// The HTML Color Code Developer: a click on the picture area opens the window's own colour
// dialog, the chosen colour shows as "#RRGGBB" in Text4, and Send appends Text4's text to the
// end of the document.

#include "platform/commondialog.h"
#include <QWidget>

struct EditorContext;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

class frm_html_color_code_developer : public QWidget {
    Q_OBJECT
public:
    explicit frm_html_color_code_developer(const EditorContext& editor);

    QFrame* Picture1 = nullptr;
    QLabel* Label4 = nullptr;
    QLineEdit* Text4 = nullptr;
    QPushButton* Command2 = nullptr;
    CommonDialog CommonDialog1;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Load();
    void Picture1_Click();
    void Command2_Click();

    const EditorContext& m_editor;
};
