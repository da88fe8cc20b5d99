#include "restrictions.h"

#include <cstdio>
#include <fcntl.h>
#include <linux/close_range.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace scripthost {

namespace {
// Bytes of address space the process has reserved now.
qint64 addressSpace() {
    FILE* f = std::fopen("/proc/self/statm", "re");
    if (!f)
        return 0;
    long long pages = 0;
    const int read = std::fscanf(f, "%lld", &pages);
    std::fclose(f);
    return read == 1 ? qint64(pages) * sysconf(_SC_PAGESIZE) : 0;
}

void setLimit(int resource, rlim_t value) {
    const rlimit limit{value, value};
    setrlimit(resource, &limit);
}
} // namespace

void restrictProcess(qint64 memoryLimit) {
    // Whatever the editor had open without close-on-exec stays behind.
    if (syscall(SYS_close_range, 3U, ~0U, 0U) != 0) {
        for (int fd = 3; fd < 1024; ++fd)
            close(fd);
    }
    if (chdir("/") != 0) {
        // Nothing to harm there either way: the scripts have no file access.
    }
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() == 1)
        _exit(0); // the editor is already gone
    prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0);
    setLimit(RLIMIT_CORE, 0);
    setLimit(RLIMIT_NOFILE, 64);
    // The editor watches the resident memory and ends the process past the cap; this only keeps
    // a burst between two looks from taking the machine. The JScript engine reserves address
    // space it never touches, hence the room.
    if (memoryLimit > 0)
        setLimit(RLIMIT_AS, rlim_t(addressSpace() + 2 * memoryLimit + (qint64(1) << 30)));
}

} // namespace scripthost
