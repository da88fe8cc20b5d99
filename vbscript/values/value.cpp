/*
 * Implements the out-of-line parts of Value, Object and Array: copying, moving and clearing Values
 * that hold a string, object or array, the last release of objects and arrays, and array shape
 * changes. An unlocked Array is shared between Values and cloned by arrayForWrite before a write,
 * while a locked one is deep-copied at once by copyFrom and the move constructor. Every final
 * deletion goes through destroy, which queues deletions caused by other deletions on a per-thread
 * list instead of recursing.
 */
#include "value.h"

#include "errors.h"

#include <cstring>
#include <limits>

namespace vbs {

void Value::moveAssignHeld(Value&& o) noexcept {
    if (this != &o) {
        // The held payload moves into tmp, and tmp's destructor releases it after the swap.
        Value tmp(std::move(o));
        swap(tmp);
    }
    m_fixedArray = false;
}

// Runs after the move constructor has copied the pointer and marked from Empty: from gets the
// array back (its union still points at it), and this Value takes a clone of its own.
void Value::takeLockedArray(Value& from) {
    // A locked array is one somebody points into: it must stay with its variable, so a move
    // out of it still copies.
    from.m_type = Type::Array;
    ArrayRef copy = m_u.arr->clone();
    // A clone made by ArrayRef starts at 1, this addRef makes it 2, and copy's destructor leaves 1
    // for this Value.
    copy->addRef();
    m_u.arr = copy.get();
}

void Value::clearHeld() noexcept {
    m_oddBytes = false;
    switch (m_type) {
    case Type::String:
        // The QString was built in place in the union, so it is destroyed in place.
        reinterpret_cast<QString*>(m_u.str)->~QString();
        break;
    case Type::Object:
        if (m_u.obj)
            m_u.obj->release();
        break;
    case Type::Array:
        m_u.arr->release();
        break;
    default:
        break;
    }
    m_type = Type::Empty;
}

// Expects this Value to hold nothing, since it overwrites the union without releasing it.
void Value::copyFrom(const Value& o) {
    switch (o.m_type) {
    case Type::String:
        // Placement new into the union's bytes; the QString copy shares its data with o.
        new (m_u.str) QString(o.stringValue());
        m_oddBytes = o.m_oddBytes;
        break;
    case Type::Object:
        m_u.obj = o.m_u.obj;
        if (m_u.obj)
            m_u.obj->addRef();
        break;
    case Type::Array:
        if (o.m_u.arr->isLocked()) {
            ArrayRef copy = o.m_u.arr->clone();
            copy->addRef(); // the reference this Value keeps
            m_u.arr = copy.get();
        } else {
            m_u.arr = o.m_u.arr;
            m_u.arr->addRef();
        }
        break;
    default:
        m_u = o.m_u;
        break;
    }
    m_type = o.m_type;
}

Value Value::fromByte(std::uint8_t x) {
    return Value(Type::Byte, std::uint64_t(x));
}
Value Value::fromSingle(float x) {
    std::uint32_t bits;
    std::memcpy(&bits, &x, 4);
    return Value(Type::Single, std::uint64_t(bits));
}
Value Value::fromCurrency(std::int64_t x) {
    Value v(Type::Currency);
    v.m_u.cy = x;
    return v;
}
Value Value::fromDate(double x) {
    Value v(Type::Date);
    v.m_u.d = x;
    return v;
}
Value Value::fromObject(ObjectRef obj) {
    Value v(Type::Object);
    v.m_u.obj = obj.get();
    if (v.m_u.obj)
        v.m_u.obj->addRef();
    return v;
}
Value Value::fromArray(ArrayRef arr) {
    if (!arr)
        return Value();
    Value v(Type::Array);
    v.m_u.arr = arr.get();
    v.m_u.arr->addRef();
    return v;
}
// For example 40000 becomes a Long, while -32768 still fits and becomes an Integer.
Value Value::fromIntegral(std::int32_t x) {
    if (x >= std::numeric_limits<std::int16_t>::min() &&
        x <= std::numeric_limits<std::int16_t>::max())
        return fromInteger(std::int16_t(x));
    return fromLong(x);
}

bool Value::isNumericType() const {
    switch (m_type) {
    case Type::Byte:
    case Type::Integer:
    case Type::Long:
    case Type::Single:
    case Type::Double:
    case Type::Currency:
    case Type::Boolean:
        return true;
    default:
        return false;
    }
}

Array& Value::arrayForWrite() {
    // A locked array is never shared (copies of it are deep), whatever its count says.
    if (m_u.arr->refCount() > 1 && !m_u.arr->isLocked()) {
        ArrayRef copy = m_u.arr->clone();
        m_u.arr->release();
        m_u.arr = copy.get();
        m_u.arr->addRef();
    }
    return *m_u.arr;
}

// ---- Destruction without recursion

namespace {

// A long chain (a list of objects each holding the next, arrays nested a million deep) would
// otherwise be destroyed recursively and overflow the stack. The outermost release deletes;
// releases that reach zero during it are queued and deleted by that same loop.
struct Doomed {
    Object* object;
    Array* array;
};
thread_local std::vector<Doomed>* t_doomed = nullptr;

// Only the outermost call loops; a nested call made by a delete inside the loop just pushes.
// Queued items are handled last in, first out, and one of the two pointers is always null.
void destroy(Doomed d) {
    if (t_doomed) {
        t_doomed->push_back(d);
        return;
    }
    std::vector<Doomed> queue;
    t_doomed = &queue;
    queue.push_back(d);
    while (!queue.empty()) {
        const Doomed next = queue.back();
        queue.pop_back();
        delete next.object;
        delete next.array;
    }
    t_doomed = nullptr;
}

} // namespace

void Array::destroyLast() {
    destroy({nullptr, this});
}

// ---- Object

Object::~Object() = default;

Value Object::invoke(const QString& name, InvokeKind, Args) {
    throw ScriptException::withName(err::NoSuchMember, name);
}

void Object::enumerate(std::vector<Value>&) {
    raise(err::NotACollection);
}

// Setting the count to 1 means references taken and dropped inside terminate() do not re-enter
// here. If terminate stored the object, the count stays above 0 and the object lives on; its next
// last release skips straight to deletion.
void Object::releaseLast() {
    if (!m_terminated) {
        m_terminated = true;
        m_refs = 1;
        terminate();
        if (--m_refs > 0)
            return;
    }
    destroy({this, nullptr});
}

// ---- Array

namespace {
// Elements beyond this many are refused as "Out of memory" rather than tried: 2^25 Values are
// 1 GB, which one statement may take at most (the host caps the script's total use).
constexpr std::int64_t kMaxElements = std::int64_t(1) << 25;
} // namespace

// The total is checked after each product, so it stays at or below 2^25 before the next multiply
// and cannot overflow. For example, uppers {2,3} give 3*4 = 12 elements, and an upper of -1 gives
// 0.
ArrayRef Array::create(std::span<const std::int32_t> uppers) {
    std::int64_t total = 1;
    for (std::int32_t u : uppers) {
        if (u < -1)
            raise(err::SubscriptOutOfRange);
        total *= std::int64_t(u) + 1;
        if (total > kMaxElements)
            raise(err::OutOfMemory);
    }
    ArrayRef a(new Array);
    a->m_bounds.reserve(uppers.size());
    for (std::int32_t u : uppers)
        a->m_bounds.push_back({0, u + 1});
    a->m_data.resize(std::size_t(total));
    return a;
}

ArrayRef Array::fromValues(std::vector<Value> items) {
    ArrayRef a(new Array);
    a->m_bounds.push_back({0, std::int32_t(items.size())});
    a->m_data = std::move(items);
    return a;
}

// Rank 0, with no bounds and no data: a dynamic array that is not allocated yet.
ArrayRef Array::unallocated() {
    return ArrayRef(new Array);
}

ArrayRef Array::clone() const {
    ArrayRef a(new Array);
    a->m_bounds = m_bounds;
    a->m_data = m_data;
    return a;
}

// Column-major order: with counts {3,4} and lower bounds 0, indices (2,1) give 2*1 + 1*3 = 5. Rank
// 0 always raises 9.
std::size_t Array::offsetOfAny(std::span<const std::int32_t> indices) const {
    if (indices.size() != m_bounds.size() || m_bounds.empty())
        raise(err::SubscriptOutOfRange);
    std::size_t offset = 0;
    std::size_t stride = 1;
    for (std::size_t i = 0; i < indices.size(); ++i) {
        const std::int64_t k = std::int64_t(indices[i]) - m_bounds[i].lower;
        if (k < 0 || k >= m_bounds[i].count)
            raise(err::SubscriptOutOfRange);
        offset += std::size_t(k) * stride;
        stride *= std::size_t(m_bounds[i].count);
    }
    return offset;
}

void Array::redim(std::span<const std::int32_t> uppers, bool preserve) {
    if (isLocked())
        raise(err::ArrayFixedOrLocked);
    std::int64_t total = 1;
    for (std::int32_t u : uppers) {
        if (u < -1)
            raise(err::SubscriptOutOfRange);
        total *= std::int64_t(u) + 1;
        if (total > kMaxElements)
            raise(err::OutOfMemory);
    }
    // Preserve needs the same rank, with every dimension except the last unchanged and based at 0.
    if (preserve && !m_bounds.empty()) {
        if (uppers.size() != m_bounds.size())
            raise(err::SubscriptOutOfRange);
        for (std::size_t i = 0; i + 1 < uppers.size(); ++i) {
            if (uppers[i] + 1 != m_bounds[i].count || m_bounds[i].lower != 0)
                raise(err::SubscriptOutOfRange);
        }
        // Column-major: only the last dimension changes, so the old elements stay in place.
        m_bounds.back().count = uppers.back() + 1;
        // Growing appends Empty elements and shrinking drops the tail, so the elements kept stay
        // at their offsets.
        m_data.resize(std::size_t(total));
        return;
    }
    m_bounds.clear();
    for (std::int32_t u : uppers)
        m_bounds.push_back({0, u + 1});
    // Without Preserve every element starts Empty; the old ones are destroyed when fresh goes out
    // of scope after the swap.
    std::vector<Value> fresh(static_cast<std::size_t>(total));
    m_data.swap(fresh);
}

void Array::deallocate() {
    if (isLocked())
        raise(err::ArrayFixedOrLocked);
    m_bounds.clear();
    // Swapping with an empty vector frees the storage as well as the elements.
    std::vector<Value>().swap(m_data);
}

void Array::resetElements() {
    for (Value& v : m_data)
        v = Value();
}

void eraseArray(Value& v) {
    if (!v.isArray())
        raise(err::TypeMismatch);
    // arrayForWrite detaches a shared array first, so other variables that share it keep their
    // elements.
    const bool fixed = v.isFixedArray();
    Array& a = v.arrayForWrite();
    if (fixed)
        a.resetElements();
    else
        a.deallocate();
}

} // namespace vbs
