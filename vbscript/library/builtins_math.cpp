// Math functions: Abs, Sgn, Sqr, trigonometry, Exp, Log, Rnd, Randomize, RGB.
#include "builtins_table.h"

#include <QDateTime>
#include <cmath>
#include <cstring>
#include <limits>

namespace vbs {

namespace {

// Numeric builtins. Most convert their argument to double, apply a C library function and check
// the result. They share the unary template, which passes Null through and turns a non-finite
// result into Overflow; Sqr and Log first reject arguments outside their domain. Abs keeps the
// argument's own subtype and widens the one negative value of each integer type that has no
// positive counterpart: Integer -32768 becomes Long 32768, the lowest Long becomes Double, and the
// lowest Currency overflows. Rnd and Randomize share rndSeed and rndLast in the Context, so
// Randomize changes what later Rnd calls return.
Value fnAbs(Context&, BArgs a) {
    const Value v = resolveDefault(a[0]);
    switch (v.type()) {
    case Type::Null:
        return v;
    case Type::Empty:
        return Value::fromInteger(0);
    case Type::Boolean:
        return Value::fromInteger(v.boolValue() ? 1 : 0);
    case Type::Byte:
        return v;
    case Type::Integer:
        return v.integerValue() == -32768
                   ? Value::fromLong(32768)
                   : Value::fromInteger(std::int16_t(std::abs(v.integerValue())));
    case Type::Long:
        return v.longValue() == std::numeric_limits<std::int32_t>::min()
                   ? Value::fromDouble(2147483648.0)
                   : Value::fromLong(std::abs(v.longValue()));
    case Type::Single:
        return Value::fromSingle(std::fabs(v.singleValue()));
    case Type::Currency:
        if (v.currencyValue() == std::numeric_limits<std::int64_t>::min())
            raise(err::Overflow);
        return Value::fromCurrency(std::abs(v.currencyValue()));
    case Type::Date:
        return Value::fromDate(std::fabs(v.doubleValue()));
    default:
        return Value::fromDouble(std::fabs(toDouble(v)));
    }
}

Value fnSgn(Context&, BArgs a) {
    // Unlike the unary functions, Sgn raises on Null instead of returning it.
    if (a[0].isNull())
        raise(err::InvalidUseOfNull);
    const double d = toDouble(a[0]);
    return Value::fromInteger(d < 0 ? -1 : d > 0 ? 1 : 0);
}

template <double (*F)(double)> Value unary(const Value& v) {
    if (v.isNull())
        return Value::null();
    const double r = F(toDouble(v));
    if (!std::isfinite(r))
        raise(err::Overflow);
    return Value::fromDouble(r);
}

double sqrtChecked(double d) {
    if (d < 0)
        raise(err::InvalidProcedureCall);
    return std::sqrt(d);
}

double logChecked(double d) {
    if (d <= 0)
        raise(err::InvalidProcedureCall);
    return std::log(d);
}

double atanOf(double d) {
    return std::atan(d);
}
double cosOf(double d) {
    return std::cos(d);
}
double sinOf(double d) {
    return std::sin(d);
}
double tanOf(double d) {
    return std::tan(d);
}
double expOf(double d) {
    return std::exp(d);
}

Value fnSqr(Context&, BArgs a) {
    return unary<sqrtChecked>(a[0]);
}
Value fnLog(Context&, BArgs a) {
    return unary<logChecked>(a[0]);
}
Value fnAtn(Context&, BArgs a) {
    return unary<atanOf>(a[0]);
}
Value fnCos(Context&, BArgs a) {
    return unary<cosOf>(a[0]);
}
Value fnSin(Context&, BArgs a) {
    return unary<sinOf>(a[0]);
}
Value fnTan(Context&, BArgs a) {
    return unary<tanOf>(a[0]);
}
Value fnExp(Context&, BArgs a) {
    return unary<expOf>(a[0]);
}

// The classic 24-bit generator: x1 = (x0 * 1140671485 + 12820163) mod 2^24.
constexpr std::uint32_t kMask24 = 0xFFFFFF;

Value fnRnd(Context& c, BArgs a) {
    if (hasArg(a, 0)) {
        if (a[0].isNull())
            raise(err::InvalidUseOfNull);
        // The argument is read as a Single; for negative numbers its bit pattern, not its value,
        // gives the new seed.
        const float n = toSingle(a[0]);
        // Rnd(0) repeats the last number without advancing the state.
        if (n == 0)
            return Value::fromSingle(c.rndLast);
        if (n < 0) {
            // The same negative number always restarts the same sequence.
            std::uint32_t bits;
            std::memcpy(&bits, &n, sizeof bits);
            // Fold the top byte of the float's 32 bits onto its low 24 bits.
            c.rndSeed = (bits + (bits >> 24)) & kMask24;
        }
    }
    c.rndSeed = (c.rndSeed * 1140671485u + 12820163u) & kMask24;
    // Dividing by 2^24 maps the 24-bit state into [0, 1).
    c.rndLast = float(c.rndSeed) / 16777216.0f;
    return Value::fromSingle(c.rndLast);
}

Value fnRandomize(Context& c, BArgs a) {
    double seed;
    if (hasArg(a, 0)) {
        if (a[0].isNull())
            raise(err::InvalidUseOfNull);
        seed = toDouble(a[0]);
    } else {
        const QTime now = QTime::currentTime();
        // With no argument, the seed is seconds since midnight, with the milliseconds as a
        // fraction.
        seed = now.msecsSinceStartOfDay() / 1000.0;
    }
    std::uint64_t bits;
    std::memcpy(&bits, &seed, sizeof bits);
    // XOR the double's two 32-bit halves, then fold that word's two 16-bit halves into 16 bits,
    // shifted up to bits 8 to 23.
    std::uint32_t high = std::uint32_t(bits >> 32);
    high ^= std::uint32_t(bits);
    const std::uint32_t mixed = ((high & 0xFFFF) ^ (high >> 16)) << 8;
    // Only the middle 16 bits are replaced and the low byte of the current state is kept. The same
    // Randomize seed therefore repeats a sequence only when that low byte also matches.
    c.rndSeed = (c.rndSeed & 0xFF) | (mixed & 0xFFFF00);
    return Value();
}

Value fnRGB(Context&, BArgs a) {
    std::int32_t parts[3];
    for (int i = 0; i < 3; ++i) {
        const std::int32_t p = intArg(a[i]);
        // Negative parts are errors and parts above 255 are clamped: RGB(300, 0, 1) is 255 + 65536
        // = 65791.
        if (p < 0)
            raise(err::InvalidProcedureCall);
        parts[i] = std::min(p, 255);
    }
    return Value::fromLong(parts[0] + parts[1] * 256 + parts[2] * 65536);
}

constexpr Builtin kMath[] = {
    {"Abs", 1, 1, fnAbs},
    {"Sgn", 1, 1, fnSgn},
    {"Sqr", 1, 1, fnSqr},
    {"Atn", 1, 1, fnAtn},
    {"Cos", 1, 1, fnCos},
    {"Sin", 1, 1, fnSin},
    {"Tan", 1, 1, fnTan},
    {"Exp", 1, 1, fnExp},
    {"Log", 1, 1, fnLog},
    {"Rnd", 0, 1, fnRnd},
    {"Randomize", 0, 1, fnRandomize}, // also a function: its value is Empty
    {"RGB", 3, 3, fnRGB},
};

} // namespace

std::span<const Builtin> mathBuiltins() {
    return kMath;
}

} // namespace vbs
