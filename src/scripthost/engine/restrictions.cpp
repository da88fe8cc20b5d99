#include "restrictions.h"

#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <fcntl.h>
#include <linux/audit.h>
#include <linux/close_range.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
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

// The calls no script engine makes: reaching the network or another process, starting a
// program. Refused with "operation not permitted" should anything in the process try.
void refuseCalls() {
#if defined(__x86_64__)
    const unsigned refused[] = {
        SYS_socket,  SYS_socketpair,       SYS_connect,           SYS_bind,  SYS_listen, SYS_accept,
        SYS_accept4, SYS_execve,           SYS_execveat,          SYS_fork,  SYS_vfork,  SYS_ptrace,
        SYS_kill,    SYS_process_vm_readv, SYS_process_vm_writev, SYS_mount,
    };
    constexpr unsigned count = sizeof refused / sizeof refused[0];
    sock_filter program[6 + 2 * count + 1];
    unsigned at = 0;
    // Another architecture's calls have other numbers: refuse them all.
    program[at++] = BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch));
    program[at++] = BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, AUDIT_ARCH_X86_64, 1, 0);
    program[at++] = BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_KILL_PROCESS);
    program[at++] = BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr));
    // So have the x32 calls of this architecture.
    program[at++] = BPF_JUMP(BPF_JMP | BPF_JGE | BPF_K, 0x40000000, 0, 1);
    program[at++] = BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_KILL_PROCESS);
    for (unsigned call : refused) {
        program[at++] = BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, call, 0, 1);
        program[at++] = BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EPERM);
    }
    program[at++] = BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW);
    sock_fprog filter{static_cast<unsigned short>(at), program};
    prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &filter);
#endif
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
    refuseCalls();
}

} // namespace scripthost
