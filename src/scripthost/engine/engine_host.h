#pragma once
// The script engine process's side of the messages: reads the editor's requests from one file
// descriptor, runs them in the engines and writes boxes and results to another. Returns when
// the editor has closed its end; a message it cannot read ends the process.

namespace scripthost {

int serveEditor(int in, int out);

} // namespace scripthost
