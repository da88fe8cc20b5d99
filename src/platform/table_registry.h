#pragma once
// A registry made of a fixed table of keys and values. The system information backend answers
// from one; tests fill one with the cases they need.

#include "registry.h"
#include <QList>

class TableRegistry : public Registry {
public:
    struct Value {
        QString name;
        quint32 type = reg::REG_SZ;
        QByteArray data; // the stored bytes, a string's terminating NUL included
    };
    struct Key {
        quint32 root = reg::HKEY_LOCAL_MACHINE;
        QString name;
        QList<Value> values;
    };

    // Adds a value, creating its key when needed.
    void setValue(quint32 root, const QString& key, const QString& name, quint32 type,
                  const QByteArray& data);
    // A string value as the system stores it: the text's bytes followed by NUL.
    void setString(quint32 root, const QString& key, const QString& name, const QString& text);
    // A key without values.
    void addKey(quint32 root, const QString& key);

    long RegOpenKeyEx(quint32 root, const QString& subKey, quint64& key) override;
    long RegQueryValueEx(quint64 key, const QString& valueName, quint32& type, QByteArray& buffer,
                         quint32& size) override;
    long RegCloseKey(quint64 key) override;

protected:
    QList<Key> m_keys;
};
