#pragma once
// The installed screen fonts, in the platform's order.

#include <QStringList>

class ScreenFonts {
public:
    virtual ~ScreenFonts() = default;
    virtual QStringList families() = 0;
};

class QtScreenFonts : public ScreenFonts {
public:
    QStringList families() override;
};
