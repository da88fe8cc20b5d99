#include "proposed_name.h"

#include <QRegularExpression>

namespace proposed_name {

QStringList filterExtensions(const QString& filter) {
    QStringList parts = filter.split(QLatin1Char('|'));
    QStringList extensions;
    // Descriptions and patterns alternate; the patterns stand at the odd places.
    for (qsizetype i = 1; i < parts.size(); i += 2) {
        static const QRegularExpression separators(QStringLiteral("[;\\s]+"));
        for (const QString& pattern : parts[i].split(separators, Qt::SkipEmptyParts)) {
            if (!pattern.startsWith(QLatin1String("*.")))
                continue;
            const QString extension = pattern.mid(2);
            if (extension.isEmpty() || extension.contains(QLatin1Char('*')) ||
                extension.contains(QLatin1Char('?')))
                continue;
            if (!extensions.contains(extension, Qt::CaseInsensitive))
                extensions << extension;
        }
    }
    return extensions;
}

QString forSave(const QString& carried, const QString& filter, const QString& preferred) {
    const qsizetype slash = carried.lastIndexOf(QLatin1Char('/'));
    const qsizetype dot = carried.lastIndexOf(QLatin1Char('.'));
    // ".profile" and "page." have no extension.
    if (dot <= slash + 1 || dot == carried.size() - 1)
        return carried;
    const QStringList listed = filterExtensions(filter);
    if (listed.isEmpty() || listed.contains(carried.mid(dot + 1), Qt::CaseInsensitive))
        return carried;
    const QString extension =
        listed.contains(preferred, Qt::CaseInsensitive) ? preferred : listed.constFirst();
    return carried.left(dot + 1) + extension;
}

} // namespace proposed_name
