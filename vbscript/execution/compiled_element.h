#pragma once
// Elements of local arrays with simple indices, `a(i)`, `a(i + 1)`, `a(j - 1)`, `a(0)`: the
// commonest array accesses of loops. The index is decoded once into a local's slot and a
// constant, so reading or writing the element is a few loads and a bounds check.

#include "interpreter.h"

namespace vbs {

// Decodes c when it has that shape; false otherwise (c is left as it was).
bool decodeLocalElement(const CallExpr* c);

// The local array c indexes and the index now, for a c that decodeLocalElement() took; null
// when the variable is no array of one dimension or the index no Integer or Long this time:
// the general rules apply then.
inline Value* localArrayAndIndex(const CallExpr* c, Frame& f, int32_t& idx) {
    Value* var = f.refs[static_cast<const NameExpr*>(c->callee.get())->slot];
    if (!var->isArray() || var->array()->rank() != 1)
        return nullptr;
    int64_t i = c->indexOffset;
    if (c->indexSlot >= 0) {
        const Value& index = *f.refs[c->indexSlot];
        if (index.type() == Type::Long)
            i += index.longValue();
        else if (index.type() == Type::Integer)
            i += index.integerValue();
        else
            return nullptr;
    }
    if (i < INT32_MIN || i > INT32_MAX)
        return nullptr;
    idx = int32_t(i);
    return var;
}

// The element, read in place; raises 9 outside the bounds.
inline const Value* peekLocalElement(const CallExpr* c, Frame& f) {
    int32_t idx;
    const Value* var = localArrayAndIndex(c, f, idx);
    return var ? &var->array()->at(std::span<const int32_t>(&idx, 1)) : nullptr;
}

// The element for writing: the variable's array is its own first (copy on write).
inline Value* localElementForWrite(const CallExpr* c, Frame& f) {
    int32_t idx;
    Value* var = localArrayAndIndex(c, f, idx);
    return var ? &var->arrayForWrite().at(std::span<const int32_t>(&idx, 1)) : nullptr;
}

} // namespace vbs
