#pragma once
// How the Script Debugger reads and writes script files: as Windows reads scripts
// (script_file.h), the script keeping the encoding it came in when it is saved.

#include "scripthost/script_file.h"
#include <QByteArray>
#include <QByteArrayView>

class TextBox;
class TextModel;

namespace script_debugger {

// Adds a script file's text at the end of the script that `box` shows. A file in Windows-1252
// goes in as its bytes, so the script becomes a page of that code page and keeps them exactly.
// `encoding` becomes the file's when the script was empty. False when the text was refused (the
// script says why).
bool appendScript(TextModel& script, TextBox& box, QByteArrayView fileBytes,
                  script_file::Encoding& encoding);

// What Save Script writes: the script's text and a line end, in the encoding it came in (a page
// of Windows-1252 stays one; a script that is not is written in that Unicode form).
QByteArray scriptFileBytes(const TextModel& script, script_file::Encoding loaded);

} // namespace script_debugger
