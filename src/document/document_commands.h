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
bool saveTextThroughDialog(const EditorContext& editor, const QString& filter);

} // namespace document
