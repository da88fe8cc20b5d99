#pragma once
// Storage for the Values of one call (arguments, a procedure's locals) on the C++ stack: only
// as many Values as the call has are made and destroyed, and only calls with more than N go
// to the heap.

#include "values.h"

#include <memory>

namespace vbs {

template <int N> class ValueBuffer {
public:
    explicit ValueBuffer(int n) : m_count(n) {
        m_data = n <= N ? reinterpret_cast<Value*>(m_inline)
                        : static_cast<Value*>(::operator new(sizeof(Value) * size_t(n)));
        std::uninitialized_default_construct_n(m_data, n);
    }
    ~ValueBuffer() {
        std::destroy_n(m_data, m_count);
        if (m_count > N)
            ::operator delete(m_data);
    }
    ValueBuffer(const ValueBuffer&) = delete;
    ValueBuffer& operator=(const ValueBuffer&) = delete;
    Value* data() { return m_data; }
    Value& operator[](int i) { return m_data[i]; }

private:
    alignas(Value) unsigned char m_inline[N * sizeof(Value)];
    Value* m_data;
    int m_count;
};

// Values made one after the other (a call's evaluated arguments), each constructed from its
// value in place: nothing is made before it is needed, nothing is assigned twice.
template <int N> class ValueList {
public:
    explicit ValueList(int capacity) {
        m_data = capacity <= N
                     ? reinterpret_cast<Value*>(m_inline)
                     : static_cast<Value*>(::operator new(sizeof(Value) * size_t(capacity)));
        m_heap = capacity > N;
    }
    ~ValueList() {
        std::destroy_n(m_data, m_size);
        if (m_heap)
            ::operator delete(m_data);
    }
    ValueList(const ValueList&) = delete;
    ValueList& operator=(const ValueList&) = delete;
    // Adds the Value make() gives (at most the capacity); nothing is added when it throws.
    template <class Make> void add(Make&& make) {
        new (m_data + m_size) Value(make());
        ++m_size;
    }
    const Value* data() const { return m_data; }
    int size() const { return m_size; }

private:
    alignas(Value) unsigned char m_inline[N * sizeof(Value)];
    Value* m_data;
    int m_size = 0;
    bool m_heap;
};

// Pointers to Values, one per argument or local: the caller's variables (ByRef) or Values of
// a ValueBuffer. Not initialised: every one is set before use.
template <int N> class ValuePointers {
public:
    explicit ValuePointers(int n) {
        if (n > N) {
            m_heap = std::make_unique<Value*[]>(size_t(n));
            m_data = m_heap.get();
        }
    }
    Value** data() { return m_data; }
    Value*& operator[](int i) { return m_data[i]; }

private:
    Value* m_inline[N];
    std::unique_ptr<Value*[]> m_heap;
    Value** m_data = m_inline;
};

} // namespace vbs
