/*
 * Reads a process's resident memory from /proc and picks the default memory cap from the machine's
 * physical memory.
 */
#include "memory.h"

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace scripthost {

qint64 residentBytes(qint64 pid) {
    char path[64];
    // 64 bytes hold "/proc/<pid>/statm" for any 64-bit pid.
    std::snprintf(path, sizeof path, "/proc/%lld/statm", static_cast<long long>(pid));
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return 0;
    char buffer[128];
    const ssize_t n = ::read(fd, buffer, sizeof buffer - 1);
    ::close(fd);
    if (n <= 0)
        return 0;
    // A single read of at most 127 bytes is terminated here for sscanf.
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
    // Example: 8 GiB of memory gives a quarter of 2 GiB, capped to 1 GiB; 2 GiB gives 512 MiB.
    return std::min(gib, qint64(pages) * pageSize / 4);
}

} // namespace scripthost
