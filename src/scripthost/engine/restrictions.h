#pragma once
// What the script engine process gives up before it runs anything: see restrictProcess().

#include <QtGlobal>

namespace scripthost {

// Closes every file descriptor but standard input, output and error, moves to the root folder,
// ends with the editor, never gains privileges, writes no core file, opens at most 64 files,
// caps its address space at what it has now plus `memoryLimit` and room for the engines (0: no
// cap), and is refused the system calls that reach the network, other processes or programs.
// (No cap on file sizes: the JScript engine trips one, it sizes a file of its own.)
void restrictProcess(qint64 memoryLimit);

} // namespace scripthost
