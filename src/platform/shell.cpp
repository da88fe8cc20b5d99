#include "shell.h"

#include <QDesktopServices>
#include <QProcess>
#include <QUrl>

int QtShell::openUrl(const QString& url) {
    return QDesktopServices::openUrl(QUrl(url)) ? 0 : 53;
}

int QtShell::startProgram(const QString& path) {
    return QProcess::startDetached(path, {}) ? 0 : 53;
}
