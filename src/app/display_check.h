#pragma once
// Without a display Qt aborts with advice to reinstall the program; the user is told plainly
// what is missing instead.

#include <QString>
#include <QStringList>
#include <functional>

namespace display_check {

// The line to print when the program has no display to show its windows on, or an empty
// text. A display is DISPLAY, WAYLAND_DISPLAY or -display; a platform chosen by QT_QPA_PLATFORM
// or -platform (the offscreen one of the tests) needs none.
QString missingDisplayMessage(const QStringList& arguments,
                              const std::function<QString(const char*)>& environment);

} // namespace display_check
