#pragma once
// A registry for tests: a table of keys and values, and a record of every call made on it.

#include "platform/table_registry.h"
#include <QStringList>

class ScriptedRegistry : public TableRegistry {
public:
    QStringList calls;      // "open <key>", "query <value>", "close <handle>", in order
    QList<quint64> open;    // handles opened and not yet closed
    bool failClose = false; // RegCloseKey reports an error
    // Every value reports this size and no data (a value that holds nothing).
    bool zeroSize = false;

    long RegOpenKeyEx(quint32 root, const QString& subKey, quint64& key) override;
    long RegQueryValueEx(quint64 key, const QString& valueName, quint32& type, QByteArray& buffer,
                         quint32& size) override;
    long RegCloseKey(quint64 key) override;
};
