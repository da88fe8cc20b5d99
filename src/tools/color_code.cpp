#include "color_code.h"

namespace color_code {

namespace {
QString twoDigits(qint32 component) {
    QString digits = QString::number(component & 255, 16).toUpper();
    if (digits.size() < 2)
        digits.prepend(QLatin1Char('0'));
    return digits;
}
} // namespace

QString htmlColorCode(qint32 color) {
    // C++ integer division rounds toward zero, as the rule asks.
    return QLatin1Char('#') + twoDigits(color) + twoDigits(color / 256) + twoDigits(color / 65536);
}

} // namespace color_code
