#include "dictionary.h"

#include "builtin_object.h"
#include "convert.h"
#include "errors.h"

#include <cstring>

namespace vbs {

namespace {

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
        result.text = m_textCompare ? key.stringValue().toCaseFolded() : key.stringValue();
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
        std::memcpy(&result.bits, &d, sizeof result.bits);
        return result;
    }
    }
}

bool Dictionary::exists(const Value& key) const {
    return m_index.contains(hashKey(key));
}

Dictionary::Entry& Dictionary::entryFor(const Value& key, bool create) {
    const Key h = hashKey(key);
    auto it = m_index.constFind(h);
    if (it != m_index.constEnd())
        return m_entries[std::size_t(it.value())];
    if (!create)
        elementNotFound();
    m_index.insert(h, qsizetype(m_entries.size()));
    m_entries.push_back({key, Value(), true});
    ++m_count;
    return m_entries.back();
}

void Dictionary::add(const Value& key, const Value& item) {
    // One look-up: the slot is made, and a key that was there leaves the size as it was.
    const qsizetype before = m_index.size();
    qsizetype& slot = m_index[hashKey(key)];
    if (m_index.size() == before)
        raise(err::KeyAlreadyExists);
    slot = qsizetype(m_entries.size());
    try {
        m_entries.push_back({key, item, true});
    } catch (...) {
        m_index.remove(hashKey(key));
        throw;
    }
    ++m_count;
}

Value Dictionary::item(const Value& key) {
    return entryFor(key, true).item;
}

void Dictionary::setItem(const Value& key, const Value& item) {
    entryFor(key, true).item = item;
}

void Dictionary::remove(const Value& key) {
    const Key h = hashKey(key);
    auto it = m_index.find(h);
    if (it == m_index.end())
        elementNotFound();
    Entry& e = m_entries[std::size_t(it.value())];
    e.alive = false;
    e.key = Value();
    e.item = Value();
    m_index.erase(it);
    --m_count;
    if (m_entries.size() > 32 && std::size_t(m_count) * 2 < m_entries.size())
        compact();
}

void Dictionary::compact() {
    std::vector<Entry> live;
    live.reserve(std::size_t(m_count));
    m_index.clear();
    for (Entry& e : m_entries) {
        if (!e.alive)
            continue;
        m_index.insert(hashKey(e.key), qsizetype(live.size()));
        live.push_back(std::move(e));
    }
    m_entries.swap(live);
}

void Dictionary::removeAll() {
    // Items may be objects whose Class_Terminate looks at this dictionary: empty it first.
    std::vector<Entry> old;
    old.swap(m_entries);
    m_index.clear();
    m_count = 0;
}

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

void Dictionary::setCompareMode(int mode) {
    if (m_count > 0 || mode < 0)
        raise(err::InvalidProcedureCall);
    m_textCompare = mode == 1 || mode == 2;
}

void Dictionary::renameKey(const Value& oldKey, const Value& newKey) {
    const Key oldHash = hashKey(oldKey);
    auto it = m_index.find(oldHash);
    if (it == m_index.end())
        elementNotFound();
    const Key newHash = hashKey(newKey);
    if (newHash != oldHash && m_index.contains(newHash))
        raise(err::KeyAlreadyExists);
    const qsizetype at = it.value();
    m_index.erase(it);
    m_index.insert(newHash, at);
    m_entries[std::size_t(at)].key = newKey;
}

void Dictionary::enumerate(std::vector<Value>& items) {
    for (const Entry& e : m_entries) {
        if (e.alive)
            items.push_back(e.key);
    }
}

Value Dictionary::invoke(const QString& name, InvokeKind kind, Args args) {
    const bool assign = kind == InvokeKind::PropertyLet || kind == InvokeKind::PropertySet;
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
