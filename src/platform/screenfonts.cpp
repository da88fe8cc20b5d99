#include "screenfonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QSet>

QString bareFamilyName(const QString& qtFamily) {
    if (!qtFamily.endsWith(QLatin1Char(']')))
        return qtFamily;
    const qsizetype open = qtFamily.lastIndexOf(QLatin1String(" ["));
    return open > 0 ? qtFamily.left(open) : qtFamily;
}

QStringList uniqueFamilyNames(const QStringList& qtFamilies) {
    QStringList names;
    QSet<QString> seen;
    for (const QString& family : qtFamilies) {
        const QString bare = bareFamilyName(family);
        // Face names match without regard to case, in a page as in the font dialog.
        if (!seen.contains(bare.toCaseFolded())) {
            seen.insert(bare.toCaseFolded());
            names << bare;
        }
    }
    return names;
}

QStringList QtScreenFonts::families() {
    return uniqueFamilyNames(QFontDatabase::families());
}

void useNarrowSubstitutes() {
    const QStringList narrow{QStringLiteral("Liberation Sans"), QStringLiteral("Arimo")};
    for (const char* face : {"Segoe UI", "Trebuchet MS"})
        QFont::insertSubstitutions(QLatin1String(face), narrow);
}
