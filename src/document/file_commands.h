#pragma once
// The file procedures every command shares: read a file chosen in the open dialog, and write
// a text to a file chosen in the save dialog after the overwrite question. They report
// failures to the user themselves and tell the caller whether anything was read or written.

#include "document.h"
#include "platform/commondialog.h"
#include "platform/files.h"
#include "platform/messagebox.h"
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <functional>
#include <optional>

namespace document {

// "Text Files (*.txt)|*.txt|HTM Files (*.htm)|*.htm|..." used by Open, Save and Save As.
inline const QString documentFilter = QStringLiteral(
    "Text Files (*.txt)|*.txt|HTM Files (*.htm)|*.htm|HTML Files (*.html)|*.html|MHTML "
    "Documents (*.mht)|*.mht");

struct FileServices {
    CommonDialog& dialog;
    MessageBox& messages;
    Files& files;
};

// Asks "File already exist, overwrite ?", with the file's name below, when the file exists. True
// when the write may go on; on No it shows "Aborted saving operation." and returns false.
bool confirmOverwrite(MessageBox& messages, Files& files, const QString& path);

// Writes text followed by CR LF, replacing the file only when the new one is complete.
// A failure is shown in a message naming the file; returns true when written.
bool writeTextFile(MessageBox& messages, Files& files, const QString& path, QByteArrayView text);

// Sets the filter, shows the save dialog, runs the overwrite protocol and writes the text
// that `text` gives at the moment of writing. True when the file was written.
bool saveThroughDialog(const FileServices& services, const QString& filter,
                       const std::function<QByteArray()>& text);

// Sets the filter, shows the open dialog, and adds `separator` and then the chosen file's bytes
// at the end of the box as one insertion (one change, one undo step), taken into the box's
// encoding, and puts the caret after it. The file is read in blocks; if reading fails, or the
// text or a line would pass the box's limits, or a page has no byte for one of its characters,
// the text is left as it was and the failure is shown. False when the dialog was cancelled or
// the file could not be read.
bool appendThroughDialog(const FileServices& services, const QString& filter, TextBox& box,
                         QByteArrayView separator = {});
// The same into the document.
bool appendThroughDialog(const FileServices& services, const QString& filter, Document& document,
                         QByteArrayView separator = {});

// The reading half of appendThroughDialog, for a file already chosen.
bool appendFile(const FileServices& services, const QString& path, Document& document,
                QByteArrayView separator = {});

// Shows every change the box refuses (the text or a line would pass its limits) in a message.
void showRefusals(TextBox& box, MessageBox& messages);

} // namespace document
