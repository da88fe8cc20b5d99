#pragma once
// Conversion between the program's 0x00BBGGRR colour values and QColor.

#include "vbtypes.h"
#include <QColor>

namespace colors {

// System colour indices take the values of the default Windows scheme on this platform.
QColor toQColor(OleColor value);
OleColor fromQColor(const QColor& color);

} // namespace colors
