// Conversion functions: CStr, CInt..., Hex, Oct, Int, Fix, Round.
#include "builtins_table.h"

#include <cmath>

namespace vbs {

namespace {

// Arrays are rejected here with a type mismatch before convertTo sees them; every other type,
// objects included, is passed to convertTo unchanged.
template <Type T> Value fnConvert(Context&, BArgs a) {
    if (a[0].isArray())
        raise(err::TypeMismatch);
    return convertTo(a[0], T);
}

// Hex/Oct: Integer-sized values give 16 bits, others 32.
Value radixString(const Value& in, int base) {
    // An object argument is replaced by its default value first, so Hex(obj) formats that value.
    const Value v = resolveDefault(in);
    if (v.isNull())
        return Value::null();
    if (v.isEmpty())
        return Value(QStringLiteral("0"));
    const std::int32_t n = toLong(v);
    const bool narrow =
        v.type() == Type::Integer || v.type() == Type::Byte || v.type() == Type::Boolean;
    // Narrow types are cut to their low 16 bits, so CInt(-1) gives 65535 and Hex prints "FFFF",
    // while the Long -1 keeps all 32 bits and gives "FFFFFFFF".
    const std::uint32_t bits = narrow ? std::uint32_t(std::uint16_t(n)) : std::uint32_t(n);
    // QString::number writes its hex digits in lower case, so they are upper-cased here.
    return Value(QString::number(bits, base).toUpper());
}

Value fnHex(Context&, BArgs a) {
    return radixString(a[0], 16);
}
Value fnOct(Context&, BArgs a) {
    return radixString(a[0], 8);
}

// Int and Fix keep the numeric type of their argument.
Value wholePart(const Value& in, bool towardMinusInfinity) {
    const Value v = resolveDefault(in);
    auto cut = [&](double d) { return towardMinusInfinity ? std::floor(d) : std::trunc(d); };
    switch (v.type()) {
    case Type::Null:
        return v;
    case Type::Empty:
        return Value::fromInteger(0);
    case Type::Boolean:
        // Int(True) and Fix(True) give the Integer -1, not a Boolean.
        return Value::fromInteger(v.boolValue() ? -1 : 0);
    case Type::Byte:
    case Type::Integer:
    case Type::Long:
        return v;
    case Type::Single:
        return Value::fromSingle(float(cut(v.singleValue())));
    case Type::Double:
        return Value::fromDouble(cut(v.doubleValue()));
    case Type::Date:
        return Value::fromDate(cut(v.doubleValue()));
    case Type::Currency: {
        const std::int64_t c = v.currencyValue();
        // Currency holds ten-thousandths, and the integer division here truncates toward zero; for
        // -2.5 (c = -25000) w is -20000, and Int then steps down to -30000 while Fix keeps -2.
        std::int64_t w = c / 10000 * 10000;
        if (towardMinusInfinity && c < 0 && w != c)
            w -= 10000;
        return Value::fromCurrency(w);
    }
    case Type::String:
        // A string is converted to Double before it is cut, so Int("2.7") gives the Double 2.
        return Value::fromDouble(cut(toDouble(v)));
    default:
        raise(err::TypeMismatch);
    }
}

Value fnInt(Context&, BArgs a) {
    return wholePart(a[0], true);
}
Value fnFix(Context&, BArgs a) {
    return wholePart(a[0], false);
}

// Rounds half to even at the given number of decimal places by scaling, rounding and scaling back.
double roundTo(double d, int places) {
    if (places == 0)
        return roundHalfEven(d);
    const double scale = std::pow(10.0, places);
    const double scaled = d * scale;
    // At or beyond 2^52 in magnitude a double has no fractional bits, so rounding the scaled value
    // could change nothing; an infinite product is returned unrounded too.
    if (!std::isfinite(scaled) || std::fabs(scaled) >= 4503599627370496.0)
        return d; // already more precise than asked
    return roundHalfEven(scaled) / scale;
}

Value fnRound(Context&, BArgs a) {
    const Value v = resolveDefault(a[0]);
    const std::int32_t places = intArg(a, 1, 0);
    // The places argument is checked before the value's type, so a negative count raises 5 even
    // when the value is Null.
    if (places < 0)
        raise(err::InvalidProcedureCall);
    switch (v.type()) {
    case Type::Null:
        return v;
    case Type::Empty:
        return Value::fromInteger(0);
    case Type::Boolean:
    case Type::Byte:
    case Type::Integer:
    case Type::Long:
        // Whole-number types, Boolean included, are returned unchanged with their own type.
        return v;
    case Type::Single:
        return Value::fromSingle(float(roundTo(v.singleValue(), places)));
    case Type::Currency: {
        if (places >= 4)
            return v;
        // One unit of the last digit to keep, in ten-thousandths: with places 2, unit is 100, and
        // 1.2345 (12345) gives 123.45, which rounds to 123 and comes back as 12300, or 1.23.
        const std::int64_t unit = std::int64_t(std::pow(10.0, 4 - places));
        const double q = roundHalfEven(double(v.currencyValue()) / double(unit));
        return Value::fromCurrency(std::int64_t(q) * unit);
    }
    default:
        // Dates, strings and Doubles all fall through to here and come back as Doubles.
        return Value::fromDouble(roundTo(toDouble(v), places));
    }
}

// The minimum and maximum argument counts are checked by callBuiltin before any of these functions
// runs, which is why they read a[0] without checking.
constexpr Builtin kConversions[] = {
    {"CStr", 1, 1, fnConvert<Type::String>},
    {"CInt", 1, 1, fnConvert<Type::Integer>},
    {"CLng", 1, 1, fnConvert<Type::Long>},
    {"CDbl", 1, 1, fnConvert<Type::Double>},
    {"CSng", 1, 1, fnConvert<Type::Single>},
    {"CCur", 1, 1, fnConvert<Type::Currency>},
    {"CByte", 1, 1, fnConvert<Type::Byte>},
    {"CBool", 1, 1, fnConvert<Type::Boolean>},
    {"CDate", 1, 1, fnConvert<Type::Date>},
    {"Hex", 1, 1, fnHex},
    {"Oct", 1, 1, fnOct},
    {"Int", 1, 1, fnInt},
    {"Fix", 1, 1, fnFix},
    {"Round", 1, 2, fnRound},
};

} // namespace

std::span<const Builtin> conversionBuiltins() {
    return kConversions;
}

} // namespace vbs
