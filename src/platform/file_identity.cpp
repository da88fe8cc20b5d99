/*
 * Copies a file's owner, group, permission bits and extended attributes onto an open descriptor,
 * then checks that they took. copy sets owner and group first, then the mode, then calls
 * copyAttributes. copyAttributes lists both files' attribute names through listNames, by path for
 * the source and by descriptor for the target. It removes target attributes the source lacks and
 * sets each source value fetched by valueOf. A final fstat confirms that owner, group and the
 * 07777 bits came out equal.
 */
#include "file_identity.h"

#include <QList>
#include <cerrno>
#include <sys/xattr.h>
#include <unistd.h>

namespace file_identity {

namespace {
// The names of a file's extended attributes; nullopt-like false when they cannot be listed
// (a file system without them has none).
bool listNames(ssize_t (*list)(char*, size_t, const void*), const void* file,
               QList<QByteArray>& names) {
    QByteArray buffer;
    for (;;) {
        // The size is asked for first. If the list grows before the second call, that call fails
        // with ERANGE and the loop asks again.
        const ssize_t size = list(nullptr, 0, file);
        if (size < 0)
            return errno == ENOTSUP;
        buffer.resize(size);
        const ssize_t got = list(buffer.data(), size_t(buffer.size()), file);
        if (got >= 0) {
            buffer.resize(got);
            break;
        }
        if (errno != ERANGE)
            return false;
    }
    // Each name ends with a zero byte, so the split leaves an empty last piece, which is skipped.
    for (const QByteArray& name : buffer.split('\0'))
        if (!name.isEmpty())
            names << name;
    return true;
}

ssize_t listOfPath(char* buffer, size_t size, const void* path) {
    return ::listxattr(static_cast<const char*>(path), buffer, size);
}

ssize_t listOfFd(char* buffer, size_t size, const void* fd) {
    return ::flistxattr(*static_cast<const int*>(fd), buffer, size);
}

bool valueOf(const QByteArray& path, const QByteArray& name, QByteArray& value) {
    for (;;) {
        const ssize_t size = ::getxattr(path.constData(), name.constData(), nullptr, 0);
        if (size < 0)
            return false;
        value.resize(size);
        const ssize_t got =
            ::getxattr(path.constData(), name.constData(), value.data(), size_t(value.size()));
        if (got >= 0) {
            value.resize(got);
            return true;
        }
        if (errno != ERANGE)
            return false;
    }
}

bool copyAttributes(const QByteArray& from, int to) {
    QList<QByteArray> wanted;
    QList<QByteArray> present;
    if (!listNames(listOfPath, from.constData(), wanted) || !listNames(listOfFd, &to, present))
        return false;
    // Removing comes before setting, so an attribute the source lacks, such as an inherited ACL,
    // does not stay on the target.
    for (const QByteArray& name : present)
        if (!wanted.contains(name) && ::fremovexattr(to, name.constData()) != 0)
            return false;
    for (const QByteArray& name : wanted) {
        QByteArray value;
        if (!valueOf(from, name, value) ||
            ::fsetxattr(to, name.constData(), value.constData(), size_t(value.size()), 0) != 0)
            return false;
    }
    return true;
}
} // namespace

bool copy(const QByteArray& from, const struct stat& old, int to) {
    struct stat now {};
    if (::fstat(to, &now) != 0)
        return false;
    // The owner is changed only when owner or group differ, so no privilege is needed when they
    // already match.
    if ((now.st_uid != old.st_uid || now.st_gid != old.st_gid) &&
        ::fchown(to, old.st_uid, old.st_gid) != 0)
        return false;
    // After the owner: a change of owner takes the set-user-ID and set-group-ID bits off.
    if (::fchmod(to, old.st_mode & 07777) != 0)
        return false;
    if (!copyAttributes(from, to))
        return false;
    // The system may drop a bit without a word (set-group-ID for a group not one's own).
    if (::fstat(to, &now) != 0)
        return false;
    // The 07777 mask compares permission, set-ID and sticky bits and ignores the file type bits.
    return now.st_uid == old.st_uid && now.st_gid == old.st_gid &&
           (now.st_mode & 07777) == (old.st_mode & 07777);
}

} // namespace file_identity
