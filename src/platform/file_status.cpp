/*
 * Turns an errno value into the system's text through strerror, decoded from the local 8-bit
 * encoding. It also says why a stat mode is not a regular file, testing folder, pipe, device and
 * socket in turn.
 */
#include "file_status.h"

#include <cstring>
#include <sys/stat.h>

namespace file_status {

QString systemError(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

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

} // namespace file_status
