#pragma once
// Scripting.Dictionary: keys in insertion order, Item as the default member.

#include "values.h"

#include <QString>
#include <vector>

namespace vbs {

class Dictionary : public Object {
public:
    QString typeName() const override { return QStringLiteral("Dictionary"); }
    Value invoke(const QString& name, InvokeKind kind, Args args) override;
    void enumerate(std::vector<Value>& items) override;

    int count() const { return m_count; }
    bool exists(const Value& key) const;
    void add(const Value& key, const Value& item); // 457 when the key is there
    Value item(const Value& key);                  // adds Empty for a new key, as Item does
    void setItem(const Value& key, const Value& item);
    void remove(const Value& key); // 32811 when the key is not there
    void removeAll();
    Value keys() const;
    Value items() const;
    bool textCompare() const { return m_textCompare; }
    void setCompareMode(int mode); // 5 once the dictionary holds something
    void renameKey(const Value& oldKey, const Value& newKey);

    // What makes two keys one: numbers by value whatever their subtype, text by its
    // characters (case-folded in text compare mode), objects by identity.
    // `text` shows the key's own characters (no copy), or in text compare mode `folded`.
    struct Key {
        quint8 kind = 0;
        quint64 bits = 0;
        QStringView text;
        QString folded;
        bool operator==(const Key& other) const {
            return kind == other.kind && bits == other.bits && text == other.text;
        }
    };

private:
    struct Entry {
        Value key;
        Value item;
        quint32 hash; // of hashKey(key)
        bool alive;
    };
    // The index: open addressing over m_entries with linear probing, a power of two of slots,
    // at most three quarters of them used (removed ones included): a larger index costs more
    // in cache misses than a probe a little longer along the same line. A slot keeps its
    // key's hash, so a probe compares keys only when the hashes agree.
    struct Slot {
        quint32 hash;
        qint32 entry; // index in m_entries, or Free, or Removed
    };
    static constexpr qint32 Free = -1;
    static constexpr qint32 Removed = -2;

    Key hashKey(const Value& key) const;
    bool matches(const Value& stored, const Key& key) const;
    qsizetype find(const Key& key, quint32 hash) const; // the slot, or -1
    Entry& entryFor(const Value& key, bool create);
    Entry& append(const Value& key, const Value& item, quint32 hash);
    void index(qint32 entry); // an entry not in the index yet
    void rebuildIndex();
    void compact();

    std::vector<Entry> m_entries;
    std::vector<Slot> m_slots;
    qsizetype m_usedSlots = 0;
    int m_count = 0;
    bool m_textCompare = false;
};

// FNV-1a over the text, then mixed: keys are short, and Qt's general string hash costs more
// than the whole look-up otherwise would.
inline size_t qHash(const Dictionary::Key& key, size_t seed = 0) {
    quint64 h = 0xcbf29ce484222325ULL ^ seed ^ (quint64(key.kind) << 56) ^ key.bits;
    for (QChar c : key.text)
        h = (h ^ c.unicode()) * 0x100000001b3ULL;
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdULL;
    h ^= h >> 33;
    return size_t(h);
}

} // namespace vbs
