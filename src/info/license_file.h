#pragma once
// The licence agreement file beside the program.

#include "platform/files.h"
#include "platform/messagebox.h"
#include <QString>

namespace license_file {

inline const QString fileName = QStringLiteral("License.txt");

// The licence file in the program's folder.
QString path(const QString& programFolder);

// The file's text, read in one step. A file that cannot be read gives an empty text and a
// message naming the file and the reason.
QString read(Files& files, MessageBox& messages, const QString& path);

} // namespace license_file
