#pragma once
// A small file system of its own (tmpfs) for one test, mounted in a temporary folder and
// unmounted when the object goes. It holds the files a test puts there first, then is filled
// until no byte is free, so a save onto it meets a real "No space left on device".
// Mounting needs root; where it fails, skipReason() says why and the test skips.

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

class FullFileSystem {
public:
    explicit FullFileSystem(qint64 sizeBytes = 256 << 10);
    ~FullFileSystem();
    FullFileSystem(const FullFileSystem&) = delete;
    FullFileSystem& operator=(const FullFileSystem&) = delete;

    // Empty when mounted.
    QString skipReason() const { return m_skipReason; }
    QString path(const QString& name) const { return m_dir.filePath(name); }
    // Fills what is left, then frees `room` bytes (whole pages) again.
    void fill(qint64 room = 0);

private:
    QTemporaryDir m_dir;
    QString m_skipReason;
    bool m_mounted = false;
};

// Use at the start of a test function.
#define MOUNT_FULL_FILESYSTEM(name, ...)                                                           \
    FullFileSystem name{__VA_ARGS__};                                                              \
    if (!name.skipReason().isEmpty())                                                              \
        QSKIP(qPrintable(name.skipReason()));
