#pragma once
// Windows-1252, the ANSI code page of Western Windows, where every byte is one character: its
// table, and the conversion of its bytes to UTF-8 and back, one to one, so that no byte is ever
// lost or changed. Documents (see document/encoding_rule.h), file names and script files use it.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace codepage {

// The character a Windows-1252 byte stands for. The five bytes the code page leaves unassigned
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) stand for the control characters of the same number, as
// Windows converts them: they show as a visible mark and come back as the same byte.
char16_t windows1252Char(uchar byte);
// The byte for a character, or -1 when Windows-1252 has none.
int windows1252Byte(char32_t ch);

// A page's bytes as UTF-8, and back. toWindows1252 expects text made by fromWindows1252 or
// checked by firstUnfit; a character without a byte is kept as its UTF-8 bytes.
QByteArray fromWindows1252(QByteArrayView bytes);
QByteArray toWindows1252(QByteArrayView utf8);

// The first character of `text` that has no Windows-1252 byte (a surrogate pair counts as one),
// or an empty string when every character has one.
QString firstUnfit(QStringView text);
// The same for valid UTF-8; runs of ASCII are passed over a word at a time.
QString firstUnfitUtf8(QByteArrayView utf8);

// Checks UTF-8 that arrives in pieces: a sequence may be split between two pieces.
class Utf8Check {
public:
    void feed(QByteArrayView bytes);
    // False once any byte was not UTF-8, or when the text ends inside a sequence.
    bool valid() const { return !m_bad && m_need == 0; }
    // False once any byte was not UTF-8; a sequence may still be open.
    bool validSoFar() const { return !m_bad; }

private:
    bool m_bad = false;
    int m_need = 0;                    // continuation bytes still expected
    uchar m_low = 0x80, m_high = 0xBF; // the range of the next one
};
bool isUtf8(QByteArrayView bytes);

} // namespace codepage
