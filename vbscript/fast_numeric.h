#pragma once
// The numeric cases of + - * and the comparisons that loops spend their time in: Integer,
// Long and Double operands, no conversions, no script code run. Inline, because the
// interpreter calls it for every such operator; binaryOp starts with it too, so both give
// the same results (Integer -> Long -> Double promotion, Overflow past the Double range).

#include "errors.h"
#include "operators.h"
#include "value.h"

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

// Only where isFastNumeric() holds.
inline Value fastNumeric(BinaryOp op, const Value& a, const Value& b) {
    if (isSmallInteger(a) && isSmallInteger(b)) {
        const std::int64_t x = smallIntegerOf(a);
        const std::int64_t y = smallIntegerOf(b);
        std::int64_t r;
        switch (op) {
        case BinaryOp::Add:
            r = x + y;
            break;
        case BinaryOp::Sub:
            r = x - y;
            break;
        case BinaryOp::Mul:
            r = x * y;
            break;
        default:
            return comparisonResult(op, x < y ? -1 : x > y ? 1 : 0);
        }
        const bool bothInteger = a.type() == Type::Integer && b.type() == Type::Integer;
        if (bothInteger && r >= -32768 && r <= 32767)
            return Value::fromInteger(std::int16_t(r));
        if (r >= INT32_MIN && r <= INT32_MAX)
            return Value::fromLong(std::int32_t(r));
        return Value::fromDouble(double(r));
    }
    const double x = a.type() == Type::Double ? a.doubleValue() : double(smallIntegerOf(a));
    const double y = b.type() == Type::Double ? b.doubleValue() : double(smallIntegerOf(b));
    double r;
    switch (op) {
    case BinaryOp::Add:
        r = x + y;
        break;
    case BinaryOp::Sub:
        r = x - y;
        break;
    case BinaryOp::Mul:
        r = x * y;
        break;
    default:
        return comparisonResult(op, x < y ? -1 : x > y ? 1 : 0);
    }
    if (!std::isfinite(r))
        raise(err::Overflow);
    return Value::fromDouble(r);
}

} // namespace vbs
