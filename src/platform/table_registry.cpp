#include "table_registry.h"

#include <cstring>

namespace {
constexpr long ERROR_INVALID_HANDLE = 6;
} // namespace

void TableRegistry::addKey(quint32 root, const QString& key) {
    for (const Key& k : m_keys) {
        if (k.root == root && k.name.compare(key, Qt::CaseInsensitive) == 0)
            return;
    }
    m_keys << Key{root, key, {}};
}

void TableRegistry::setValue(quint32 root, const QString& key, const QString& name, quint32 type,
                             const QByteArray& data) {
    addKey(root, key);
    for (Key& k : m_keys) {
        if (k.root != root || k.name.compare(key, Qt::CaseInsensitive) != 0)
            continue;
        for (Value& v : k.values) {
            if (v.name.compare(name, Qt::CaseInsensitive) == 0) {
                v.type = type;
                v.data = data;
                return;
            }
        }
        k.values << Value{name, type, data};
        return;
    }
}

void TableRegistry::setString(quint32 root, const QString& key, const QString& name,
                              const QString& text) {
    QByteArray data = text.toUtf8();
    data.append('\0');
    setValue(root, key, name, reg::REG_SZ, data);
}

// Key and value names compare without regard to case, as the system's registry does. A handle
// is the key's place in the table plus one, so 0 never names a key.
long TableRegistry::RegOpenKeyEx(quint32 root, const QString& subKey, quint64& key) {
    for (qsizetype i = 0; i < m_keys.size(); ++i) {
        if (m_keys[i].root == root && m_keys[i].name.compare(subKey, Qt::CaseInsensitive) == 0) {
            key = quint64(i) + 1;
            return reg::ERROR_SUCCESS;
        }
    }
    return reg::ERROR_FILE_NOT_FOUND;
}

long TableRegistry::RegQueryValueEx(quint64 key, const QString& valueName, quint32& type,
                                    QByteArray& buffer, quint32& size) {
    if (key == 0 || key > quint64(m_keys.size()))
        return ERROR_INVALID_HANDLE;
    for (const Value& v : m_keys[qsizetype(key - 1)].values) {
        if (v.name.compare(valueName, Qt::CaseInsensitive) != 0)
            continue;
        const auto needed = quint32(v.data.size());
        type = v.type;
        if (needed > size || needed > quint32(buffer.size())) {
            size = needed;
            return reg::ERROR_MORE_DATA;
        }
        if (needed > 0)
            std::memcpy(buffer.data(), v.data.constData(), needed);
        size = needed;
        return reg::ERROR_SUCCESS;
    }
    return reg::ERROR_FILE_NOT_FOUND;
}

long TableRegistry::RegCloseKey(quint64 key) {
    if (key == 0 || key > quint64(m_keys.size()))
        return ERROR_INVALID_HANDLE;
    return reg::ERROR_SUCCESS;
}
