#include "screenfonts.h"

#include <QFont>
#include <QFontDatabase>

QString bareFamilyName(const QString& qtFamily) {
    if (!qtFamily.endsWith(QLatin1Char(']')))
        return qtFamily;
    const qsizetype open = qtFamily.lastIndexOf(QLatin1String(" ["));
    return open > 0 ? qtFamily.left(open) : qtFamily;
}

QStringList QtScreenFonts::families() {
    // One name per family and foundry, so a family from two foundries is listed twice.
    QStringList names;
    for (const QString& family : QFontDatabase::families())
        names << bareFamilyName(family);
    return names;
}

void useNarrowSubstitutes() {
    const QStringList narrow{QStringLiteral("Liberation Sans"), QStringLiteral("Arimo")};
    for (const char* face : {"Segoe UI", "Trebuchet MS"})
        QFont::insertSubstitutions(QLatin1String(face), narrow);
}
