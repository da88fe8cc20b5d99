#include "sysinfo.h"

namespace sysinfo {

namespace {
constexpr quint32 bufferSize = 1024;
constexpr int invalidProcedureCall = 5;

// Closes the key on every way out, a raised error included.
class KeyCloser {
public:
    KeyCloser(Registry& registry, const quint64& key) : m_registry(registry), m_key(key) {}
    ~KeyCloser() { m_registry.RegCloseKey(m_key); }
    KeyCloser(const KeyCloser&) = delete;
    KeyCloser& operator=(const KeyCloser&) = delete;

private:
    Registry& m_registry;
    const quint64& m_key;
};

// The data bytes, last to first, read as one hexadecimal number.
QString numberText(const QByteArray& data) {
    quint64 number = 0;
    for (qsizetype i = data.size() - 1; i >= 0; --i)
        number = (number << 8) | quint8(data[i]);
    return QString::number(number);
}
} // namespace

VbBool GetKeyValue(Registry& registry, quint32 root, const QString& keyName,
                   const QString& valueName, QString& value) {
    quint64 key = 0;
    const KeyCloser closer(registry, key);
    if (registry.RegOpenKeyEx(root, keyName, key) != reg::ERROR_SUCCESS) {
        value.clear();
        return VbFalse;
    }
    QByteArray buffer(bufferSize, '\0');
    quint32 size = bufferSize;
    quint32 type = 0;
    if (registry.RegQueryValueEx(key, valueName, type, buffer, size) != reg::ERROR_SUCCESS) {
        value.clear();
        return VbFalse;
    }
    // A value with no data has no last character to look at.
    if (size == 0 || size > bufferSize)
        throw RuntimeError{invalidProcedureCall};
    QByteArray data = buffer.left(size);
    if (data.at(size - 1) == '\0')
        data.chop(1);
    switch (type) {
    case reg::REG_SZ:
        value = QString::fromUtf8(data);
        break;
    case reg::REG_DWORD:
        value = numberText(data);
        break;
    default:
        break;
    }
    return VbTrue;
}

void StartSysInfo(const Services& services) {
    const quint32 root = reg::HKEY_LOCAL_MACHINE;
    try {
        QString path;
        if (GetKeyValue(services.registry, root,
                        QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO"),
                        QStringLiteral("PATH"), path) != VbTrue) {
            QString folder;
            if (GetKeyValue(services.registry, root,
                            QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location"),
                            QStringLiteral("MSINFO"), folder) != VbTrue)
                throw RuntimeError{0};
            path = folder + QLatin1Char('/') + programName;
            if (services.files.FileExists(path) != VbTrue)
                throw RuntimeError{0};
        }
        if (services.shell.startProgram(path) != 0)
            throw RuntimeError{53};
        return;
    } catch (const RuntimeError&) {
    }
    services.messages.show(unavailable, msgbox::OkOnly, services.title);
}

} // namespace sysinfo
