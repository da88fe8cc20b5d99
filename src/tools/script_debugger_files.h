#pragma once
// How the Script Debugger reads and writes script files: as Windows reads scripts
// (script_file.h), the script keeping the encoding it came in when it is saved.

#include "scripthost/script_file.h"
#include <QByteArray>
#include <QByteArrayView>

class TextBox;

namespace script_debugger {

// Adds a script file's text at the end of the box. A file in Windows-1252 goes in as its bytes,
// so the box becomes a page of that code page and keeps them exactly. `encoding` becomes the
// file's when the box was empty. False when the box refused the text (it says why).
bool appendScript(TextBox& box, QByteArrayView fileBytes, script_file::Encoding& encoding);

// What Save Script writes: the box's text and a line end, in the encoding the script came in
// (a page of Windows-1252 stays one; a box that is not is written in that Unicode form).
QByteArray scriptFileBytes(const TextBox& box, script_file::Encoding loaded);

} // namespace script_debugger
