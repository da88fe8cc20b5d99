#pragma once
// The VBScript Variant and the things it can hold.
//
// How to use these types (the contract between the values and the interpreter):
//
// * Value is a 32-byte tagged variant, cheap to copy. Its type() numbers are VarType's numbers
//   (Type::Array is 8204, a Variant array). Strings are QString (implicitly shared).
//   Nothing is Type::Object with a null object pointer. Type::Error is only used for a missing
//   optional argument (Value::missing()).
//
// * Arrays have value semantics, done by copy-on-write: copying a Value shares its Array, and
//   Value::arrayForWrite() gives a private copy first when the Array is shared. So:
//     - read elements through value.array() (const);
//     - write `a(i) = x` through value.arrayForWrite().at(indices) on the variable itself;
//     - before handing out a pointer to an element that lives longer than the statement that
//       made it (a ByRef argument `f a(1)`), take it from arrayForWrite() and hold an
//       ArrayLock on that Array for as long as the pointer lives. While an Array is locked,
//       copying a Value that holds it makes a deep copy at once (so the pointer never writes into
//       somebody else's copy), and ReDim/Erase of it raise 10.
//   An Array of rank 0 is a dynamic array that is not allocated yet (`Dim a()`, after Erase):
//   UBound of it raises 9. `Array()` is rank 1 with UBound -1.
//   "Fixed" (declared `Dim a(3)`) belongs to the variable, not to the array: it is a flag on
//   the Value (setFixedArray) that copies and assignments never carry over. ReDim of a Value
//   with the flag raises 10; Erase of it resets the elements (eraseArray() does both rules).
//   Elements are stored column-major like a SAFEARRAY (first index varies fastest), which is
//   For Each order and lets ReDim Preserve grow the last dimension in place.
//
// * Objects (everything Set can hold) derive from vbs::Object and are reference counted
//   intrusively (non-atomic: an engine's objects stay on its thread). Hold them in ObjectRef
//   (or in a Value). When the count first drops to zero, terminate() runs with the count raised
//   to 1 again, so a script class can run Class_Terminate (which may even store Me somewhere,
//   keeping the object alive); the object is deleted when the count is zero after that.
//   terminate() runs once per object and must not throw.
//   Late-bound calls go through Object::invoke(name, kind, args): name compared
//   case-insensitively, the empty name is the default member, args point at the caller's
//   variables (so ByRef parameters write through) or at temporaries. For PropertyLet/Set the
//   assigned value is the last argument. Unknown names raise 438; For Each asks enumerate().
//
// * Run-time errors are thrown as vbs::ScriptException (errors.h).
//
// * Built-in functions and named constants are looked up in builtins.h: findBuiltin(name) gives
//   {name, minArgs, maxArgs, fn}; callBuiltin() checks the count (450) and calls fn(context,
//   args). The interpreter registers the built-ins that need it (Eval, Execute, ExecuteGlobal,
//   GetRef, MsgBox, InputBox) in its own table and looks there first.

#include <QString>
#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <utility>
#include <vector>

namespace vbs {

// Strings longer than this (in UTF-16 units) raise "Out of memory" (7) instead of being built.
constexpr qsizetype kMaxStringLength = qsizetype(1) << 27;

class Value;
class Object;
class Array;
class ClassInstance;

// Intrusive reference to an Object or an Array (both have addRef()/release()).
template <typename T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    explicit Ref(T* p) : m_p(p) {
        if (m_p)
            m_p->addRef();
    }
    Ref(const Ref& o) : m_p(o.m_p) {
        if (m_p)
            m_p->addRef();
    }
    Ref(Ref&& o) noexcept : m_p(std::exchange(o.m_p, nullptr)) {}
    template <typename U> Ref(const Ref<U>& o) : Ref(static_cast<T*>(o.get())) {}
    ~Ref() {
        if (m_p)
            m_p->release();
    }
    Ref& operator=(const Ref& o) {
        Ref(o).swap(*this);
        return *this;
    }
    Ref& operator=(Ref&& o) noexcept {
        Ref(std::move(o)).swap(*this);
        return *this;
    }
    void swap(Ref& o) noexcept { std::swap(m_p, o.m_p); }
    T* get() const { return m_p; }
    T* operator->() const { return m_p; }
    T& operator*() const { return *m_p; }
    explicit operator bool() const { return m_p != nullptr; }
    bool operator==(const Ref& o) const { return m_p == o.m_p; }

private:
    T* m_p = nullptr;
};

using ObjectRef = Ref<Object>;
using ArrayRef = Ref<Array>;

enum class Type : std::uint16_t {
    Empty = 0,
    Null = 1,
    Integer = 2,
    Long = 3,
    Single = 4,
    Double = 5,
    Currency = 6,
    Date = 7,
    String = 8,
    Object = 9,
    Error = 10,
    Boolean = 11,
    Byte = 17,
    Array = 8204,
};

class Value {
public:
    Value() noexcept : m_type(Type::Empty) {}
    Value(const QString& s) : m_type(Type::String) { new (m_u.str) QString(s); }
    Value(QString&& s) : m_type(Type::String) { new (m_u.str) QString(std::move(s)); }
    Value(const char*) = delete; // say QStringLiteral or QString::fromUtf8
    // Copies, moves and destruction of numbers, Empty, Null... are inline: they are most of
    // what a running script does with Values.
    Value(const Value& o) {
        if (holdsReference(o.m_type)) {
            m_type = Type::Empty;
            copyFrom(o);
        } else {
            m_type = o.m_type;
            copyNumber(o);
        }
    }
    Value(Value&& o) noexcept; // below Array
    ~Value() { clear(); }
    Value& operator=(const Value& o) {
        if (this != &o) {
            Value tmp(o);
            swap(tmp);
        }
        m_fixedArray = false;
        return *this;
    }
    Value& operator=(Value&& o) noexcept {
        if (!holdsReference(m_type) && !holdsReference(o.m_type)) {
            m_type = o.m_type;
            copyNumber(o);
            o.m_type = Type::Empty;
            m_fixedArray = false;
        } else {
            moveAssignHeld(std::move(o));
        }
        return *this;
    }

    static Value null() { return Value(Type::Null); }
    static Value nothing() { return Value(Type::Object); }
    static Value missing() { return Value(Type::Error); } // omitted optional argument
    static Value fromBool(bool b);
    static Value fromByte(std::uint8_t v);
    static Value fromInteger(std::int16_t v);
    static Value fromLong(std::int32_t v);
    static Value fromSingle(float v);
    static Value fromDouble(double v);
    static Value fromCurrency(std::int64_t scaledBy10000);
    static Value fromDate(double oleDate); // days since 1899-12-30, time as fraction
    static Value fromObject(ObjectRef obj);
    static Value fromArray(ArrayRef arr);
    // Integer when it fits in 16 bits, else Long (the type of integral built-in results).
    static Value fromIntegral(std::int32_t v);

    Type type() const { return m_type; }
    int varType() const { return int(m_type); }
    bool isEmpty() const { return m_type == Type::Empty; }
    bool isNull() const { return m_type == Type::Null; }
    bool isString() const { return m_type == Type::String; }
    bool isObject() const { return m_type == Type::Object; } // Nothing included
    bool isNothing() const { return m_type == Type::Object && !m_u.obj; }
    bool isArray() const { return m_type == Type::Array; }
    bool isMissing() const { return m_type == Type::Error; }
    bool isNumericType() const; // Byte..Double, Currency, Boolean (not Date, not String)

    // Raw payloads: only valid for the matching type().
    bool boolValue() const { return m_u.b; }
    std::uint8_t byteValue() const { return m_u.byte; }
    std::int16_t integerValue() const { return m_u.i16; }
    std::int32_t longValue() const { return m_u.i32; }
    float singleValue() const { return m_u.f; }
    double doubleValue() const { return m_u.d; } // Double and Date
    std::int64_t currencyValue() const { return m_u.cy; }
    const QString& stringValue() const { return *reinterpret_cast<const QString*>(m_u.str); }
    QString& stringForWrite() { // isString(); what is written is whole characters
        m_oddBytes = false;
        return *reinterpret_cast<QString*>(m_u.str);
    }
    // A byte string (ChrB, LeftB...) of an odd number of bytes: its last UTF-16 unit holds one
    // byte only, in its low half. Copies keep this; text made from the string does not.
    bool hasOddBytes() const { return m_oddBytes; }
    void setOddBytes(bool odd) { m_oddBytes = odd && m_type == Type::String; }
    Object* object() const { return m_type == Type::Object ? m_u.obj : nullptr; }
    ObjectRef objectRef() const { return ObjectRef(object()); }

    // Arrays (see the comment at the top).
    const Array* array() const { return m_type == Type::Array ? m_u.arr : nullptr; }
    Array& arrayForWrite(); // only when isArray()
    bool isFixedArray() const { return m_fixedArray; }
    void setFixedArray(bool fixed) { m_fixedArray = fixed; }

    void swap(Value& o) noexcept {
        std::swap(m_type, o.m_type);
        std::swap(m_u, o.m_u);
        std::swap(m_fixedArray, o.m_fixedArray);
        std::swap(m_oddBytes, o.m_oddBytes);
    }

private:
    explicit Value(Type t) noexcept : m_type(t) { m_u.obj = nullptr; }
    // A number's payload is written and copied as one 8-byte word, never as a part of the
    // union: a narrower store followed by a wider load of the same bytes stalls the processor
    // (no store forwarding), and numbers are made and moved on every operator.
    Value(Type t, std::uint64_t bits) noexcept : m_type(t) { std::memcpy(&m_u, &bits, 8); }
    void copyNumber(const Value& o) noexcept { std::memcpy(&m_u, &o.m_u, 8); }
    static bool holdsReference(Type t) {
        return t == Type::String || t == Type::Object || t == Type::Array;
    }
    void clear() noexcept {
        if (holdsReference(m_type))
            clearHeld();
        m_type = Type::Empty;
    }
    void clearHeld() noexcept;
    void copyFrom(const Value& o);
    void takeLockedArray(Value& from);
    void moveAssignHeld(Value&& o) noexcept;

    Type m_type;
    bool m_fixedArray = false;
    bool m_oddBytes = false;
    union {
        bool b;
        std::uint8_t byte;
        std::int16_t i16;
        std::int32_t i32;
        float f;
        double d;
        std::int64_t cy;
        Object* obj;
        Array* arr;
        alignas(QString) unsigned char str[sizeof(QString)];
    } m_u;
};

enum class InvokeKind { Method, PropertyGet, PropertyLet, PropertySet };

// Arguments of a late-bound call; see the comment at the top.
using Args = std::span<Value* const>;

class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    // TypeName(): "Dictionary", "IRegExp2", a script class's name...
    virtual QString typeName() const = 0;
    // Calls a member; the empty name is the default member. Method and PropertyGet are
    // the same thing for most objects (`d.Count` and `d.Count()`).
    virtual Value invoke(const QString& name, InvokeKind kind, Args args);
    // For Each: fills items with what the loop visits, in order. Default raises 451.
    virtual void enumerate(std::vector<Value>& items);
    // An instance of a script class (the interpreter calls its members directly), else null.
    virtual ClassInstance* asClassInstance() { return nullptr; }

    void addRef() { ++m_refs; }
    void release() {
        if (--m_refs <= 0)
            releaseLast();
    }
    int refCount() const { return m_refs; }

protected:
    // Runs once when the last reference goes, with the count held at 1 (see the top).
    virtual void terminate() {}

private:
    void releaseLast(); // Class_Terminate, then deletion
    int m_refs = 0;
    bool m_terminated = false;
};

class Array {
public:
    struct Bound {
        std::int32_t lower;
        std::int32_t count;
    };

    // One dimension per entry, each 0..upper (upper -1 gives an empty dimension).
    // Raises 9 for an upper bound below -1 and 7 when too large.
    static ArrayRef create(std::span<const std::int32_t> uppers);
    static ArrayRef fromValues(std::vector<Value> items); // rank 1, 0-based
    static ArrayRef unallocated();                        // rank 0

    int rank() const { return int(m_bounds.size()); }
    std::int32_t lbound(int dim) const { return m_bounds[dim].lower; } // dim 0-based
    std::int32_t ubound(int dim) const { return m_bounds[dim].lower + m_bounds[dim].count - 1; }
    const std::vector<Bound>& bounds() const { return m_bounds; }
    std::size_t size() const { return m_data.size(); }
    const std::vector<Value>& elements() const { return m_data; } // column-major
    std::vector<Value>& elements() { return m_data; }

    // Element by indices, one per dimension; raises 9 when outside.
    const Value& at(std::span<const std::int32_t> indices) const {
        return m_data[offsetOf(indices)];
    }
    Value& at(std::span<const std::int32_t> indices) { return m_data[offsetOf(indices)]; }
    // ReDim: Preserve keeps elements and may only change the last dimension (else 9).
    // Raises 10 while locked.
    void redim(std::span<const std::int32_t> uppers, bool preserve);
    // Erase of a dynamic array: back to rank 0. Raises 10 while locked.
    void deallocate();
    // Erase of a fixed array: every element back to Empty.
    void resetElements();

    bool isLocked() const { return m_locks > 0; }
    void lock() { ++m_locks; }
    void unlock() { --m_locks; }

    void addRef() { ++m_refs; }
    void release() {
        if (--m_refs == 0)
            destroyLast();
    }
    int refCount() const { return m_refs; }
    ArrayRef clone() const; // deep copy, unlocked

private:
    Array() = default;
    void destroyLast();
    std::size_t offsetOf(std::span<const std::int32_t> indices) const {
        // One dimension inline: most element accesses are a(i).
        if (indices.size() == 1 && m_bounds.size() == 1) {
            const std::int64_t k = std::int64_t(indices[0]) - m_bounds[0].lower;
            if (k >= 0 && k < m_bounds[0].count)
                return std::size_t(k);
        }
        return offsetOfAny(indices);
    }
    std::size_t offsetOfAny(std::span<const std::int32_t> indices) const;

    std::vector<Value> m_data;
    std::vector<Bound> m_bounds;
    int m_refs = 0;
    int m_locks = 0;
};

// Keeps an Array locked while a pointer into it is held (ByRef element arguments).
class ArrayLock {
public:
    explicit ArrayLock(Array& a) : m_a(&a) {
        m_a->addRef();
        m_a->lock();
    }
    ArrayLock(const ArrayLock&) = delete;
    ArrayLock& operator=(const ArrayLock&) = delete;
    ~ArrayLock() {
        m_a->unlock();
        m_a->release();
    }

private:
    Array* m_a;
};

inline Value::Value(Value&& o) noexcept : m_type(o.m_type), m_oddBytes(o.m_oddBytes) {
    if (holdsReference(m_type))
        m_u = o.m_u; // QString is relocatable: its bytes can move
    else
        copyNumber(o);
    o.m_type = Type::Empty;
    if (m_type == Type::Array && m_u.arr->isLocked())
        takeLockedArray(o);
}

// The numbers and Booleans are made inline: the operators make one for nearly every result.
// Each payload is placed in the low bytes of the word, where the union's member reads it.
static_assert(std::endian::native == std::endian::little);
inline Value Value::fromBool(bool b) {
    return Value(Type::Boolean, std::uint64_t(b));
}
inline Value Value::fromInteger(std::int16_t x) {
    return Value(Type::Integer, std::uint64_t(std::uint16_t(x)));
}
inline Value Value::fromLong(std::int32_t x) {
    return Value(Type::Long, std::uint64_t(std::uint32_t(x)));
}
inline Value Value::fromDouble(double x) {
    std::uint64_t bits;
    std::memcpy(&bits, &x, 8);
    return Value(Type::Double, bits);
}

// Erase statement on a variable: raises 13 when it is not an array.
void eraseArray(Value& v);

} // namespace vbs
