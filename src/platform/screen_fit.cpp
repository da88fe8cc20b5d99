#include "screen_fit.h"

#include <QApplication>
#include <QEvent>
#include <QLayout>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QWidget>
#include <algorithm>

namespace screen_fit {

Placement place(const QRect& client, const QMargins& frame, bool placed, bool fixedSize,
                const QRect& available) {
    const QSize room(std::max(1, available.width() - frame.left() - frame.right()),
                     std::max(1, available.height() - frame.top() - frame.bottom()));
    Placement placement;
    placement.client = QRect(client.topLeft(), client.size().boundedTo(room));
    placement.scroll = fixedSize && placement.client.size() != client.size();
    if (placed) {
        const int left = available.left() + frame.left();
        const int top = available.top() + frame.top();
        const int right = available.left() + available.width() - frame.right();
        const int bottom = available.top() + available.height() - frame.bottom();
        // Kept from the far edges first, then from the near ones, which win on a screen
        // smaller than the frame itself.
        placement.client.moveLeft(
            std::max(left, std::min(client.left(), right - placement.client.width())));
        placement.client.moveTop(
            std::max(top, std::min(client.top(), bottom - placement.client.height())));
    }
    return placement;
}

QMargins expectedFrame(const QWidget& window) {
    const QMargins known(window.geometry().left() - window.frameGeometry().left(),
                         window.geometry().top() - window.frameGeometry().top(),
                         window.frameGeometry().right() - window.geometry().right(),
                         window.frameGeometry().bottom() - window.geometry().bottom());
    if (!known.isNull() || window.windowFlags().testFlag(Qt::FramelessWindowHint))
        return known;
    // Not framed yet: a title bar and thin borders, as window managers draw them.
    const QStyle* style = window.style();
    const int border = style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, &window);
    const int title = style->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window);
    return QMargins(border, title + border, border, border);
}

namespace {

// Named as toolkit parts are, so checks of the named controls pass them over.
const char* const scrollName = "qt_screen_fit_scroll";

bool isFixedSize(const QWidget& window) {
    return window.minimumSize() == window.maximumSize();
}

// Moves the controls of a window laid out by hand into a scrolled view of the window's size.
QScrollArea* scrollContent(QWidget& window) {
    auto* canvas = new QWidget;
    canvas->setObjectName(QStringLiteral("qt_screen_fit_canvas"));
    canvas->setFixedSize(window.size());
    const QObjectList children = window.children();
    for (QObject* child : children) {
        auto* control = qobject_cast<QWidget*>(child);
        if (!control || control->isWindow())
            continue;
        const bool shown = !control->isHidden();
        control->setParent(canvas);
        control->setVisible(shown);
    }
    auto* area = new QScrollArea(&window);
    area->setObjectName(QLatin1String(scrollName));
    area->setFrameShape(QFrame::NoFrame);
    // The window's own background shows through, as it did behind the controls.
    area->setBackgroundRole(QPalette::Window);
    area->viewport()->setAutoFillBackground(false);
    area->setWidget(canvas);
    canvas->setAutoFillBackground(false);
    area->show();
    return area;
}

void fit(QWidget& window) {
    QScreen* screen = window.screen();
    if (!screen)
        return;
    auto* area =
        window.findChild<QScrollArea*>(QLatin1String(scrollName), Qt::FindDirectChildrenOnly);
    const bool fixedSize = isFixedSize(window);
    // Only a window whose controls are placed by hand gets scroll bars; one with a layout
    // (the toolkit's own dialogs) keeps the size its layout needs.
    const bool canScroll = fixedSize && !window.layout();
    QRect client = window.geometry();
    if (area)
        client.setSize(area->widget()->size());
    const bool placed = window.testAttribute(Qt::WA_Moved);
    const Placement placement =
        place(client, expectedFrame(window), placed, canScroll, screen->availableGeometry());
    if (placement.client.size() != window.size()) {
        if (canScroll) {
            if (placement.scroll && !area)
                area = scrollContent(window);
            window.setFixedSize(placement.client.size());
        } else if (!fixedSize) {
            window.resize(placement.client.size());
        }
    }
    if (area)
        area->setGeometry(window.rect());
    // The client area's place, so that the frame goes around it within the screen.
    if (placed && placement.client.topLeft() != window.geometry().topLeft())
        window.setGeometry(QRect(placement.client.topLeft(), window.size()));
}

class ShowWatcher : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            if (widget->isWindow() &&
                !(widget->windowType() == Qt::Popup || widget->windowType() == Qt::ToolTip))
                fit(*widget);
        }
        return false;
    }
};

} // namespace

void keepWindowsOnScreen() {
    static ShowWatcher* watcher = nullptr;
    if (watcher || !qApp)
        return;
    watcher = new ShowWatcher(qApp);
    qApp->installEventFilter(watcher);
}

} // namespace screen_fit
