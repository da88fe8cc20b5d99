#pragma once
// The two file procedures of the main window's document, shared by every command that reads a
// file into the document (Open, Import, Append from Webpage) or writes the document out to a
// file (Save, Save As, Export). The commands differ only in the filter and the separator.

#include "editor_context.h"
#include "file_commands.h"
#include <QByteArrayView>
#include <QString>

namespace document {

FileServices servicesOf(const EditorContext& editor);

// Shows the open dialog with `filter` and adds `separator` and the chosen file's bytes at the
// end of the document as one insertion. An empty file with no separator changes nothing.
// False when the dialog was cancelled or the file could not be read (that failure is shown).
bool appendFileFromDialog(const EditorContext& editor, const QString& filter,
                          QByteArrayView separator = {});

// Shows the save dialog with `filter`, runs the overwrite protocol and writes the whole
// document text followed by CR LF. No document state changes. True when the file was written.
// A file named when the program started, added as Open adds the file it chose: the dialog is
// left holding the filter and that name, so Save proposes it.
bool appendNamedFile(const EditorContext& editor, const QString& filter, const QString& path);

bool saveTextThroughDialog(const EditorContext& editor, const QString& filter);

// What a tool window's Send adds at the end of the document: characters, taken into the
// document's mode (a character a Windows-1252 page has no byte for refuses the whole text,
// with a message). The caret then stands after them, the end in view. False when refused.
bool sendText(const EditorContext& editor, const QString& text);

} // namespace document
