#pragma once
// Modal message boxes: a text, a style and a title; the answer is the button pressed.

#include <QString>

class QWidget;

namespace msgbox {
enum Style : int {
    OkOnly = 0x0,
    YesNoCancel = 0x3,
    YesNo = 0x4,
    Critical = 0x10,
    Question = 0x20,
    Exclamation = 0x30,
    Information = 0x40,
    SecondButtonDefault = 0x100,
};
enum Answer : int { Ok = 1, Cancel = 2, Yes = 6, No = 7 };
} // namespace msgbox

// A box shows its text as written, never as markup: CR LF, CR and LF each break the line, and
// tabs and runs of spaces stay. This is the text the box's label gets.
QString plainBoxText(const QString& text);

class MessageBox {
public:
    virtual ~MessageBox() = default;
    // An empty title shows the application title.
    virtual int show(const QString& text, int style, const QString& title) = 0;
};

// Qt's message box, modal over the active window; its text is plain text.
class QtMessageBox : public MessageBox {
public:
    explicit QtMessageBox(QString applicationTitle) : m_appTitle(std::move(applicationTitle)) {}
    int show(const QString& text, int style, const QString& title) override;

private:
    QString m_appTitle;
};
