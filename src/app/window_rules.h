#pragma once
// Layout and title rules of the main window, free of widgets.

#include "version.h"
#include <QSize>
#include <QString>

namespace window_rules {

// The product's name carries the version's first two numbers: "... HTML Editor 3.0".
inline const QString productVersion =
    QStringLiteral("%1.%2").arg(HTML_EDITOR_VERSION_MAJOR).arg(HTML_EDITOR_VERSION_MINOR);
inline const QString productName = QStringLiteral("Quorvel Lumetta HTML Editor ") + productVersion;
inline const QString titlePrefix = productName + QLatin1Char('-');
inline const QString newTitlePrefix =
    QStringLiteral("Quorvel HTML Editor ") + productVersion + QLatin1Char('-');
inline const QString untitled = QStringLiteral("Untitled");

// The text box fills the window: outer height less 840 twips, outer width less 255 twips,
// computed in single precision. A window smaller than that gives a zero size, never a
// negative one.
QSize textBoxTwips(float outerWidthTwips, float outerHeightTwips);

} // namespace window_rules
