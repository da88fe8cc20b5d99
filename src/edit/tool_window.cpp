#include "tool_window.h"

#include "app/form1.h"
#include "app/window_rules.h"
#include <QFont>
#include <QWidget>

namespace tool_window {

void setUp(QWidget& window, const QString& caption, int widthTwips, int heightTwips) {
    window.setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    window.setWindowTitle(caption);
    window.setFixedSize(widthTwips / window_rules::twipsPerPixel,
                        heightTwips / window_rules::twipsPerPixel);
    QFont font(QStringLiteral("Segoe UI"));
    font.setPointSizeF(8.25);
    window.setFont(font);
    // Without an owner the window must not keep the program running on its own.
    window.setAttribute(Qt::WA_QuitOnClose, false);
}

void place(QWidget& control, int left, int top, int width, int height) {
    const int t = window_rules::twipsPerPixel;
    control.setGeometry(left / t, top / t, width / t, height / t);
}

void placeLabel(QWidget& label, int left, int top, int width, int height) {
    place(label, left, top, width, height);
    if (label.sizeHint().width() > label.width())
        label.resize(label.sizeHint().width(), label.height());
}

void present(QWidget& window) {
    window.show();
    window.raise();
    window.activateWindow();
}

void focusDocument(Form1& form) {
    form.raise();
    form.activateWindow();
    form.txtscript->setFocus(Qt::OtherFocusReason);
}

void tell(Form1& form, const QString& text) {
    form.platform().messages->show(text, msgbox::OkOnly, QString());
    focusDocument(form);
}

} // namespace tool_window
