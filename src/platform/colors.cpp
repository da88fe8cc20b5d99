#include "colors.h"

namespace colors {

namespace {
QColor systemColor(quint32 index) {
    switch (index) {
    case 5: // window background
        return QColor(255, 255, 255);
    case 12: // application workspace
        return QColor(171, 171, 171);
    case 19: // inactive caption text
        return QColor(0, 0, 0);
    case 8:  // window text
    case 18: // button text
        return QColor(0, 0, 0);
    case 15: // button face
        return QColor(240, 240, 240);
    default:
        return QColor(0, 0, 0);
    }
}
} // namespace

QColor toQColor(OleColor value) {
    if (value & 0x80000000u)
        return systemColor(value & 0xFFu);
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

OleColor fromQColor(const QColor& color) {
    return OleColor(color.red()) | (OleColor(color.green()) << 8) | (OleColor(color.blue()) << 16);
}

} // namespace colors
