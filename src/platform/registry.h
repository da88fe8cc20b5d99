#pragma once
// The three registry calls the About box makes to find the system information program.
// On this platform the backend answers from what is installed; tests give it a table.

#include <QByteArray>
#include <QString>

namespace reg {
constexpr quint32 HKEY_LOCAL_MACHINE = 0x80000002u;
constexpr long ERROR_SUCCESS = 0;
constexpr long ERROR_FILE_NOT_FOUND = 2;
constexpr long ERROR_MORE_DATA = 234;
constexpr quint32 REG_SZ = 1;
constexpr quint32 REG_EXPAND_SZ = 2;
constexpr quint32 REG_BINARY = 3;
constexpr quint32 REG_DWORD = 4;
} // namespace reg

class Registry {
public:
    virtual ~Registry() = default;
    // Each returns a Windows error code (0 is success).
    virtual long RegOpenKeyEx(quint32 root, const QString& subKey, quint64& key) = 0;
    // Reads into a buffer of `size` bytes; on return `size` holds the value's size and `type`
    // its type. A value larger than the buffer gives ERROR_MORE_DATA.
    virtual long RegQueryValueEx(quint64 key, const QString& valueName, quint32& type,
                                 QByteArray& buffer, quint32& size) = 0;
    virtual long RegCloseKey(quint64 key) = 0;
};
