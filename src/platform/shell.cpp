#include "shell.h"

#include <QDesktopServices>
#include <QUrl>

int QtShell::openUrl(const QString& url) {
    return QDesktopServices::openUrl(QUrl(url)) ? 0 : 53;
}
