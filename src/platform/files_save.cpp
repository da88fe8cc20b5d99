// Saving without losing the old text or the file's identity (see Files::writeAtomic).

#include "file_identity.h"
#include "file_names.h"
#include "file_status.h"
#include "files.h"
#include <QRandomGenerator>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {
using file_status::systemError;

// Closes its descriptor when it goes.
struct Descriptor {
    int fd = -1;
    explicit Descriptor(int d = -1) : fd(d) {}
    ~Descriptor() { reset(); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int release() { return std::exchange(fd, -1); }
    void reset() {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
    }
};

QByteArray folderOf(const QByteArray& path) {
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return ".";
    return slash == 0 ? QByteArray("/") : path.first(slash);
}

QByteArray nameOf(const QByteArray& path) {
    return path.sliced(path.lastIndexOf('/') + 1);
}

// The file a path names through any symbolic links; the path itself where there is none, or
// where the links go round.
QByteArray followLinks(const QByteArray& path) {
    QByteArray at = path;
    for (int depth = 0; depth < 40; ++depth) {
        struct stat status {};
        if (::lstat(at.constData(), &status) != 0 || !S_ISLNK(status.st_mode))
            return at;
        QByteArray target(qsizetype(status.st_size > 0 ? status.st_size : 4096) + 1, '\0');
        const ssize_t size = ::readlink(at.constData(), target.data(), size_t(target.size()));
        if (size < 0 || size >= target.size())
            return at;
        target.truncate(size);
        at = target.startsWith('/') ? target : folderOf(at) + '/' + target;
    }
    return path;
}

// Makes a file of a name no other has, `stem` followed by six letters; -1 with errno set when
// it cannot be made.
int createUnique(const QByteArray& stem, mode_t mode, QByteArray& made) {
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
        QByteArray name = stem;
        for (int i = 0; i < 6; ++i)
            name += letters[QRandomGenerator::global()->bounded(int(sizeof letters) - 1)];
        const int fd =
            ::open(name.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, mode);
        if (fd >= 0 || errno != EEXIST) {
            made = name;
            return fd;
        }
    }
    errno = EEXIST;
    return -1;
}

// Where a copy of the old text goes when the file's own folder takes no new file.
QByteArray cacheFolder() {
    QByteArray base = qgetenv("XDG_CACHE_HOME");
    if (!base.startsWith('/')) {
        const QByteArray home = qgetenv("HOME");
        if (home.isEmpty())
            return {};
        base = home + "/.cache";
    }
    return base + "/html-editor";
}

bool makeFolders(const QByteArray& path) {
    if (::mkdir(path.constData(), 0700) == 0 || errno == EEXIST)
        return true;
    if (errno != ENOENT || folderOf(path) == path)
        return false;
    return makeFolders(folderOf(path)) && (::mkdir(path.constData(), 0700) == 0 || errno == EEXIST);
}

// A file's name stays in its folder after a crash only once the folder is synced.
void syncFolder(const QByteArray& folder) {
    Descriptor fd(::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.fd >= 0)
        ::fsync(fd.fd);
}

bool folderTakesNoFile(int error) {
    return error == EACCES || error == EPERM;
}

// Copies all of `from` (from its start) to `to` (from its start) and syncs `to`; the reason
// of a failure, or empty.
QString copyAll(int from, int to) {
    if (::lseek(from, 0, SEEK_SET) < 0 || ::lseek(to, 0, SEEK_SET) < 0)
        return systemError(errno);
    QByteArray buffer(1 << 20, Qt::Uninitialized);
    off_t total = 0;
    for (;;) {
        const ssize_t got = ::read(from, buffer.data(), size_t(buffer.size()));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return systemError(errno);
        if (got == 0)
            break;
        for (ssize_t done = 0; done < got;) {
            const ssize_t put = ::write(to, buffer.constData() + done, size_t(got - done));
            if (put < 0 && errno == EINTR)
                continue;
            if (put <= 0)
                return put < 0 ? systemError(errno)
                               : QStringLiteral("The file could not be written completely.");
            done += put;
        }
        total += got;
    }
    if (::ftruncate(to, total) != 0 || ::fsync(to) != 0)
        return systemError(errno);
    return {};
}

qint64 totalSize(std::initializer_list<QByteArrayView> parts) {
    qint64 total = 0;
    for (QByteArrayView part : parts)
        total += part.size();
    return total;
}
} // namespace

qint64 Files::writeBlock(int fd, const char* data, qint64 size) {
    for (;;) {
        const ssize_t written = ::write(fd, data, size_t(size));
        if (written >= 0 || errno != EINTR)
            return written;
    }
}

QString Files::writeParts(int fd, std::initializer_list<QByteArrayView> parts) {
    constexpr qint64 blockSize = 4 << 20;
    for (QByteArrayView part : parts) {
        for (qint64 done = 0; done < part.size();) {
            const qint64 size = std::min(blockSize, part.size() - done);
            // A short write is tried again for the rest, which then fails with its reason.
            const qint64 written = writeBlock(fd, part.data() + done, size);
            if (written < 0)
                return systemError(errno);
            if (written == 0)
                return QStringLiteral("The file could not be written completely.");
            done += written;
        }
    }
    return {};
}

WriteResult Files::writeAtomic(const QString& path, std::initializer_list<QByteArrayView> parts) {
    if (path.isEmpty())
        return {QStringLiteral("No file name was given.")};
    const QByteArray target = followLinks(file_names::toBytes(path));
    struct stat old {};
    if (::stat(target.constData(), &old) != 0) {
        if (errno != ENOENT)
            return {systemError(errno)};
        return writeByRename(target, nullptr, parts);
    }
    // A pipe or device of that name would be replaced by a file, a folder cannot be.
    if (QString problem = file_status::kindProblem(old.st_mode); !problem.isEmpty())
        return {problem};
    // A file the user may not write is not replaced, even where its folder would allow it.
    if (::faccessat(AT_FDCWD, target.constData(), W_OK, AT_EACCESS) != 0)
        return {systemError(errno)};
    if (old.st_nlink > 1)
        return writeInPlace(target, parts);
    return writeByRename(target, &old, parts);
}

WriteResult Files::writeByRename(const QByteArray& target, const struct stat* old,
                                 std::initializer_list<QByteArrayView> parts) {
    QByteArray temporary;
    // A new file takes the mode a program's new files take here (umask, the folder's ACL).
    Descriptor fd(createUnique(target + '.', old ? 0600 : 0666, temporary));
    if (fd.fd < 0) {
        const int error = errno;
        if (old && folderTakesNoFile(error))
            return writeInPlace(target, parts);
        return {systemError(error)};
    }
    auto fail = [&](const QString& reason) {
        fd.reset();
        ::unlink(temporary.constData());
        return WriteResult{reason};
    };
    if (old && !file_identity::copy(target, *old, fd.fd)) {
        fail(QString());
        return writeInPlace(target, parts);
    }
    if (QString problem = writeParts(fd.fd, parts); !problem.isEmpty())
        return fail(problem);
    if (::fsync(fd.fd) != 0 || ::close(fd.release()) != 0)
        return fail(systemError(errno));
    if (::rename(temporary.constData(), target.constData()) != 0)
        return fail(systemError(errno));
    syncFolder(folderOf(target));
    return {};
}

WriteResult Files::writeInPlace(const QByteArray& target,
                                std::initializer_list<QByteArrayView> parts) {
    Descriptor file(::open(target.constData(), O_RDWR | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    struct stat old {};
    if (file.fd < 0 || ::fstat(file.fd, &old) != 0)
        return {systemError(errno)};
    if (QString problem = file_status::kindProblem(old.st_mode); !problem.isEmpty())
        return {problem};
    ::fcntl(file.fd, F_SETFL, ::fcntl(file.fd, F_GETFL) & ~O_NONBLOCK);

    // First a complete, synced copy of the old text: beside the file, or in the cache folder
    // where the file's folder takes no new file. The copy may hold private text: only its
    // owner reads it.
    QByteArray copyName;
    Descriptor copy(createUnique(target + ".old-", 0600, copyName));
    if (copy.fd < 0 && folderTakesNoFile(errno)) {
        const QByteArray cache = cacheFolder();
        if (cache.isEmpty() || !makeFolders(cache))
            return {QStringLiteral("The folder takes no new file, and there is no folder to "
                                   "keep a copy of the old text in while the file is written.")};
        copy.fd = createUnique(cache + '/' + nameOf(target) + ".old-", 0600, copyName);
    }
    if (copy.fd < 0)
        return {
            QStringLiteral("No copy of the old text could be made: %1").arg(systemError(errno))};
    auto dropCopy = [&] {
        copy.reset();
        ::unlink(copyName.constData());
        syncFolder(folderOf(copyName));
    };
    if (QString problem = copyAll(file.fd, copy.fd); !problem.isEmpty()) {
        dropCopy();
        return {problem};
    }
    syncFolder(folderOf(copyName));

    // Room for the new text first, where the file system can say: a full disk then leaves the
    // file untouched.
    const qint64 total = totalSize(parts);
    if (total > old.st_size && ::fallocate(file.fd, FALLOC_FL_KEEP_SIZE, 0, total) != 0 &&
        (errno == ENOSPC || errno == EDQUOT)) {
        const int error = errno;
        dropCopy();
        return {systemError(error)};
    }
    QString problem;
    if (::lseek(file.fd, 0, SEEK_SET) < 0)
        problem = systemError(errno);
    if (problem.isEmpty())
        problem = writeParts(file.fd, parts);
    if (problem.isEmpty() && (::ftruncate(file.fd, total) != 0 || ::fsync(file.fd) != 0))
        problem = systemError(errno);
    if (problem.isEmpty()) {
        file.reset();
        dropCopy();
        return {};
    }
    // The old text goes back into the file; where it cannot, it stays in the copy.
    if (copyAll(copy.fd, file.fd).isEmpty()) {
        dropCopy();
        return {problem};
    }
    return {problem, file_names::fromBytes(copyName)};
}
