#include "file_commands.h"

#include <QDir>

namespace document {

namespace {
QString shownName(const QString& path) {
    return QDir::toNativeSeparators(path);
}
} // namespace

bool confirmOverwrite(MessageBox& messages, Files& files, const QString& path) {
    if (files.FileExists(path) != VbTrue)
        return true;
    const int answer =
        messages.show(QStringLiteral("File already exist, overwrite ?"),
                      msgbox::YesNo | msgbox::Question, QStringLiteral("Save scene"));
    if (answer == msgbox::Yes)
        return true;
    messages.show(QStringLiteral("Aborted saving operation."), msgbox::Critical,
                  QStringLiteral("Abort"));
    return false;
}

bool writeTextFile(MessageBox& messages, Files& files, const QString& path, QByteArrayView text) {
    const QString error = files.writeAtomic(path, {text, lineEnd});
    if (error.isEmpty())
        return true;
    messages.show(QStringLiteral("Could not save the file \"%1\".\n%2\nThe file was left as it "
                                 "was; the text is still in the editor.")
                      .arg(shownName(path), error),
                  msgbox::Critical, QString());
    return false;
}

bool saveThroughDialog(const FileServices& services, const QString& filter,
                       const std::function<QByteArrayView()>& text) {
    services.dialog.Filter = filter;
    if (!services.dialog.ShowSave())
        return false;
    const QString path = services.dialog.FileName;
    if (path.isEmpty())
        return false;
    if (!confirmOverwrite(services.messages, services.files, path))
        return false;
    return writeTextFile(services.messages, services.files, path, text());
}

std::optional<QByteArray> readThroughDialog(const FileServices& services, const QString& filter) {
    services.dialog.Filter = filter;
    if (!services.dialog.ShowOpen())
        return std::nullopt;
    const QString path = services.dialog.FileName;
    if (path.isEmpty())
        return std::nullopt;
    ReadResult read = services.files.readAll(path);
    if (!read.ok()) {
        services.messages.show(
            QStringLiteral("Could not open the file \"%1\".\n%2").arg(shownName(path), read.error),
            msgbox::Critical, QString());
        return std::nullopt;
    }
    return std::move(read.data);
}

} // namespace document
