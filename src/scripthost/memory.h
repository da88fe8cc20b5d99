#pragma once
// Memory as the script host counts it.

#include <QtGlobal>

namespace scripthost {

// Bytes of memory the process has in use (resident), 0 when unknown.
qint64 residentBytes(qint64 pid);

// The default cap on the memory a script may take: a quarter of the machine's memory, at most
// 1 GiB.
qint64 defaultMemoryLimit();

} // namespace scripthost
