/*
 * Reading side of Files. openRegular checks a path's status, opens it without blocking and checks
 * the open descriptor again. It then clears O_NONBLOCK and hands the descriptor to a QFile.
 * readAll reads in one step under a byte limit. readBlocks streams the file to a sink in blocks of
 * at most 1 MiB. exists, remove and FileExists answer from stat, unlink and openRegular.
 */
#include "files.h"

#include "file_names.h"
#include "file_status.h"
#include "text_limits.h"
#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
using file_status::kindProblem;
using file_status::systemError;

// Opens a regular file for reading. A pipe, device or folder is refused from its status
// alone, before any open; the open itself does not wait (a pipe put there in between is
// refused too, from the opened file's status).
QString openRegular(const QString& path, QFile& file) {
    const QByteArray name = file_names::toBytes(path);
    struct stat status {};
    // An empty path is reported as ENOENT and never passed to stat.
    if (path.isEmpty() || ::stat(name.constData(), &status) != 0)
        return systemError(path.isEmpty() ? ENOENT : errno);
    if (QString problem = kindProblem(status.st_mode); !problem.isEmpty())
        return problem;
    // O_NONBLOCK keeps open from waiting for a writer if a pipe took the name after the stat.
    // O_NOCTTY keeps a terminal from becoming the controlling one.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return systemError(errno);
    QString problem;
    if (::fstat(fd, &status) != 0)
        problem = systemError(errno);
    else
        problem = kindProblem(status.st_mode);
    // Blocking is restored for the reads that follow.
    if (problem.isEmpty() && ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0)
        problem = systemError(errno);
    if (problem.isEmpty() && !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        problem = file.errorString();
    // The descriptor is closed here only on failure; on success the QFile closes it.
    if (!problem.isEmpty())
        ::close(fd);
    return problem;
}

QString tooLarge(qint64 limit) {
    return text_limits::sizeRefusal(0, limit + 1, {limit, limit});
}
} // namespace

ReadResult Files::readAll(const QString& path, qint64 limit) {
    ReadResult result;
    QFile file;
    result.error = openRegular(path, file);
    if (!result.ok())
        return result;
    if (file.size() > limit) {
        result.error = tooLarge(limit);
        return result;
    }
    // At most one byte past the limit, whatever the size said: the file may be growing.
    result.data = file.read(std::min(limit, file.size()) + 1);
    if (file.error() != QFileDevice::NoError)
        result.error = file.errorString();
    else if (result.data.size() > limit)
        result.error = tooLarge(limit);
    if (!result.ok())
        result.data.clear();
    return result;
}

QString Files::readBlocks(const QString& path, const BlockSink& sink) {
    QFile file;
    if (QString problem = openRegular(path, file); !problem.isEmpty())
        return problem;
    const qint64 total = file.size();
    constexpr qint64 blockSize = 1 << 20;
    // The buffer is the file's size, capped at 1 MiB and never below one byte. For example, a
    // 300-byte file gets a 300-byte buffer, and an empty file still reads to its end.
    QByteArray buffer(int(std::min<qint64>(blockSize, std::max<qint64>(total, 1))),
                      Qt::Uninitialized);
    for (;;) {
        const qint64 got = file.read(buffer.data(), buffer.size());
        if (got < 0)
            return file.errorString();
        // A read of zero bytes is the end of the file and counts as success.
        if (got == 0)
            return {};
        if (QString stop = sink(QByteArrayView(buffer.constData(), got), total); !stop.isEmpty())
            return stop;
    }
}

bool Files::exists(const QString& path) {
    struct stat status {};
    // stat follows symbolic links, so a link whose target is gone counts as absent.
    return !path.isEmpty() && ::stat(file_names::toBytes(path).constData(), &status) == 0;
}

QString Files::remove(const QString& path) {
    if (path.isEmpty() || ::unlink(file_names::toBytes(path).constData()) != 0)
        return systemError(path.isEmpty() ? ENOENT : errno);
    return {};
}

VbBool Files::FileExists(const QString& path) {
    QFile file;
    return openRegular(path, file).isEmpty() ? VbTrue : VbFalse;
}
