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

// Qt tells apart a family offered by several foundries as "Family [foundry]"; the face name
// that a page or a font dialog knows is "Family".
QString bareFamilyName(const QString& qtFamily);

// The face names of Qt's family list, each once, in the order of their first appearance:
// fontconfig gives a family one foundry per font format (C059 comes as "urw" Type 1 and
// "UKWN" OpenType files), and Qt lists each foundry apart.
QStringList uniqueFamilyNames(const QStringList& qtFamilies);

// The windows are laid out for "Segoe UI" and "Trebuchet MS", which Linux does not have;
// fontconfig would draw them in DejaVu Sans, a good deal wider, and texts would wrap and
// clip. Liberation Sans, when installed, is close to their widths.
void useNarrowSubstitutes();
