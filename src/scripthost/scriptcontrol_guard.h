#pragma once
// What the script host needs from the system to keep a script from taking the program down:
// the program's memory in use, and a way to put a script thread that no longer listens to
// sleep for good.

#include <QtGlobal>
#include <atomic>

class QThread;

namespace scripthost {

// Bytes of memory the program has in use (resident), 0 when unknown.
qint64 residentBytes();

// The default cap on what one script may add to the program's memory: a quarter of the
// machine's memory, at most 1 GiB.
qint64 defaultMemoryLimit();

// Called on a script thread when it starts. Once `freeze` is set, the thread sleeps for good
// at its next request for memory pages, before taking any lock: an abandoned script can then
// neither grow nor touch anything again.
void registerScriptThread(const std::atomic<bool>* freeze);

// Lets an abandoned thread use the processor only when nothing else wants it.
void lowerPriority(QThread& thread);

} // namespace scripthost
