#include "encoding_rule.h"

#include <QList>

namespace encoding_rule {

Encoding afterAppend(Encoding current, bool wasEmpty, bool appendedUtf8) {
    if (wasEmpty)
        return appendedUtf8 ? Encoding::Utf8 : Encoding::Windows1252;
    return current;
}

Encoding forTyping(Encoding current, bool wasEmpty) {
    return wasEmpty ? Encoding::Utf8 : current;
}

QString refusalMessage(const QString& character) {
    // A character that does not show (a control, a byte-order mark) is named by its number.
    const QList<uint> codes = character.toUcs4();
    const QString shown =
        codes.size() == 1 && !QChar::isPrint(char32_t(codes[0]))
            ? QStringLiteral("U+%1").arg(codes[0], 4, 16, QLatin1Char('0')).toUpper()
            : character;
    return QStringLiteral("This page is written in the Windows-1252 character set, which has no "
                          "\"%1\".  The character was not added.")
        .arg(shown);
}

} // namespace encoding_rule
