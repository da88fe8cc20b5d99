#pragma once
// Windows are laid out for a screen of 96 dots per inch; on a small screen, or one scaled up
// (QT_SCALE_FACTOR, a high DPI), a window may be larger than the screen's free area. Such a
// window is shown within that area: a sizable one smaller, a fixed-size one with its controls
// in a scrolled view, so that every control can still be reached.

#include <QMargins>
#include <QRect>

class QWidget;

namespace screen_fit {

struct Placement {
    QRect client;        // where the window's client area goes
    bool scroll = false; // its content needs scroll bars
};

// Where a window goes within `available`. `client` is the window's client area as laid out;
// its position counts only when `placed` (a window placed by its program, not by the window
// manager). `frame` is what the window manager adds around it; `fixedSize`: the window
// cannot be made smaller, its content scrolls instead.
Placement place(const QRect& client, const QMargins& frame, bool placed, bool fixedSize,
                const QRect& available);

// The frame assumed around a window before the window manager has framed it.
QMargins expectedFrame(const QWidget& window);

// Applies place() to every top-level window of the program each time it is shown.
void keepWindowsOnScreen();

} // namespace screen_fit
