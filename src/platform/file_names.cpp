#include "file_names.h"

#include "codepage.h"

#include <QDir>
#include <cerrno>
#include <climits>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace file_names {

namespace {
constexpr char16_t escapeBase = 0xDC00; // byte b (0x80 to 0xFF) is held as U+DC00 + b

bool isContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// The length of the well-formed UTF-8 sequence at `at`, or 0 when it is not one (overlong
// forms, surrogates and values past U+10FFFF are not, so their bytes are escaped one by one).
qsizetype sequenceLength(QByteArrayView bytes, qsizetype at) {
    const auto byte = [&](qsizetype i) { return static_cast<unsigned char>(bytes[at + i]); };
    const unsigned char lead = byte(0);
    const qsizetype left = bytes.size() - at;
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        return left >= 2 && isContinuation(byte(1)) ? 2 : 0;
    if (lead >= 0xE0 && lead <= 0xEF) {
        if (left < 3 || !isContinuation(byte(1)) || !isContinuation(byte(2)))
            return 0;
        if (lead == 0xE0 && byte(1) < 0xA0)
            return 0; // overlong
        if (lead == 0xED && byte(1) >= 0xA0)
            return 0; // a surrogate
        return 3;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        if (left < 4 || !isContinuation(byte(1)) || !isContinuation(byte(2)) ||
            !isContinuation(byte(3)))
            return 0;
        if (lead == 0xF0 && byte(1) < 0x90)
            return 0; // overlong
        if (lead == 0xF4 && byte(1) >= 0x90)
            return 0; // past U+10FFFF
        return 4;
    }
    return 0;
}

bool isEscape(char16_t unit) {
    return unit >= escapeBase + 0x80 && unit <= escapeBase + 0xFF;
}
} // namespace

QString fromBytes(QByteArrayView bytes) {
    QString name;
    name.reserve(bytes.size());
    qsizetype run = 0; // start of the well-formed bytes not yet added
    for (qsizetype at = 0; at < bytes.size();) {
        const qsizetype length = sequenceLength(bytes, at);
        if (length > 0) {
            at += length;
            continue;
        }
        name += QString::fromUtf8(bytes.sliced(run, at - run));
        name += QChar(char16_t(escapeBase + static_cast<unsigned char>(bytes[at])));
        run = ++at;
    }
    name += QString::fromUtf8(bytes.sliced(run));
    return name;
}

QByteArray toBytes(const QString& name) {
    QByteArray bytes;
    bytes.reserve(name.size());
    qsizetype run = 0;
    for (qsizetype at = 0; at < name.size(); ++at) {
        const char16_t unit = name[at].unicode();
        if (!isEscape(unit))
            continue;
        bytes += QStringView(name).sliced(run, at - run).toUtf8();
        bytes += char(unit - escapeBase);
        run = at + 1;
    }
    bytes += QStringView(name).sliced(run).toUtf8();
    return bytes;
}

QString shown(const QString& name) {
    QString text = name;
    for (QChar& c : text)
        if (isEscape(c.unicode()))
            c = QChar::ReplacementCharacter;
    return QDir::toNativeSeparators(text);
}

namespace {
QString currentFolder() {
    std::vector<char> buffer(PATH_MAX);
    // Qt's own answer is empty for a folder deeper than PATH_MAX; the system's is not.
    while (::getcwd(buffer.data(), buffer.size()) == nullptr) {
        if (errno != ERANGE)
            return {};
        buffer.resize(buffer.size() * 2);
    }
    return fromBytes(QByteArrayView(buffer.data()));
}
} // namespace

namespace {
// "file:///a/caf%E9.html" (or file://localhost/..., file:/...) -> the bytes of "/a/caf\xE9.html";
// empty for anything else. The address's escapes stand for the name's bytes, whatever they are.
QByteArray localFileAddress(QByteArrayView argument) {
    QByteArrayView rest;
    if (argument.startsWith("file:///"))
        rest = argument.sliced(7);
    else if (argument.startsWith("file://localhost/"))
        rest = argument.sliced(16);
    else if (argument.startsWith("file:/") && !argument.startsWith("file://"))
        rest = argument.sliced(5);
    else
        return {};
    for (qsizetype i = 0; i < rest.size(); ++i)
        if (rest[i] == '?' || rest[i] == '#') {
            rest = rest.first(i);
            break;
        }
    return QByteArray::fromPercentEncoding(rest.toByteArray());
}
} // namespace

QString absoluteFromArgument(QByteArrayView argument) {
    const QByteArray address = localFileAddress(argument);
    QString path = fromBytes(address.isEmpty() ? argument : QByteArrayView(address));
    if (!path.startsWith(QLatin1Char('/'))) {
        const QString folder = currentFolder();
        if (folder.isEmpty())
            return {};
        path = folder + QLatin1Char('/') + path;
    }
    return QDir::cleanPath(path);
}

QString legacyNamed(const QString& path) {
    const QByteArray bytes = toBytes(path);
    const qsizetype slash = bytes.lastIndexOf('/');
    struct stat status {};
    if (slash < 0 || ::lstat(bytes.constData(), &status) == 0)
        return {};
    const QByteArray folder = slash == 0 ? QByteArray("/") : bytes.first(slash);
    const QString wanted = path.sliced(path.lastIndexOf(QLatin1Char('/')) + 1);
    DIR* dir = ::opendir(folder.constData());
    if (!dir)
        return {};
    QByteArray found;
    int matches = 0;
    while (const dirent* entry = ::readdir(dir)) {
        const QByteArrayView name(entry->d_name);
        if (QString::fromUtf8(name).toUtf8() == name)
            continue; // Qt lists it
        if (QString::fromUtf8(codepage::fromWindows1252(name)) == wanted) {
            found = name.toByteArray();
            ++matches;
        }
    }
    ::closedir(dir);
    if (matches != 1)
        return {};
    return fromBytes(folder == "/" ? "/" + found : folder + '/' + found);
}

} // namespace file_names
