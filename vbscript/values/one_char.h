#pragma once
// One-character strings of the first 256 code points, made once and shared: Mid(s, i, 1) and
// Chr in a loop over a text then allocate nothing.

#include <QString>
#include <array>

namespace vbs {

inline QString oneChar(QChar c) {
    static const std::array<QString, 256> table = [] {
        std::array<QString, 256> t;
        for (int i = 0; i < 256; ++i)
            t[size_t(i)] = QString(QChar(char16_t(i)));
        return t;
    }();
    return c.unicode() < 256 ? table[c.unicode()] : QString(c);
}

} // namespace vbs
