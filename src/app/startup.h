#pragma once
// The files of the command line, once the editor's window shows: each in a window of its own.

#include <QString>
#include <QStringList>
#include <functional>

class Form1;

namespace startup {

// Starts another editor window for one file; an empty text when it started, else the reason.
using StartWindow = std::function<QString(const QString& file)>;

// The first file goes into this window when its document is still empty, as Open adds a file
// (Save then proposes its name); every other file opens in a window of its own, so files given
// together are never joined into one document. A window that cannot be started is reported.
void openFiles(Form1& editor, const QStringList& files, const StartWindow& startWindow);

} // namespace startup
