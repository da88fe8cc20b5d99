/*
 * Mounts a size-limited tmpfs over the object's own temporary folder so that writes there can run
 * out of space. The constructor stops at the first step it cannot do, leaves m_mounted false and
 * records why in m_skipReason. The destructor unmounts only what the constructor mounted. fill()
 * writes a filler file in the mount until writes fail, then can shorten it to give some space
 * back.
 */
#include "full_filesystem.h"

#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

FullFileSystem::FullFileSystem(qint64 sizeBytes) {
    if (!m_dir.isValid()) {
        m_skipReason = QStringLiteral("no temporary folder to mount a file system in");
        return;
    }
    if (geteuid() != 0) {
        m_skipReason = QStringLiteral("mounting a small full file system (tmpfs) needs root");
        return;
    }
    const QByteArray where = QFile::encodeName(m_dir.path());
    const QByteArray options = "size=" + QByteArray::number(sizeBytes) + ",mode=0755";
    if (::mount("tmpfs", where.constData(), "tmpfs", 0, options.constData()) != 0) {
        m_skipReason = QStringLiteral("cannot mount a tmpfs here (%1)")
                           .arg(QString::fromLocal8Bit(std::strerror(errno)));
        return;
    }
    m_mounted = true;
}

FullFileSystem::~FullFileSystem() {
    // MNT_DETACH unmounts even while files in the mount are still open. The destructor body runs
    // before m_dir is destroyed, so the folder is unmounted before QTemporaryDir removes it.
    if (m_mounted)
        ::umount2(QFile::encodeName(m_dir.path()).constData(), MNT_DETACH);
}

void FullFileSystem::fill(qint64 room) {
    const QByteArray filler = QFile::encodeName(path(QStringLiteral(".filler")));
    const int fd = ::open(filler.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    // If the filler cannot be made, the file system is left as it was.
    if (fd < 0)
        return;
    const QByteArray block(4096, 'f');
    while (::write(fd, block.constData(), block.size()) > 0) {
    }
    // Bytes that fit in the last, partly used page.
    while (::write(fd, "f", 1) > 0) {
    }
    if (room > 0) {
        const off_t size = ::lseek(fd, 0, SEEK_END);
        ::ftruncate(fd, std::max<off_t>(0, size - room));
    }
    ::close(fd);
}
