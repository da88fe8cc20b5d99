// Array functions: Array, UBound, LBound.
#include "builtins_table.h"

namespace vbs {

namespace {

Value fnArray(Context&, BArgs a) {
    std::vector<Value> items(a.begin(), a.end());
    return Value::fromArray(Array::fromValues(std::move(items)));
}

// The dimension argument is 1-based; outside the array's rank it raises 9.
int dimensionArg(const Array& arr, BArgs a) {
    const std::int32_t dim = intArg(a, 1, 1);
    if (dim < 1 || dim > arr.rank())
        raise(err::SubscriptOutOfRange);
    return dim - 1;
}

// The array argument of LBound and UBound; an object stands for its default value.
Value boundsArray(const Value& v) {
    if (v.isObject() && !v.object())
        raise(err::ObjectNotSet); // LBound(Nothing)
    Value r = v.isObject() ? resolveDefault(v) : v;
    if (!r.isArray())
        raise(err::TypeMismatch);
    return r;
}

Value fnUBound(Context&, BArgs a) {
    const Value v = boundsArray(a[0]);
    return Value::fromLong(v.array()->ubound(dimensionArg(*v.array(), a)));
}

Value fnLBound(Context&, BArgs a) {
    const Value v = boundsArray(a[0]);
    return Value::fromLong(v.array()->lbound(dimensionArg(*v.array(), a)));
}

constexpr Builtin kArrays[] = {
    {"Array", 0, kMaxArgs, fnArray},
    {"UBound", 1, 2, fnUBound},
    {"LBound", 1, 2, fnLBound},
};

} // namespace

std::span<const Builtin> arrayBuiltins() {
    return kArrays;
}

} // namespace vbs
