#pragma once
// Text files as the editor reads and writes them. A file goes into a text box as its bytes, at
// the end of what the box holds; a text goes out whole, followed by CR LF, to a file that
// replaces the old one only when complete. Failures come back with their reason; nothing here
// shows a message: the file commands decide what to tell the user.

#include "platform/files.h"
#include <QByteArrayView>
#include <QString>

class TextBox;

namespace text_file {

// Every text file ends with CR LF when written.
inline constexpr QByteArrayView lineEnd = "\r\n";

// Adds `separator` and then the file's bytes at the end of the box as one insertion (one
// change, one undo step), read in blocks (see TextBox::Append), taken into the box's encoding.
// On failure, or when the text or a line would pass the box's limits, or a Windows-1252 page
// has no byte for one of its characters, the box is as it was and the reason is returned;
// an empty text when the file went in.
QString append(TextBox& box, Files& files, const QString& path, QByteArrayView separator = {});

// The whole file at once, for a text that must be seen whole before it can go in (a script,
// whose encoding its first and all its bytes decide).
ReadResult read(Files& files, const QString& path);

// Writes the text followed by `ending`, replacing the file only when the new one is complete
// (Files::writeAtomic). A text in another encoding brings the line end in that encoding.
WriteResult write(Files& files, const QString& path, QByteArrayView text,
                  QByteArrayView ending = lineEnd);

} // namespace text_file
