#pragma once
// What a person sees of a window's controls, checked on the real widgets in the fonts the
// program actually resolves: every caption fits its control, and no control covers another.
// Each check returns one line per fault, so a failing test says which control and by how much.

#include <QColor>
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

// What of the window lies outside the screen's free area (its frame included), and named
// controls that cannot be brought into view: outside the window and not in a scrolled view
// that reaches them.
QStringList offScreen(const QWidget& window);

// Named labels, buttons, group boxes and text boxes with text whose letters, as drawn, stand
// out from the ground behind them by a contrast ratio below `minimum` (1 to 21, as WCAG
// counts it). Names in `designed` are left out: colours the window is meant to have.
QStringList poorContrast(const QWidget& window, double minimum, const QStringList& designed = {});

// The contrast ratio of two colours: 1 the same lightness, 21 black on white.
double contrastRatio(QColor a, QColor b);

} // namespace window_checks
