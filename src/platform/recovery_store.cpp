#include "recovery_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace recovery_store {

namespace {
const QString suffix = QStringLiteral(".recovery");

QString systemError(const char* step, int error) {
    return QStringLiteral("%1: %2").arg(QLatin1String(step),
                                        QString::fromLocal8Bit(std::strerror(error)));
}

// mkdir -p, each new folder for the user alone.
bool makeFolders(const QByteArray& folder) {
    for (qsizetype at = 1; at <= folder.size(); ++at) {
        if (at < folder.size() && folder[at] != '/')
            continue;
        const QByteArray part = folder.left(at);
        if (::mkdir(part.constData(), 0700) != 0 && errno != EEXIST)
            return false;
    }
    return true;
}

bool writeAll(int fd, QByteArrayView bytes) {
    const char* data = bytes.data();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, size_t(left));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += written;
        left -= written;
    }
    return true;
}
} // namespace

QString folder(const std::function<QString(const char*)>& environment) {
    QString state = environment("XDG_STATE_HOME");
    if (!QDir::isAbsolutePath(state))
        state = environment("HOME") + QStringLiteral("/.local/state");
    return QDir::cleanPath(state + QStringLiteral("/html-editor"));
}

QString folder() {
    return folder([](const char* name) { return qEnvironmentVariable(name); });
}

QString copyName(const QDateTime& when, qint64 pid) {
    return when.toUTC().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz")) +
           QStringLiteral("-%1").arg(pid) + suffix;
}

QStringList copies(const QString& folder) {
    const QDir dir(folder);
    QStringList paths;
    for (const QString& name :
         dir.entryList({QLatin1Char('*') + suffix}, QDir::Files | QDir::Hidden, QDir::Name))
        paths << dir.absoluteFilePath(name);
    return paths;
}

QDateTime keptAt(const QString& path) {
    return QFileInfo(path).lastModified();
}

QString writeAtomically(const QByteArray& path, QByteArrayView bytes) {
    const qsizetype slash = path.lastIndexOf('/');
    const QByteArray folderPath = slash > 0 ? path.left(slash) : QByteArray("/");
    if (!makeFolders(folderPath))
        return systemError("making the folder", errno);
    const QByteArray temporary = path + ".part";
    const int fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        return systemError("creating the file", errno);
    if (!writeAll(fd, bytes) || ::fsync(fd) != 0) {
        const int error = errno;
        ::close(fd);
        ::unlink(temporary.constData());
        return systemError("writing the file", error);
    }
    if (::close(fd) != 0 || ::rename(temporary.constData(), path.constData()) != 0) {
        const int error = errno;
        ::unlink(temporary.constData());
        return systemError("writing the file", error);
    }
    // The rename itself reaches the disk with the folder.
    const int folderFd = ::open(folderPath.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd >= 0) {
        ::fsync(folderFd);
        ::close(folderFd);
    }
    return QString();
}

void remove(const QByteArray& path) {
    ::unlink(path.constData());
}

} // namespace recovery_store
