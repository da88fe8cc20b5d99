/*
 * Scripting.Dictionary keeps its entries in a vector in insertion order and finds them through a
 * separate open-addressed table of slots that point into it. Each operation turns the script value
 * into a Key with hashKey, hashes it with hashOf and probes with find. New entries go through
 * append and index. Removal marks the entry dead and its slot Removed, and compact with
 * rebuildIndex squeezes out dead entries once they outnumber the live ones. Old keys and items are
 * held in locals until the structure is consistent again, because releasing an object can run
 * script that uses the dictionary.
 */
#include "dictionary.h"

#include "builtin_object.h"
#include "values.h"

#include <cstring>

namespace vbs {

namespace {

// The script error raised by Remove, by Key, and by entryFor when it may not create, for a key the
// dictionary lacks.
constexpr int kElementNotFound = 32811;

[[noreturn]] void elementNotFound() {
    throw ScriptException(kElementNotFound, QStringLiteral("Element not found"));
}

} // namespace

Dictionary::Key Dictionary::hashKey(const Value& key) const {
    Key result;
    switch (key.type()) {
    case Type::String:
        result.kind = 's';
        if (m_textCompare) {
            result.folded = key.stringValue().toCaseFolded();
            result.text = result.folded;
        } else {
            result.text = key.stringValue();
        }
        return result;
    case Type::Empty:
        result.kind = 'e';
        return result;
    case Type::Null:
        result.kind = 'n';
        return result;
    case Type::Object:
        result.kind = 'o';
        result.bits = quint64(quintptr(key.object()));
        return result;
    case Type::Array:
    case Type::Error:
        raise(err::TypeMismatch);
    default: {
        double d = toDouble(key);
        if (d == 0)
            d = 0; // -0 and 0 are one key
        result.kind = 'd';
        // The double's 64 bits are copied as they are, and equality and hashing work on those
        // bits; this is why -0 has to become 0 first.
        std::memcpy(&result.bits, &d, sizeof result.bits);
        return result;
    }
    }
}

namespace {

// Keeps 32 bits of qHash, the width each Slot stores; find compares these stored hashes before it
// compares keys.
quint32 hashOf(const Dictionary::Key& key) {
    return quint32(qHash(key));
}

} // namespace

// A stored key against a looked-up one: text in binary compare mode is compared as it is,
// anything else through its Key.
bool Dictionary::matches(const Value& stored, const Key& key) const {
    // In binary mode this skips building a second Key for the stored value: only a stored string
    // with the same characters can match, so a numeric or object key never equals a string key.
    if (key.kind == 's' && !m_textCompare)
        return stored.isString() && QStringView(stored.stringValue()) == key.text;
    // Text mode and non-string keys rebuild the stored key's Key, which folds the stored string
    // again on each comparison.
    return hashKey(stored) == key;
}

// Probes from the hash's home slot onward. Removed slots are stepped over so the keys further
// along the chain stay reachable, and a Free slot ends the search as absent.
qsizetype Dictionary::find(const Key& key, quint32 hash) const {
    if (m_slots.empty())
        return -1;
    // The slot count is a power of two, so the mask wraps the probe; with 16 slots, hash 0x25
    // starts at slot 5, and after slot 15 the probe goes on at 0.
    const size_t mask = m_slots.size() - 1;
    // Ends: at most three quarters of the slots are used.
    for (size_t i = hash & mask;; i = (i + 1) & mask) {
        const Slot& s = m_slots[i];
        if (s.entry == Free)
            return -1;
        if (s.entry >= 0 && s.hash == hash && matches(m_entries[size_t(s.entry)].key, key))
            return qsizetype(i);
    }
}

// The entry is in m_entries with its hash: either it gets a slot, or the index is rebuilt
// (larger, without removed slots), which gives it one.
void Dictionary::index(qint32 entry) {
    // Used slots include Removed ones, because those still lengthen probes. With 16 slots, 12 may
    // be used; the 13th triggers a rebuild, which also drops the Removed slots.
    if ((m_usedSlots + 1) * 4 > qsizetype(m_slots.size()) * 3) {
        rebuildIndex();
        return;
    }
    const quint32 hash = m_entries[size_t(entry)].hash;
    const size_t mask = m_slots.size() - 1;
    for (size_t i = hash & mask;; i = (i + 1) & mask) {
        Slot& s = m_slots[i];
        // A Free slot becomes used, so the count grows. A Removed slot is reused without growing
        // it, since it was already counted. A live slot is skipped.
        if (s.entry == Free)
            ++m_usedSlots;
        else if (s.entry != Removed)
            continue;
        s = {hash, entry};
        return;
    }
}

void Dictionary::rebuildIndex() {
    qsizetype live = 0;
    for (const Entry& e : m_entries)
        live += e.alive ? 1 : 0;
    // The new size is at least 16 and at least twice the live count, so right after a rebuild at
    // most half the slots are used; for 20 live entries the size goes 16, 32, 64.
    size_t size = 16;
    while (size < size_t(live) * 2)
        size *= 2;
    // Every slot starts Free and no Removed slot is carried over, so probes become short again.
    std::vector<Slot> table(size, Slot{0, Free});
    const size_t mask = size - 1;
    for (size_t k = 0; k < m_entries.size(); ++k) {
        const Entry& e = m_entries[k];
        if (!e.alive)
            continue;
        size_t i = e.hash & mask;
        while (table[i].entry != Free)
            i = (i + 1) & mask;
        table[i] = {e.hash, qint32(k)};
    }
    m_slots.swap(table);
    m_usedSlots = live;
}

// The entry must be in m_entries before index runs, because index may call rebuildIndex, which
// reads hashes from m_entries.
Dictionary::Entry& Dictionary::append(const Value& key, const Value& item, quint32 hash) {
    m_entries.push_back({key, item, hash, true});
    try {
        index(qint32(m_entries.size() - 1));
    } catch (...) {
        m_entries.pop_back();
        throw;
    }
    ++m_count;
    return m_entries.back();
}

bool Dictionary::exists(const Value& key) const {
    const Key k = hashKey(key);
    return find(k, hashOf(k)) >= 0;
}

// Serves both reading and assigning Item. A found key returns its entry; an absent one either
// raises 32811 or is appended with an Empty item, so reading Item for a new key adds it.
Dictionary::Entry& Dictionary::entryFor(const Value& key, bool create) {
    const Key k = hashKey(key);
    const quint32 hash = hashOf(k);
    const qsizetype slot = find(k, hash);
    if (slot >= 0)
        return m_entries[size_t(m_slots[size_t(slot)].entry)];
    if (!create)
        elementNotFound();
    return append(key, Value(), hash);
}

void Dictionary::add(const Value& key, const Value& item) {
    const Key k = hashKey(key);
    const quint32 hash = hashOf(k);
    // Add refuses a key that is already there, including one equal only after folding or by
    // numeric value, such as 1 and 1.0.
    if (find(k, hash) >= 0)
        raise(err::KeyAlreadyExists);
    append(key, item, hash);
}

Value Dictionary::item(const Value& key) {
    return entryFor(key, true).item;
}

void Dictionary::setItem(const Value& key, const Value& item) {
    // The old item goes last: its Class_Terminate may use this dictionary.
    Value old = std::exchange(entryFor(key, true).item, item);
}

void Dictionary::remove(const Value& key) {
    const Key k = hashKey(key);
    const qsizetype slot = find(k, hashOf(k));
    if (slot < 0)
        elementNotFound();
    Slot& s = m_slots[size_t(slot)];
    Entry& e = m_entries[size_t(s.entry)];
    // Key and item go last, when the dictionary is whole again: a Class_Terminate they run
    // may use it.
    Value oldKey = std::move(e.key);
    Value oldItem = std::move(e.item);
    // The dead entry stays in m_entries so the indices held by other slots stay right. Its slot
    // becomes Removed rather than Free, so probes for keys further along the chain don't stop
    // there.
    e.alive = false;
    s.entry = Removed;
    --m_count;
    // Compaction waits until there are more than 32 entries and fewer than half of them are live:
    // 40 entries with 19 live compact, 40 with 20 do not.
    if (m_entries.size() > 32 && std::size_t(m_count) * 2 < m_entries.size())
        compact();
}

// Moves the live entries, in order, into a new vector. Their positions change, so the slots are
// rebuilt to point at the new indices.
void Dictionary::compact() {
    std::vector<Entry> live;
    live.reserve(std::size_t(m_count));
    for (Entry& e : m_entries) {
        if (e.alive)
            live.push_back(std::move(e));
    }
    m_entries.swap(live);
    rebuildIndex();
}

void Dictionary::removeAll() {
    // Items may be objects whose Class_Terminate looks at this dictionary: empty it first.
    std::vector<Entry> old;
    old.swap(m_entries);
    // With no slots, find answers -1, and the next index call rebuilds, since any count exceeds
    // three quarters of zero slots.
    m_slots.clear();
    m_usedSlots = 0;
    m_count = 0;
}

// Keys and items come out in insertion order, removed entries skipped, as a new array; compaction
// keeps that order.
Value Dictionary::keys() const {
    std::vector<Value> out;
    out.reserve(std::size_t(m_count));
    for (const Entry& e : m_entries) {
        if (e.alive)
            out.push_back(e.key);
    }
    return Value::fromArray(Array::fromValues(std::move(out)));
}

Value Dictionary::items() const {
    std::vector<Value> out;
    out.reserve(std::size_t(m_count));
    for (const Entry& e : m_entries) {
        if (e.alive)
            out.push_back(e.item);
    }
    return Value::fromArray(Array::fromValues(std::move(out)));
}

// Changing the mode changes which keys are equal, so it is allowed only on an empty dictionary. 1
// and 2 select text compare, 0 and any value above 2 binary, and a negative value raises.
void Dictionary::setCompareMode(int mode) {
    if (m_count > 0 || mode < 0)
        raise(err::InvalidProcedureCall);
    m_textCompare = mode == 1 || mode == 2;
}

// The entry stays where it is in m_entries, so the key keeps its place in Keys; only its slot
// moves.
void Dictionary::renameKey(const Value& oldKey, const Value& newKey) {
    const Key oldK = hashKey(oldKey);
    const qsizetype slot = find(oldK, hashOf(oldK));
    if (slot < 0)
        elementNotFound();
    const Key newK = hashKey(newKey);
    const quint32 newHash = hashOf(newK);
    // A new key equal to the old one, such as one differing only in case in text mode, is no clash
    // with itself; it just replaces the stored spelling.
    if (!(newK == oldK) && find(newK, newHash) >= 0)
        raise(err::KeyAlreadyExists);
    const qint32 at = m_slots[size_t(slot)].entry;
    // The old slot is marked Removed before index runs, so index can reuse it, or rebuildIndex
    // finds the entry under its new hash.
    m_slots[size_t(slot)].entry = Removed;
    Entry& e = m_entries[size_t(at)];
    Value old = std::exchange(e.key, newKey); // goes last, as in remove()
    e.hash = newHash;
    index(at);
}

// For Each over a dictionary yields its keys in insertion order.
void Dictionary::enumerate(std::vector<Value>& items) {
    for (const Entry& e : m_entries) {
        if (e.alive)
            items.push_back(e.key);
    }
}

Value Dictionary::invoke(const QString& name, InvokeKind kind, Args args) {
    const bool assign = kind == InvokeKind::PropertyLet || kind == InvokeKind::PropertySet;
    // An empty name is the default member, so d(k) reads Item and d(k) = v assigns it; an
    // assignment gets the key and the value as its two arguments.
    if (name.isEmpty() || isName(name, QLatin1StringView("Item"))) {
        if (assign) {
            checkArgCount(args, 2, 2);
            setItem(*args[0], *args[1]);
            return Value();
        }
        checkArgCount(args, 1, 1);
        return item(*args[0]);
    }
    if (isName(name, QLatin1StringView("Add"))) {
        checkArgCount(args, 2, 2);
        add(*args[0], *args[1]);
        return Value();
    }
    if (isName(name, QLatin1StringView("Exists"))) {
        checkArgCount(args, 1, 1);
        return Value::fromBool(exists(*args[0]));
    }
    if (isName(name, QLatin1StringView("Count"))) {
        checkReadOnly(kind);
        checkArgCount(args, 0, 0);
        return Value::fromLong(m_count);
    }
    if (isName(name, QLatin1StringView("Keys"))) {
        checkArgCount(args, 0, 0);
        return keys();
    }
    if (isName(name, QLatin1StringView("Items"))) {
        checkArgCount(args, 0, 0);
        return items();
    }
    if (isName(name, QLatin1StringView("Remove"))) {
        checkArgCount(args, 1, 1);
        remove(*args[0]);
        return Value();
    }
    if (isName(name, QLatin1StringView("RemoveAll"))) {
        checkArgCount(args, 0, 0);
        removeAll();
        return Value();
    }
    if (isName(name, QLatin1StringView("CompareMode"))) {
        if (assign) {
            checkArgCount(args, 1, 1);
            setCompareMode(toLong(*args[0]));
            return Value();
        }
        checkArgCount(args, 0, 0);
        return Value::fromLong(m_textCompare ? 1 : 0);
    }
    // Key works only as an assignment target, d.Key(old) = new; reading it raises a
    // wrong-argument-count error.
    if (isName(name, QLatin1StringView("Key"))) {
        if (!assign)
            raise(err::WrongArgumentCount);
        checkArgCount(args, 2, 2);
        renameKey(*args[0], *args[1]);
        return Value();
    }
    return Object::invoke(name, kind, args);
}

} // namespace vbs
