#pragma once
// Window layouts here are given in twips; 15 twips make one pixel.

#include <QRect>

namespace twips {
constexpr int px(int twips) {
    return twips / 15;
}
inline QRect rect(int left, int top, int width, int height) {
    return QRect(px(left), px(top), px(width), px(height));
}
} // namespace twips
