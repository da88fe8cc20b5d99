#include "file_commands.h"

#include <QDir>

namespace document {

namespace {
QString shownName(const QString& path) {
    return QDir::toNativeSeparators(path);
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
    const int answer = messages.show(
        QStringLiteral("File already exist, overwrite ?\n%1").arg(shownName(path)),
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

namespace {
// Sets the filter and shows the open dialog; the chosen name, or nothing on Cancel.
std::optional<QString> chooseFileToOpen(const FileServices& services, const QString& filter) {
    services.dialog.Filter = filter;
    if (!services.dialog.ShowOpen() || services.dialog.FileName.isEmpty())
        return std::nullopt;
    return services.dialog.FileName;
}
} // namespace

bool appendThroughDialog(const FileServices& services, const QString& filter, TextBox& box,
                         QByteArrayView separator) {
    const auto path = chooseFileToOpen(services, filter);
    if (!path)
        return false;
    std::optional<TextBox::Append> append;
    const QString error = services.files.readBlocks(*path, [&](QByteArrayView block, qint64 total) {
        // Checked against the size the file claims first, then block by block as it comes:
        // a file may grow while it is read, and only what fits goes in.
        if (!append) {
            const qint64 claimed = separator.size() + std::max(total, block.size());
            if (QString refused = box.sizeRefusal(claimed); !refused.isEmpty())
                return refused;
            append.emplace(box, separator.size() + total);
            append->add(separator);
        }
        return append->add(block);
    });
    if (!error.isEmpty()) {
        if (append)
            append->cancel();
        append.reset();
        showReadFailure(services.messages, *path, error);
        return false;
    }
    if (append)
        append.reset();
    else
        box.appendBytes(separator); // an empty file: the separator alone, if any
    box.Refresh();
    return true;
}

void showRefusals(TextBox& box, MessageBox& messages) {
    QObject::connect(&box, &TextBox::refused, &box, [&messages](const QString& reason) {
        messages.show(reason, msgbox::Critical, QString());
    });
}

} // namespace document
