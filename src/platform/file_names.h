#pragma once
// File names as the system gives them are bytes; the program holds them as text. Bytes that
// are UTF-8 become their characters; every other byte becomes a character of its own from a
// range no UTF-8 text can hold (U+DC80 to U+DCFF), so that a name such as "caf\xE9.html",
// written on a Latin-1 system, turns back into exactly its bytes and opens and saves under
// itself. Qt's own conversion would turn such a byte into U+FFFD for good.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace file_names {

QString fromBytes(QByteArrayView bytes);
QByteArray toBytes(const QString& name);

// The name as a message shows it: a byte that is not UTF-8 shows as U+FFFD.
QString shown(const QString& name);

// The absolute form of a name given on the command line (a path, or a file: address),
// relative names taken against the current folder as the system gives it (Qt gives none for
// a folder deeper than PATH_MAX). Empty when the current folder cannot be found (removed):
// a relative name then names nothing the program could reach.
QString absoluteFromArgument(QByteArrayView argument);

// Qt's file dialog lists no file whose name is not UTF-8. When nothing has the name at `path`,
// the one file of its folder whose name, read as Windows-1252 (as a Western Windows or Latin-1
// system wrote it), is that name: "caf\xE9.html" for "café.html". Empty when there is none, or
// more than one.
QString legacyNamed(const QString& path);

} // namespace file_names
