#include "file_commands.h"

#include "document.h"
#include "platform/commondialog.h"
#include "platform/file_names.h"
#include "platform/files.h"
#include "platform/messagebox.h"
#include "platform/platform.h"
#include "platform/textbox.h"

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

MessageBox& messagesOf(const EditorContext& editor) {
    return *editor.platform.messages;
}

Files& filesOf(const EditorContext& editor) {
    return *editor.platform.files;
}

// Asks "File already exist, overwrite ?", with the file's name below, when the file exists. True
// when the write may go on; on No it shows "Aborted saving operation." and returns false.
bool confirmOverwrite(MessageBox& messages, Files& files, const QString& path) {
    if (files.FileExists(path) != VbTrue)
        return true;
    // The name goes below the question: the dialog may have put the file somewhere else
    // than the user thinks. No is the default, so Enter never replaces a file.
    const int answer =
        messages.show(QStringLiteral("File already exist, overwrite ?\n%1").arg(shownName(path)),
                      msgbox::YesNo | msgbox::Question | msgbox::SecondButtonDefault,
                      QStringLiteral("Save scene"));
    if (answer == msgbox::Yes)
        return true;
    messages.show(QStringLiteral("Aborted saving operation."), msgbox::Critical,
                  QStringLiteral("Abort"));
    return false;
}

// Sets the filter and shows the open dialog; the chosen name, or nothing on Cancel.
std::optional<QString> chooseFileToOpen(CommonDialog& dialog, const QString& filter) {
    dialog.Filter = filter;
    if (!dialog.ShowOpen() || dialog.FileName.isEmpty())
        return std::nullopt;
    return dialog.FileName;
}

} // namespace

bool appendFile(const EditorContext& editor, const QString& path, QByteArrayView separator) {
    TextBox& box = editor.document.txtscript();
    const qint64 before = box.byteLength();
    const QString error =
        text_file::append(editor.document.text(), filesOf(editor), path, separator);
    if (!error.isEmpty()) {
        showReadFailure(messagesOf(editor), path, error);
        return false;
    }
    box.Refresh();
    // Typing goes on after what came.
    if (box.byteLength() != before)
        box.showEnd();
    return true;
}

bool appendFileFromDialog(const EditorContext& editor, const QString& filter,
                          QByteArrayView separator) {
    const auto path = chooseFileToOpen(editor.cmndlg, filter);
    return path && appendFile(editor, *path, separator);
}

bool appendNamedFile(const EditorContext& editor, const QString& filter, const QString& path) {
    editor.cmndlg.Filter = filter;
    editor.cmndlg.FileName = path;
    return appendFile(editor, path);
}

bool saveTextThroughDialog(const EditorContext& editor, const QString& filter) {
    const TextBox& text = editor.document.txtscript();
    return saveThroughDialog(editor, filter, [&text] { return text.bytes(); });
}

std::optional<QByteArray> readThroughDialog(const EditorContext& editor, const QString& filter) {
    const auto path = chooseFileToOpen(editor.cmndlg, filter);
    if (!path)
        return std::nullopt;
    ReadResult read = text_file::read(filesOf(editor), *path);
    if (!read.ok()) {
        showReadFailure(messagesOf(editor), *path, read.error);
        return std::nullopt;
    }
    return std::move(read.data);
}

bool saveThroughDialog(const EditorContext& editor, const QString& filter,
                       const std::function<QByteArray()>& text, QByteArrayView ending,
                       const QString& preferredExtension) {
    editor.cmndlg.Filter = filter;
    if (!editor.cmndlg.ShowSave(preferredExtension))
        return false;
    const QString path = editor.cmndlg.FileName;
    if (path.isEmpty())
        return false;
    if (!confirmOverwrite(messagesOf(editor), filesOf(editor), path))
        return false;
    return writeTextFile(messagesOf(editor), filesOf(editor), path, text(), ending);
}

bool writeTextFile(MessageBox& messages, Files& files, const QString& path, QByteArrayView text,
                   QByteArrayView ending) {
    const bool existed = files.exists(path);
    const WriteResult written = text_file::write(files, path, text, ending);
    if (written.ok())
        return true;
    QString outcome = existed ? QStringLiteral("The file was left as it was")
                              : QStringLiteral("No file was made");
    if (!written.oldTextIn.isEmpty())
        outcome =
            QStringLiteral("Its old text is kept in \"%1\"").arg(shownName(written.oldTextIn));
    messages.show(QStringLiteral("Could not save the file \"%1\".\n%2\n%3; the text is still in "
                                 "the editor.")
                      .arg(shownName(path), written.error, outcome),
                  msgbox::Critical, QString());
    return false;
}

void showRefusals(TextBox& box, MessageBox& messages) {
    QObject::connect(&box, &TextBox::refused, &box, [&messages](const QString& reason) {
        messages.show(reason, msgbox::Critical, QString());
    });
}

} // namespace document
