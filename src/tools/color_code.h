#pragma once
// The HTML colour code of a colour value: "#RRGGBB", two upper-case hexadecimal digits for
// each of red, green and blue.

#include <QString>
#include <QtGlobal>

namespace color_code {

// Takes the colour as the signed 32-bit value the colour dialog reports (0x00BBGGRR for a
// plain colour). Each component is (c divided by 256^n, rounded toward zero) AND 255.
QString htmlColorCode(qint32 color);

} // namespace color_code
