#include "layout.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QSpacerItem>
#include <QStyle>
#include <QStyleOption>

namespace layout {

void place(QWidget& control, int left, int top, int width, int height) {
    control.setGeometry(rect(left, top, width, height));
}

QFont dialogFont(double points) {
    QFont font(QStringLiteral("Segoe UI"));
    font.setPointSizeF(points);
    return font;
}

void setUpToolWindow(QWidget& window, const QString& caption, int widthTwips, int heightTwips) {
    window.setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    window.setWindowTitle(caption);
    window.setFixedSize(px(widthTwips), px(heightTwips));
    window.setFont(dialogFont());
    // Without an owner the window must not keep the program running on its own.
    window.setAttribute(Qt::WA_QuitOnClose, false);
}

void placeLabel(QWidget& label, int left, int top, int width, int height) {
    place(label, left, top, width, height);
    if (label.sizeHint().width() > label.width())
        label.resize(label.sizeHint().width(), label.height());
}

void fitButtonCaption(QAbstractButton& button) {
    QStyleOptionButton opt;
    opt.initFrom(&button);
    opt.text = button.text();
    const QRect contents =
        button.style()->subElementRect(QStyle::SE_PushButtonContents, &opt, &button);
    const int air = button.style()->pixelMetric(QStyle::PM_ButtonMargin, &opt, &button);
    const int need = QFontMetrics(button.font()).size(Qt::TextShowMnemonic, button.text()).width();
    const int missing = need + air - contents.width();
    if (missing <= 0)
        return;
    QRect g = button.geometry();
    g.setLeft(std::max(0, g.left() - missing));
    button.setGeometry(g);
}

void fitLabelCaptionCentred(QLabel& label) {
    const QFontMetrics fm(label.font());
    // The drawn extent, which for a slanted or overhanging last letter passes the advance.
    const int text =
        std::max(fm.horizontalAdvance(label.text()),
                 fm.boundingRect(QRect(), int(label.alignment()), label.text()).width());
    const int need = text + 2 * label.margin() + label.frameWidth() * 2;
    if (need <= label.width())
        return;
    const int parentWidth = label.parentWidget() ? label.parentWidget()->width() : need;
    const int width = std::min(need, parentWidth);
    const int centre = label.geometry().center().x();
    const int left = std::clamp(centre - width / 2, 0, std::max(0, parentWidth - width));
    label.setGeometry(left, label.y(), width, label.height());
}

void keepInsideFrame(QWidget& control, const QGroupBox& frame) {
    QStyleOptionGroupBox opt;
    opt.initFrom(&frame);
    opt.text = frame.title();
    opt.lineWidth = 1;
    opt.textAlignment = frame.alignment();
    opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    const QRect inside = frame.style()->subControlRect(QStyle::CC_GroupBox, &opt,
                                                       QStyle::SC_GroupBoxContents, &frame);
    QRect g = control.geometry();
    if (g.top() < inside.top())
        g.moveTop(inside.top());
    if (g.bottom() > inside.bottom())
        g.setBottom(inside.bottom());
    control.setGeometry(g);
}

void roomForTitle(QMessageBox& box) {
    // Title bars draw their caption in bold; the icon and the close, minimise and maximise
    // buttons take about 100 px more.
    QFont titleFont = QApplication::font();
    titleFont.setBold(true);
    const int need = QFontMetrics(titleFont).horizontalAdvance(box.windowTitle()) + 120;
    // QMessageBox fixes its own size when shown; a spacer in its grid is what it honours.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(need, 0, QSizePolicy::Minimum, QSizePolicy::Expanding),
                      grid->rowCount(), 0, 1, grid->columnCount());
}

} // namespace layout
