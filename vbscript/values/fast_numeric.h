#pragma once
// The numeric cases of + - * and the comparisons that loops spend their time in: Integer,
// Long and Double operands, no conversions, no script code run. Inline, because the
// interpreter calls it for every such operator; binaryOp starts with it too, so both give
// the same results (Integer -> Long -> Double promotion, Overflow past the Double range).

#include "errors.h"
#include "operators.h"
#include "value.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace vbs {

inline bool isSmallInteger(const Value& v) {
    return v.type() == Type::Integer || v.type() == Type::Long;
}

inline std::int64_t smallIntegerOf(const Value& v) {
    return v.type() == Type::Integer ? v.integerValue() : v.longValue();
}

// The Boolean result of a comparison whose operands compared as `c` (<0, 0, >0).
inline Value comparisonResult(BinaryOp op, int c) {
    switch (op) {
    case BinaryOp::Eq:
        return Value::fromBool(c == 0);
    case BinaryOp::Ne:
        return Value::fromBool(c != 0);
    case BinaryOp::Lt:
        return Value::fromBool(c < 0);
    case BinaryOp::Gt:
        return Value::fromBool(c > 0);
    case BinaryOp::Le:
        return Value::fromBool(c <= 0);
    default:
        return Value::fromBool(c >= 0);
    }
}

// The operators that have a numeric shortcut.
inline bool hasFastNumeric(BinaryOp op) {
    switch (op) {
    case BinaryOp::Add:
    case BinaryOp::Sub:
    case BinaryOp::Mul:
    case BinaryOp::Eq:
    case BinaryOp::Ne:
    case BinaryOp::Lt:
    case BinaryOp::Gt:
    case BinaryOp::Le:
    case BinaryOp::Ge:
        return true;
    default:
        return false;
    }
}

inline bool isFastNumeric(BinaryOp op, const Value& a, const Value& b) {
    return hasFastNumeric(op) && (isSmallInteger(a) || a.type() == Type::Double) &&
           (isSmallInteger(b) || b.type() == Type::Double);
}

// Only where isFastNumeric() holds; Op one of hasFastNumeric()'s operators.
// Inline wherever it is used: the operator runners and For are made of little else.
template <BinaryOp Op>
[[gnu::always_inline]] inline Value fastNumericOp(const Value& a, const Value& b) {
    constexpr bool arithmetic = Op == BinaryOp::Add || Op == BinaryOp::Sub || Op == BinaryOp::Mul;
    auto compare = [](auto x, auto y) {
        switch (Op) {
        case BinaryOp::Eq:
            return x == y;
        case BinaryOp::Ne:
            return x != y;
        case BinaryOp::Lt:
            return x < y;
        case BinaryOp::Gt:
            return x > y;
        case BinaryOp::Le:
            return x <= y;
        default:
            return x >= y;
        }
    };
    auto compute = [](auto x, auto y) {
        if constexpr (Op == BinaryOp::Add)
            return x + y;
        else if constexpr (Op == BinaryOp::Sub)
            return x - y;
        else
            return x * y;
    };
    if (isSmallInteger(a) && isSmallInteger(b)) {
        const std::int64_t x = smallIntegerOf(a);
        const std::int64_t y = smallIntegerOf(b);
        if constexpr (!arithmetic) {
            return Value::fromBool(compare(x, y));
        } else {
            const std::int64_t r = compute(x, y);
            const bool bothInteger = a.type() == Type::Integer && b.type() == Type::Integer;
            if (bothInteger && r >= -32768 && r <= 32767)
                return Value::fromInteger(std::int16_t(r));
            if (r >= INT32_MIN && r <= INT32_MAX)
                return Value::fromLong(std::int32_t(r));
            return Value::fromDouble(double(r));
        }
    }
    const double x = a.type() == Type::Double ? a.doubleValue() : double(smallIntegerOf(a));
    const double y = b.type() == Type::Double ? b.doubleValue() : double(smallIntegerOf(b));
    if constexpr (!arithmetic) {
        return Value::fromBool(compare(x, y));
    } else {
        const double r = compute(x, y);
        if (!std::isfinite(r))
            raise(err::Overflow);
        return Value::fromDouble(r);
    }
}

inline constexpr bool isComparison(BinaryOp op) {
    return op == BinaryOp::Eq || op == BinaryOp::Ne || op == BinaryOp::Lt || op == BinaryOp::Gt ||
           op == BinaryOp::Le || op == BinaryOp::Ge;
}

// Two strings compared by a comparison operator: binary, by UTF-16 code units, as binaryOp
// compares them. Equality needs no ordering: sizes first, then the units.
template <BinaryOp Op> inline Value stringComparison(const QString& a, const QString& b) {
    if constexpr (Op == BinaryOp::Eq || Op == BinaryOp::Ne) {
        const bool equal = a.size() == b.size() &&
                           std::equal(a.constData(), a.constData() + a.size(), b.constData());
        return Value::fromBool(Op == BinaryOp::Eq ? equal : !equal);
    } else {
        const int c = a.compare(b);
        return comparisonResult(Op, c < 0 ? -1 : c > 0 ? 1 : 0);
    }
}

// Only where isFastNumeric() holds.
inline Value fastNumeric(BinaryOp op, const Value& a, const Value& b) {
    switch (op) {
    case BinaryOp::Add:
        return fastNumericOp<BinaryOp::Add>(a, b);
    case BinaryOp::Sub:
        return fastNumericOp<BinaryOp::Sub>(a, b);
    case BinaryOp::Mul:
        return fastNumericOp<BinaryOp::Mul>(a, b);
    case BinaryOp::Eq:
        return fastNumericOp<BinaryOp::Eq>(a, b);
    case BinaryOp::Ne:
        return fastNumericOp<BinaryOp::Ne>(a, b);
    case BinaryOp::Lt:
        return fastNumericOp<BinaryOp::Lt>(a, b);
    case BinaryOp::Gt:
        return fastNumericOp<BinaryOp::Gt>(a, b);
    case BinaryOp::Le:
        return fastNumericOp<BinaryOp::Le>(a, b);
    default:
        return fastNumericOp<BinaryOp::Ge>(a, b);
    }
}

} // namespace vbs
