#pragma once
// Layout and title rules of the main window, free of widgets.

#include <QSize>
#include <QString>

namespace window_rules {

inline const QString titlePrefix = QStringLiteral("Quorvel Lumetta HTML Editor 3.0-");
inline const QString newTitlePrefix = QStringLiteral("Quorvel HTML Editor 3.0-");
inline const QString untitled = QStringLiteral("Untitled");

// The text box fills the window: outer height less 840 twips, outer width less 255 twips,
// computed in single precision. A window smaller than that gives a zero size, never a
// negative one.
QSize textBoxTwips(float outerWidthTwips, float outerHeightTwips);

} // namespace window_rules
