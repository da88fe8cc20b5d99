#include "external_end.h"

#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace {
// Written by the handler, read by the notifier; -1 while nothing is caught.
volatile sig_atomic_t writeEnd = -1;

void onSignal(int signalNumber) {
    const int saved = errno;
    const unsigned char byte = static_cast<unsigned char>(signalNumber);
    if (writeEnd >= 0) {
        [[maybe_unused]] const ssize_t ignored = ::write(writeEnd, &byte, 1);
    }
    errno = saved;
}

std::function<void()>& lastWish() {
    static std::function<void()> wish;
    return wish;
}

void runLastWish() {
    // Taken out first, so it runs once even if it ends the process itself.
    std::function<void()> wish = std::move(lastWish());
    lastWish() = nullptr;
    if (wish)
        wish();
}
} // namespace

const int EndSignals::caught[3] = {SIGTERM, SIGHUP, SIGINT};

EndSignals::EndSignals(QObject* parent) : QObject(parent) {
    // Not inherited by the programs this one starts.
    if (::pipe2(m_pipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    m_notifier = new QSocketNotifier(m_pipe[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &EndSignals::readPipe);
    writeEnd = m_pipe[1];
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signalNumber : caught)
        ::sigaction(signalNumber, &action, nullptr);
}

EndSignals::~EndSignals() {
    for (int signalNumber : caught)
        ::signal(signalNumber, SIG_DFL);
    writeEnd = -1;
    for (int fd : m_pipe) {
        if (fd >= 0)
            ::close(fd);
    }
}

void EndSignals::readPipe() {
    unsigned char byte = 0;
    // One report for however many arrived: the first decides.
    bool any = false;
    int first = 0;
    while (::read(m_pipe[0], &byte, 1) == 1) {
        if (!any)
            first = byte;
        any = true;
    }
    if (any)
        emit ended(first);
}

void setLastWish(std::function<void()> wish) {
    // Made before the exit hook is registered, so it is destroyed only after the hook ran.
    std::function<void()>& stored = lastWish();
    static const bool registered = std::atexit(runLastWish) == 0;
    (void)registered;
    stored = std::move(wish);
}
