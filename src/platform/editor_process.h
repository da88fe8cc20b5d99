#pragma once
// Another editor process, started from this program's own file, living on by itself.

#include <QString>
#include <QStringList>

// Starts this program again with `arguments`; an empty text when it started, else the reason.
QString startEditorProcess(const QStringList& arguments);
