#pragma once
// A named pipe (FIFO) for a test. Opening it for reading would wait for a writer for ever;
// should the program under test do that, the guard opens the other end after a few seconds,
// so the test fails on its timing instead of hanging.

#include <QString>
#include <atomic>
#include <thread>

class PipeGuard {
public:
    explicit PipeGuard(const QString& path);
    ~PipeGuard();
    PipeGuard(const PipeGuard&) = delete;
    PipeGuard& operator=(const PipeGuard&) = delete;

    bool made() const { return m_made; }
    // True when the guard had to open the other end: something waited on the pipe.
    bool rescued() const { return m_rescued; }

private:
    QString m_path;
    bool m_made = false;
    std::atomic<bool> m_done{false};
    std::atomic<bool> m_rescued{false};
    std::thread m_thread;
};
