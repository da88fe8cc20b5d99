#pragma once
// Reasons the file functions give, in the system's words or the program's.

#include <QString>
#include <sys/types.h>

namespace file_status {

// The system's text for an errno value ("No space left on device").
QString systemError(int error);
// Why a path with this mode is not one the program reads or writes; empty for a regular file.
QString kindProblem(mode_t mode);

} // namespace file_status
