#include "messagebox.h"

#include "layout.h"
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

int QtMessageBox::show(const QString& text, int style, const QString& title) {
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(title.isEmpty() ? m_appTitle : title);
    box.setText(text);
    switch (style & 0x70) {
    case msgbox::Critical:
        box.setIcon(QMessageBox::Critical);
        break;
    case msgbox::Question:
        box.setIcon(QMessageBox::Question);
        break;
    case msgbox::Exclamation:
        box.setIcon(QMessageBox::Warning);
        break;
    case msgbox::Information:
        box.setIcon(QMessageBox::Information);
        break;
    default:
        break;
    }
    struct Button {
        QMessageBox::StandardButton qt;
        int answer;
    };
    QList<Button> buttons;
    switch (style & 0x7) {
    case 1:
        buttons = {{QMessageBox::Ok, msgbox::Ok}, {QMessageBox::Cancel, msgbox::Cancel}};
        break;
    case 2:
        buttons = {{QMessageBox::Abort, 3}, {QMessageBox::Retry, 4}, {QMessageBox::Ignore, 5}};
        break;
    case 3:
        buttons = {{QMessageBox::Yes, msgbox::Yes},
                   {QMessageBox::No, msgbox::No},
                   {QMessageBox::Cancel, msgbox::Cancel}};
        break;
    case 4:
        buttons = {{QMessageBox::Yes, msgbox::Yes}, {QMessageBox::No, msgbox::No}};
        break;
    case 5:
        buttons = {{QMessageBox::Retry, 4}, {QMessageBox::Cancel, msgbox::Cancel}};
        break;
    default:
        buttons = {{QMessageBox::Ok, msgbox::Ok}};
        break;
    }
    QMessageBox::StandardButtons set;
    for (const auto& b : buttons)
        set |= b.qt;
    box.setStandardButtons(set);
    // The default button follows the style's 0x100/0x200 bits; Escape takes the last button
    // (Cancel, No or OK), as Windows does.
    const int defaultIndex = std::min<int>((style >> 8) & 0x3, int(buttons.size()) - 1);
    box.setDefaultButton(buttons[defaultIndex].qt);
    box.setEscapeButton(buttons.last().qt);
    layout::roomForTitle(box);
    box.exec();
    const auto clicked = box.standardButton(box.clickedButton());
    for (const auto& b : buttons) {
        if (b.qt == clicked)
            return b.answer;
    }
    return buttons.last().answer;
}
