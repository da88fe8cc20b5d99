#include "scriptcontrol_guard.h"

#include <QThread>
#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {
// Set on script threads only; read at every page request of every thread.
thread_local const std::atomic<bool>* t_freeze __attribute__((tls_model("initial-exec"))) = nullptr;

void sleepIfFrozen() {
    if (t_freeze && t_freeze->load(std::memory_order_relaxed)) {
        for (;;)
            pause();
    }
}
} // namespace

// The JScript engine takes its heap in pages from mmap and commits them with mprotect. These
// replace the C library's entry points for the whole program and only add the freeze check;
// the C library's own allocator calls the kernel directly and never comes here.
extern "C" void* mmap(void* addr, size_t length, int prot, int flags, int fd, off_t offset) {
    sleepIfFrozen();
    return reinterpret_cast<void*>(syscall(SYS_mmap, addr, length, prot, flags, fd, offset));
}

extern "C" int mprotect(void* addr, size_t length, int prot) {
    sleepIfFrozen();
    return int(syscall(SYS_mprotect, addr, length, prot));
}

namespace scripthost {

qint64 residentBytes() {
    const int fd = ::open("/proc/self/statm", O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return 0;
    char buffer[128];
    const ssize_t n = ::read(fd, buffer, sizeof buffer - 1);
    ::close(fd);
    if (n <= 0)
        return 0;
    buffer[n] = '\0';
    // "size resident shared ...", in pages.
    long long size = 0, resident = 0;
    if (std::sscanf(buffer, "%lld %lld", &size, &resident) != 2)
        return 0;
    return qint64(resident) * qint64(sysconf(_SC_PAGESIZE));
}

qint64 defaultMemoryLimit() {
    const qint64 gib = qint64(1) << 30;
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    if (pages <= 0 || pageSize <= 0)
        return gib;
    return std::min(gib, qint64(pages) * pageSize / 4);
}

void registerScriptThread(const std::atomic<bool>* freeze) {
    t_freeze = freeze;
}

void lowerPriority(QThread& thread) {
    // SCHED_IDLE on Linux.
    thread.setPriority(QThread::IdlePriority);
}

} // namespace scripthost
