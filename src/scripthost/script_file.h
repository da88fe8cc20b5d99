#pragma once
// Script files as Windows saves them: UTF-16 with a byte-order mark (either byte order), UTF-8
// with or without its mark, or the ANSI code page, Windows-1252. The console runner and the
// Script Debugger read scripts through decode, and the debugger writes them back through
// encode in the encoding they came in, so a script loaded and saved keeps its bytes.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace script_file {

enum class Encoding { Utf8, Utf8Bom, Utf16LE, Utf16BE, Windows1252 };

struct Decoded {
    QString text; // without the byte-order mark
    Encoding encoding = Encoding::Utf8;
};

// A byte-order mark decides; without one, bytes that are all valid UTF-8 are UTF-8 and any
// others Windows-1252, where every byte is a character. UTF-16 keeps its code units as they
// are; an odd byte at its end becomes U+FFFD.
Decoded decode(QByteArrayView bytes);

// The text as a file in that encoding holds it, its byte-order mark first. A character that
// Windows-1252 has no byte for becomes '?', as Windows writes it.
QByteArray encode(QStringView text, Encoding encoding);

} // namespace script_file
