#pragma once
// The file commands: Open, Save and Save As, Import, Export and Append from Webpage, a file
// named at start-up or kept for recovery, and the Script Debugger's Load Script and Save
// Script. Each shows its dialog with its filter, asks the overwrite question before it writes,
// shows every failure in a message, and tells the caller whether anything was read or written.
// The reading and the writing themselves are text_file's.

#include "editor_context.h"
#include "text_file.h"
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <functional>
#include <optional>

class Files;
class MessageBox;
class TextBox;

namespace document {

// "Text Files (*.txt)|*.txt|HTM Files (*.htm)|*.htm|..." used by Open, Save and Save As.
inline const QString documentFilter = QStringLiteral(
    "Text Files (*.txt)|*.txt|HTM Files (*.htm)|*.htm|HTML Files (*.html)|*.html|MHTML "
    "Documents (*.mht)|*.mht");

// Shows the open dialog with `filter` and adds `separator` and then the chosen file's bytes at
// the end of the document as one insertion (one change, one undo step), taken into its
// encoding; the caret then stands after them, the end in view. An empty file with no separator
// changes nothing. If reading fails, or the text or a line would pass the limits, or a
// Windows-1252 page has no byte for one of its characters, the text is left as it was and the
// failure is shown. False when the dialog was cancelled or the file could not be read.
bool appendFileFromDialog(const EditorContext& editor, const QString& filter,
                          QByteArrayView separator = {});
// The same for a file already chosen (a recovery copy).
bool appendFile(const EditorContext& editor, const QString& path, QByteArrayView separator = {});
// A file named when the program started, added as Open adds the file it chose: the dialog is
// left holding the filter and that name, so Save proposes it.
bool appendNamedFile(const EditorContext& editor, const QString& filter, const QString& path);

// Shows the save dialog with `filter`, runs the overwrite protocol and writes the whole
// document text followed by CR LF. No document state changes. True when the file was written.
bool saveTextThroughDialog(const EditorContext& editor, const QString& filter);

// Sets the filter, shows the open dialog and reads the chosen file whole. Nothing when the
// dialog was cancelled or the file could not be read (that failure is shown).
std::optional<QByteArray> readThroughDialog(const EditorContext& editor, const QString& filter);

// Sets the filter, shows the save dialog, runs the overwrite protocol and writes the text that
// `text` gives at the moment of writing, then `ending`. True when the file was written. The
// dialog proposes `preferredExtension` for a carried name of another type
// (CommonDialog::ShowSave).
bool saveThroughDialog(const EditorContext& editor, const QString& filter,
                       const std::function<QByteArray()>& text,
                       QByteArrayView ending = text_file::lineEnd,
                       const QString& preferredExtension = {});

// Writes text followed by CR LF (`ending`), replacing the file only when the new one is
// complete. A failure is shown in a message naming the file; returns true when written.
bool writeTextFile(MessageBox& messages, Files& files, const QString& path, QByteArrayView text,
                   QByteArrayView ending = text_file::lineEnd);

// Shows every change the box refuses (the text or a line would pass its limits) in a message.
void showRefusals(TextBox& box, MessageBox& messages);

} // namespace document
