#include "file_commands.h"

#include "platform/file_names.h"

namespace document {

namespace {
QString shownName(const QString& path) {
    return file_names::shown(path);
}

void showReadFailure(MessageBox& messages, const QString& path, const QString& reason) {
    messages.show(
        QStringLiteral("Could not open the file \"%1\".\n%2").arg(shownName(path), reason),
        msgbox::Critical, QString());
}
} // namespace

bool confirmOverwrite(MessageBox& messages, Files& files, const QString& path) {
    if (files.FileExists(path) != VbTrue)
        return true;
    // The name goes below the question: the dialog may have put the file somewhere else
    // than the user thinks.
    const int answer =
        messages.show(QStringLiteral("File already exist, overwrite ?\n%1").arg(shownName(path)),
                      msgbox::YesNo | msgbox::Question, QStringLiteral("Save scene"));
    if (answer == msgbox::Yes)
        return true;
    messages.show(QStringLiteral("Aborted saving operation."), msgbox::Critical,
                  QStringLiteral("Abort"));
    return false;
}

bool writeTextFile(MessageBox& messages, Files& files, const QString& path, QByteArrayView text) {
    const bool existed = files.exists(path);
    const Document::Result written = Document::writeText(files, path, text);
    const QString& error = written.error;
    if (error.isEmpty())
        return true;
    QString outcome = existed ? QStringLiteral("The file was left as it was")
                              : QStringLiteral("No file was made");
    if (!written.oldTextIn.isEmpty())
        outcome =
            QStringLiteral("Its old text is kept in \"%1\"").arg(shownName(written.oldTextIn));
    messages.show(QStringLiteral("Could not save the file \"%1\".\n%2\n%3; the text is still in "
                                 "the editor.")
                      .arg(shownName(path), error, outcome),
                  msgbox::Critical, QString());
    return false;
}

bool saveThroughDialog(const FileServices& services, const QString& filter,
                       const std::function<QByteArray()>& text) {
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

namespace {
// Sets the filter and shows the open dialog; the chosen name, or nothing on Cancel.
std::optional<QString> chooseFileToOpen(const FileServices& services, const QString& filter) {
    services.dialog.Filter = filter;
    if (!services.dialog.ShowOpen() || services.dialog.FileName.isEmpty())
        return std::nullopt;
    return services.dialog.FileName;
}

// Reads the file into the box; typing then goes on after what came. A failure is shown.
bool appendAndShow(const FileServices& services, const QString& path, TextBox& box,
                   QByteArrayView separator) {
    const qint64 before = box.byteLength();
    const Document::Result read = Document::appendFileTo(box, services.files, path, separator);
    if (!read.ok()) {
        showReadFailure(services.messages, path, read.error);
        return false;
    }
    if (box.byteLength() != before)
        box.showEnd();
    return true;
}
} // namespace

bool appendThroughDialog(const FileServices& services, const QString& filter, TextBox& box,
                         QByteArrayView separator) {
    const auto path = chooseFileToOpen(services, filter);
    if (!path)
        return false;
    return appendAndShow(services, *path, box, separator);
}

bool appendFile(const FileServices& services, const QString& path, Document& document,
                QByteArrayView separator) {
    return appendAndShow(services, path, document.txtscript(), separator);
}

bool appendThroughDialog(const FileServices& services, const QString& filter, Document& document,
                         QByteArrayView separator) {
    return appendThroughDialog(services, filter, document.txtscript(), separator);
}

void showRefusals(TextBox& box, MessageBox& messages) {
    QObject::connect(&box, &TextBox::refused, &box, [&messages](const QString& reason) {
        messages.show(reason, msgbox::Critical, QString());
    });
}

} // namespace document
