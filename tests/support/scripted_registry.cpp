#include "scripted_registry.h"

long ScriptedRegistry::RegOpenKeyEx(quint32 root, const QString& subKey, quint64& key) {
    calls << QStringLiteral("open ") + subKey;
    const long rc = TableRegistry::RegOpenKeyEx(root, subKey, key);
    if (rc == reg::ERROR_SUCCESS)
        open << key;
    return rc;
}

long ScriptedRegistry::RegQueryValueEx(quint64 key, const QString& valueName, quint32& type,
                                       QByteArray& buffer, quint32& size) {
    calls << QStringLiteral("query ") + valueName;
    const long rc = TableRegistry::RegQueryValueEx(key, valueName, type, buffer, size);
    if (rc == reg::ERROR_SUCCESS && zeroSize)
        size = 0;
    return rc;
}

long ScriptedRegistry::RegCloseKey(quint64 key) {
    calls << QStringLiteral("close %1").arg(key);
    open.removeOne(key);
    const long rc = TableRegistry::RegCloseKey(key);
    return failClose ? 6 : rc;
}
