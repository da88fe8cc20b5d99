#include "pipe_guard.h"

#include <QFile>
#include <chrono>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

PipeGuard::PipeGuard(const QString& path) : m_path(path) {
    const QByteArray name = QFile::encodeName(path);
    m_made = ::mkfifo(name.constData(), 0644) == 0;
    if (!m_made)
        return;
    m_thread = std::thread([this, name] {
        using namespace std::chrono;
        const auto until = steady_clock::now() + seconds(5);
        while (!m_done && steady_clock::now() < until)
            std::this_thread::sleep_for(milliseconds(20));
        // Keep opening the writing end while someone waits to read.
        while (!m_done) {
            const int fd = ::open(name.constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) {
                m_rescued = true;
                ::close(fd);
            }
            std::this_thread::sleep_for(milliseconds(20));
        }
    });
}

PipeGuard::~PipeGuard() {
    m_done = true;
    if (m_thread.joinable())
        m_thread.join();
}
