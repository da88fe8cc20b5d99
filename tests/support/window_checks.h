#pragma once
// What a person sees of a window's controls, checked on the real widgets in the fonts the
// program actually resolves: every caption fits its control, and no control covers another.
// Each check returns one line per fault, so a failing test says which control and by how much.

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

class QWidget;

namespace window_checks {

// Named controls (the object names the windows give them) that cover a sibling, as
// "A over B". Pairs in `allowed` (either order) are places where one control is meant to lie
// on another. A control inside a group box must also stay inside the box's frame.
QStringList overlaps(const QWidget& window, const QList<QPair<QString, QString>>& allowed = {});

// Named labels, buttons, check boxes, option buttons and group boxes whose caption is wider
// or taller than the room the control gives it.
QStringList clippedCaptions(const QWidget& window);

// Both of the above, for a window that has no meant overlaps.
QStringList faults(const QWidget& window, const QList<QPair<QString, QString>>& allowed = {});

} // namespace window_checks
