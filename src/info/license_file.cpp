#include "license_file.h"

#include <QDir>

namespace license_file {

QString path(const QString& programFolder) {
    return programFolder + QLatin1Char('/') + fileName;
}

QString read(Files& files, MessageBox& messages, const QString& path) {
    const ReadResult result = files.readAll(path);
    if (!result.ok()) {
        messages.show(QStringLiteral("Could not open the license agreement \"%1\".\n%2")
                          .arg(QDir::toNativeSeparators(path), result.error),
                      msgbox::Critical, QString());
        return QString();
    }
    return QString::fromUtf8(result.data);
}

} // namespace license_file
