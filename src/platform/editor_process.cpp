/*
 * Starts the running executable again, detached, with the given arguments; empty text on success,
 * else QProcess's reason.
 */
#include "editor_process.h"

#include <QCoreApplication>
#include <QProcess>

QString startEditorProcess(const QStringList& arguments) {
    QProcess process;
    process.setProgram(QCoreApplication::applicationFilePath());
    process.setArguments(arguments);
    if (process.startDetached())
        return QString();
    return process.errorString();
}
