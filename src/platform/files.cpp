#include "files.h"

#include "text_limits.h"
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
QString systemError(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// Why a path that exists is not one the program reads or writes; empty for a regular file.
QString kindProblem(mode_t mode) {
    if (S_ISREG(mode))
        return QString();
    if (S_ISDIR(mode))
        return QStringLiteral("It is a folder, not a regular file.");
    if (S_ISFIFO(mode))
        return QStringLiteral("It is a pipe, not a regular file.");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QStringLiteral("It is a device, not a regular file.");
    if (S_ISSOCK(mode))
        return QStringLiteral("It is a socket, not a regular file.");
    return QStringLiteral("It is not a regular file.");
}

// Opens a regular file for reading. A pipe, device or folder is refused from its status
// alone, before any open; the open itself does not wait (a pipe put there in between is
// refused too, from the opened file's status).
QString openRegular(const QString& path, QFile& file) {
    const QByteArray name = QFile::encodeName(path);
    struct stat status {};
    if (path.isEmpty() || ::stat(name.constData(), &status) != 0)
        return systemError(path.isEmpty() ? ENOENT : errno);
    if (QString problem = kindProblem(status.st_mode); !problem.isEmpty())
        return problem;
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return systemError(errno);
    QString problem;
    if (::fstat(fd, &status) != 0)
        problem = systemError(errno);
    else
        problem = kindProblem(status.st_mode);
    if (problem.isEmpty() && ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0)
        problem = systemError(errno);
    if (problem.isEmpty() && !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        problem = file.errorString();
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
    QByteArray buffer(int(std::min<qint64>(blockSize, std::max<qint64>(total, 1))),
                      Qt::Uninitialized);
    for (;;) {
        const qint64 got = file.read(buffer.data(), buffer.size());
        if (got < 0)
            return file.errorString();
        if (got == 0)
            return {};
        if (QString stop = sink(QByteArrayView(buffer.constData(), got), total); !stop.isEmpty())
            return stop;
    }
}

bool Files::exists(const QString& path) {
    return !path.isEmpty() && QFileInfo::exists(path);
}

qint64 Files::writeBlock(QIODevice& device, const char* data, qint64 size) {
    return device.write(data, size);
}

QString Files::writeAtomic(const QString& path, std::initializer_list<QByteArrayView> parts) {
    if (path.isEmpty())
        return QStringLiteral("No file name was given.");
    // A pipe or device of that name would be replaced by a file, a folder cannot be.
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) == 0)
        if (QString problem = kindProblem(status.st_mode); !problem.isEmpty())
            return problem;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    auto fail = [&file](QString reason) {
        if (reason.isEmpty() || file.error() == QFileDevice::NoError)
            reason = QStringLiteral("The file could not be written completely.");
        file.cancelWriting();
        return reason;
    };
    constexpr qint64 blockSize = 4 << 20;
    for (QByteArrayView part : parts) {
        for (qint64 done = 0; done < part.size();) {
            const qint64 size = std::min(blockSize, part.size() - done);
            // A short write is tried again for the rest, which then fails with its reason.
            const qint64 written = writeBlock(file, part.data() + done, size);
            if (written <= 0)
                return fail(file.errorString());
            done += written;
        }
    }
    // Qt keeps the end of a write in a buffer, and commit() renames even when writing that
    // buffer out fails (a full disk): everything must be on disk, without error, first.
    if (!file.flush() || file.error() != QFileDevice::NoError)
        return fail(file.errorString());
    if (::fsync(file.handle()) != 0) {
        const int error = errno;
        file.cancelWriting();
        return systemError(error);
    }
    if (!file.commit())
        return file.errorString();
    return {};
}

QString Files::remove(const QString& path) {
    QFile file(path);
    if (!file.remove())
        return file.errorString();
    return {};
}

VbBool Files::FileExists(const QString& path) {
    QFile file;
    return openRegular(path, file).isEmpty() ? VbTrue : VbFalse;
}
