/*
 * Converts script file bytes to text and back, recording which of five encodings the bytes used so
 * that encode can write them the same way. decode looks for byte-order marks first (UTF-16 in
 * either order, then UTF-8), then tests the whole input for UTF-8, and finally falls back to
 * Windows-1252, which accepts any byte. encode writes the matching mark before the text. The
 * helpers convert unit by unit, with the code page table from the platform module.
 */
#include "script_file.h"

#include "platform/codepage.h"

namespace script_file {

namespace {

constexpr char utf8Mark[] = "\xEF\xBB\xBF";

bool startsWith(QByteArrayView bytes, uchar a, uchar b) {
    return bytes.size() >= 2 && uchar(bytes[0]) == a && uchar(bytes[1]) == b;
}

QString fromUtf16(QByteArrayView bytes, bool bigEndian) {
    QString text;
    text.reserve(bytes.size() / 2 + 1);
    qsizetype i = 0;
    // The loop stops while a whole pair of bytes remains: with 5 bytes, i takes 0 and 2, ends at
    // 4, and the lone last byte becomes U+FFFD.
    for (; i + 1 < bytes.size(); i += 2) {
        const uchar first = uchar(bytes[i]), second = uchar(bytes[i + 1]);
        text.append(
            QChar(bigEndian ? char16_t(first << 8 | second) : char16_t(second << 8 | first)));
    }
    if (i < bytes.size())
        text.append(QChar::ReplacementCharacter);
    return text;
}

QByteArray toUtf16(QStringView text, bool bigEndian) {
    QByteArray out;
    out.reserve((text.size() + 1) * 2);
    auto put = [&out, bigEndian](char16_t unit) {
        const char high = char(unit >> 8), low = char(unit & 0xFF);
        out.append(bigEndian ? high : low);
        out.append(bigEndian ? low : high);
    };
    // The mark goes first so that decode reads the same byte order back; text units, surrogates
    // included, are written unchanged.
    put(0xFEFF);
    for (QChar c : text)
        put(c.unicode());
    return out;
}

QString fromWindows1252(QByteArrayView bytes) {
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (char byte : bytes)
        *out++ = QChar(codepage::windows1252Char(uchar(byte)));
    return text;
}

QByteArray toWindows1252(QStringView text) {
    QByteArray out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t ch = text[i].unicode();
        // A surrogate pair is joined into one code point before the lookup, so the pair gives one
        // byte or one '?', not two.
        if (QChar::isHighSurrogate(ch) && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ch = QChar::surrogateToUcs4(text[i].unicode(), text[++i].unicode());
        const int byte = codepage::windows1252Byte(ch);
        out.append(byte < 0 ? '?' : char(byte));
    }
    return out;
}

} // namespace

Decoded decode(QByteArrayView bytes) {
    if (startsWith(bytes, 0xFF, 0xFE))
        return {fromUtf16(bytes.sliced(2), false), Encoding::Utf16LE};
    if (startsWith(bytes, 0xFE, 0xFF))
        return {fromUtf16(bytes.sliced(2), true), Encoding::Utf16BE};
    if (bytes.startsWith(QByteArrayView(utf8Mark))) {
        const QByteArrayView rest = bytes.sliced(3);
        if (codepage::isUtf8(rest))
            return {QString::fromUtf8(rest), Encoding::Utf8Bom};
        // A mark followed by bytes that are not UTF-8 is no UTF-8 file: every byte counts.
        return {fromWindows1252(bytes), Encoding::Windows1252};
    }
    if (codepage::isUtf8(bytes))
        return {QString::fromUtf8(bytes), Encoding::Utf8};
    return {fromWindows1252(bytes), Encoding::Windows1252};
}

QByteArray encode(QStringView text, Encoding encoding) {
    switch (encoding) {
    case Encoding::Utf8Bom:
        return QByteArray(utf8Mark) + text.toUtf8();
    case Encoding::Utf16LE:
        return toUtf16(text, false);
    case Encoding::Utf16BE:
        return toUtf16(text, true);
    case Encoding::Windows1252:
        return toWindows1252(text);
    case Encoding::Utf8:
        break;
    }
    // Utf8, and any value the switch does not name, ends here as plain UTF-8 without a mark.
    return text.toUtf8();
}

} // namespace script_file
