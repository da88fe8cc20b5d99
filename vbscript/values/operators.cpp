/*
 * Runs the language's binary and unary operators on Values. binaryOp first tries fastPath, which
 * covers Integer/Long/Double arithmetic and comparisons, byte-string joins, joining text with an
 * integer, and String with String. Anything else has its object operands resolved to their default
 * values and goes by operator to logical, compareValues or the arithmetic helpers. In arithmetic,
 * operandOf turns each side into an Operand, widen picks the result kind, and integral, floating,
 * currency or dateResult check the range and narrow the result. compareAsWritten decides how text
 * meets a number by how each side was written in the code, then defers to binaryOp.
 */
#include "operators.h"

#include "convert.h"
#include "errors.h"
#include "fast_numeric.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vbs {

namespace {

// Runs before the joined string is built, so a result longer than kMaxStringLength raises
// OutOfMemory without ever being allocated.
void checkConcatLength(qsizetype a, qsizetype b) {
    if (a + b > kMaxStringLength)
        raise(err::OutOfMemory);
}

QString concatenated(const QString& a, const QString& b) {
    checkConcatLength(a.size(), b.size());
    return a + b;
}

// Kinds an arithmetic operand can have after its conversion, narrowest first.
enum class Num { Byte, Integer, Long, Single, Double, Currency, Date };

// Both fields are set for Byte, Integer and Long. Single, Double and Date leave i at 0, so only d
// counts for them. For Currency, i holds the exact scaled amount and d the unscaled one: 1.5 gives
// i = 15000 and d = 1.5.
struct Operand {
    Num kind;
    double d;       // the value (every kind)
    std::int64_t i; // integer kinds and Currency (scaled by 10000)
};

// Brings an operand of + - * to a number, with Empty as an Integer 0 that takes the other
// side's type (see widen()).
Operand operandOf(const Value& v) {
    // Null, arrays and objects never get here, because binaryOp returns or raises for them first.
    // True becomes Integer -1, and a String is read as a Double, so "3" - 1 is Double 2.
    switch (v.type()) {
    case Type::Empty:
        return {Num::Integer, 0, 0};
    case Type::Boolean:
        return {Num::Integer, v.boolValue() ? -1.0 : 0.0, v.boolValue() ? -1 : 0};
    case Type::Byte:
        return {Num::Byte, double(v.byteValue()), v.byteValue()};
    case Type::Integer:
        return {Num::Integer, double(v.integerValue()), v.integerValue()};
    case Type::Long:
        return {Num::Long, double(v.longValue()), v.longValue()};
    case Type::Single:
        return {Num::Single, double(v.singleValue()), 0};
    case Type::Double:
        return {Num::Double, v.doubleValue(), 0};
    case Type::Currency:
        return {Num::Currency, double(v.currencyValue()) / 10000.0, v.currencyValue()};
    case Type::Date:
        return {Num::Date, v.doubleValue(), 0};
    case Type::String:
        return {Num::Double, toDouble(v), 0};
    default:
        raise(err::TypeMismatch);
    }
}

// Date wins over every other kind, then Currency. Single with Long gives Double, not Single.
// Otherwise the later enum entry wins: Byte with Integer is Integer, and Integer with Single is
// Single.
Num widen(Num a, Num b) {
    if (a == Num::Date || b == Num::Date)
        return Num::Date;
    if (a == Num::Currency || b == Num::Currency)
        return Num::Currency;
    if ((a == Num::Single && b == Num::Long) || (a == Num::Long && b == Num::Single))
        return Num::Double;
    return std::max(a, b);
}

// An integral result in the narrowest of `kind` and wider integer types that holds it.
Value integral(Num kind, std::int64_t r) {
    // kind is the narrowest type allowed. Integer with r = 40000 gives Long, Byte with r = 300
    // gives Integer, and anything beyond 32 bits gives Double. A Long kind never narrows back to
    // Integer.
    if (kind == Num::Byte && r >= 0 && r <= 255)
        return Value::fromByte(std::uint8_t(r));
    if (kind <= Num::Integer && r >= -32768 && r <= 32767)
        return Value::fromInteger(std::int16_t(r));
    if (r >= std::numeric_limits<std::int32_t>::min() &&
        r <= std::numeric_limits<std::int32_t>::max())
        return Value::fromLong(std::int32_t(r));
    return Value::fromDouble(double(r));
}

// Infinity and NaN raise Overflow. A Single result too large for a float becomes a Double instead
// of raising.
Value floating(Num kind, double r) {
    if (!std::isfinite(r))
        raise(err::Overflow);
    if (kind == Num::Single) {
        if (std::fabs(r) <= double(std::numeric_limits<float>::max()))
            return Value::fromSingle(float(r));
        return Value::fromDouble(r);
    }
    return Value::fromDouble(r);
}

// Takes an amount already multiplied by 10000. The negated test also rejects NaN. The value is
// rounded half to even before it is stored as a whole number.
Value currency(double scaled) {
    if (!(scaled >= -9.2233720368547758e18 && scaled < 9.2233720368547758e18))
        raise(err::Overflow);
    return Value::fromCurrency(std::int64_t(roundHalfEven(scaled)));
}

// The accepted range of Date serial numbers. NaN fails the negated test as well.
Value dateResult(double r) {
    if (!(r >= -657434.0 && r < 2958466.0))
        raise(err::Overflow);
    return Value::fromDate(r);
}

Value arithmetic(BinaryOp op, const Value& av, const Value& bv) {
    Operand a = operandOf(av);
    Operand b = operandOf(bv);
    // An Empty side takes the other side's kind, so Empty + Byte 5 is Byte 5. Two Empty operands
    // widen to Integer 0.
    Num kind = av.isEmpty() && !bv.isEmpty()   ? b.kind
               : bv.isEmpty() && !av.isEmpty() ? a.kind
                                               : widen(a.kind, b.kind);
    // A Date times anything is a Double, and Date minus Date is a Double. Date plus Date and Date
    // minus a number stay Date.
    if (op == BinaryOp::Mul && kind == Num::Date)
        kind = Num::Double;
    if (op == BinaryOp::Sub && a.kind == Num::Date && b.kind == Num::Date)
        kind = Num::Double;
    switch (kind) {
    case Num::Byte:
    case Num::Integer:
    case Num::Long: {
        // The operands fit in 32 bits, so sums and products fit in int64 without wrapping.
        // integral then picks the width; for example Long 65536 * 65536 becomes Double.
        const std::int64_t r = op == BinaryOp::Add   ? a.i + b.i
                               : op == BinaryOp::Sub ? a.i - b.i
                                                     : a.i * b.i;
        return integral(kind, r);
    }
    case Num::Single:
    case Num::Double: {
        const double r = op == BinaryOp::Add   ? a.d + b.d
                         : op == BinaryOp::Sub ? a.d - b.d
                                               : a.d * b.d;
        return floating(kind, r);
    }
    case Num::Currency: {
        // A product of two unscaled values is scaled once: 1.5 * 2 gives 30000, which is 3. For +
        // and -, a Currency side adds its exact scaled amount and the other side is scaled from d:
        // Currency 1.5 + Integer 2 gives 15000 + 20000 = 35000, which is 3.5.
        if (op == BinaryOp::Mul)
            return currency(a.d * b.d * 10000.0);
        const double sa = a.kind == Num::Currency ? double(a.i) : a.d * 10000.0;
        const double sb = b.kind == Num::Currency ? double(b.i) : b.d * 10000.0;
        return currency(op == BinaryOp::Add ? sa + sb : sa - sb);
    }
    case Num::Date:
        return dateResult(op == BinaryOp::Add ? a.d + b.d : a.d - b.d);
    }
    raise(err::TypeMismatch);
}

Value add(const Value& a, const Value& b) {
    // + joins two strings as & does. A string plus Empty is that string unchanged. A string with a
    // number goes to arithmetic and is read as a Double.
    if (a.isString() && b.isString())
        return Value(concatenated(a.stringValue(), b.stringValue()));
    if ((a.isString() && b.isEmpty()) || (a.isEmpty() && b.isString()))
        return a.isString() ? a : b;
    return arithmetic(BinaryOp::Add, a, b);
}

Value divide(const Value& av, const Value& bv) {
    const double a = toDouble(av);
    const double b = toDouble(bv);
    // 0 / 0 raises Overflow, and any other value divided by 0 raises DivisionByZero.
    if (b == 0) {
        if (a == 0)
            raise(err::Overflow);
        raise(err::DivisionByZero);
    }
    // A Single result only when a Single takes part and neither side is Double, Long, String,
    // Currency or Date. Single / Integer is a Single, and Integer / Integer is a Double.
    const bool single =
        (av.type() == Type::Single || bv.type() == Type::Single) && av.type() != Type::Double &&
        bv.type() != Type::Double && av.type() != Type::Long && bv.type() != Type::Long &&
        av.type() != Type::String && bv.type() != Type::String && av.type() != Type::Currency &&
        bv.type() != Type::Currency && av.type() != Type::Date && bv.type() != Type::Date;
    return floating(single ? Num::Single : Num::Double, a / b);
}

// Integer kind of an operand of \ Mod And Or...: Byte, Integer or Long.
Num integerKind(const Value& v) {
    // Every other type counts as Long, Double and String included, and toLong converts its value.
    switch (v.type()) {
    case Type::Byte:
        return Num::Byte;
    case Type::Integer:
    case Type::Boolean:
    case Type::Empty:
        return Num::Integer;
    default:
        return Num::Long;
    }
}

std::int64_t integerOf(const Value& v) {
    return toLong(v);
}

Value intDivOrMod(BinaryOp op, const Value& av, const Value& bv) {
    const std::int64_t a = integerOf(av);
    const std::int64_t b = integerOf(bv);
    if (b == 0)
        raise(err::DivisionByZero);
    const Num kind = std::max(integerKind(av), integerKind(bv));
    return integral(kind, op == BinaryOp::IntDiv ? a / b : a % b);
}

Value power(const Value& av, const Value& bv) {
    const double a = toDouble(av);
    const double b = toDouble(bv);
    // 0 raised to a negative power raises DivisionByZero. A negative base with a fractional
    // exponent raises InvalidProcedureCall, so (-8) ^ (1/3) raises.
    if (a == 0 && b < 0)
        raise(err::DivisionByZero);
    if (a < 0 && b != std::floor(b))
        raise(err::InvalidProcedureCall);
    return floating(Num::Double, std::pow(a, b));
}

// The type of And, Or, Xor, Eqv, Imp and Not: Empty makes it a Long.
Num logicalKind(const Value& v) {
    // Unlike arithmetic, where Empty is an Integer 0, here Empty makes the result a Long, as Not
    // Empty gives Long -1.
    return v.isEmpty() ? Num::Long : integerKind(v);
}

// Keeps an integer result to the width of its type (Not of a Byte stays in 0..255).
std::int64_t fitted(Num kind, std::int64_t r) {
    // Cuts the result to its type's width: for a Byte, Not 5 is -6 as int64 and becomes 250.
    return kind == Num::Byte ? std::uint8_t(r) : kind == Num::Integer ? std::int16_t(r) : r;
}

Value logical(BinaryOp op, const Value& av, const Value& bv) {
    const bool an = av.isNull();
    const bool bn = bv.isNull();
    if (an || bn) {
        // Three-valued logic: the result is known where the other side decides it (False And
        // Null is False, x Or Null keeps the bits set in x, x Imp Null is Not x); when no bit
        // is known the result is Null.
        if (an && bn)
            return Value::null();
        // Traces: Integer 6 Or Null gives Integer 6, and 0 And Null gives 0 (False when that side
        // is a Boolean). False Imp Null gives ~0 = -1, which is True, while True Imp Null gives
        // ~(-1) = 0, which is Null. Null Imp x keeps x's bits, because Not Null is unknown. Xor
        // and Eqv with Null are always Null.
        const Value& other = an ? bv : av;
        const Num kind = logicalKind(other);
        const std::int64_t k = toLong(other);
        const bool boolSide = other.type() == Type::Boolean;
        auto knownOrNull = [&](std::int64_t r) {
            r = fitted(kind, r);
            // A zero result says no bit is known, except for And, where 0 really is known to be
            // zero.
            if (r == 0 && op != BinaryOp::And)
                return Value::null();
            return boolSide ? Value::fromBool(r != 0) : integral(kind, r);
        };
        switch (op) {
        case BinaryOp::And:
            return k == 0 ? knownOrNull(0) : Value::null();
        case BinaryOp::Or:
            return knownOrNull(k);
        case BinaryOp::Imp:
            return knownOrNull(an ? k : ~k);
        default:
            return Value::null();
        }
    }
    const std::int64_t a = toLong(av);
    const std::int64_t b = toLong(bv);
    std::int64_t r = 0;
    switch (op) {
    case BinaryOp::And:
        r = a & b;
        break;
    case BinaryOp::Or:
        r = a | b;
        break;
    case BinaryOp::Xor:
        r = a ^ b;
        break;
    case BinaryOp::Eqv:
        r = ~(a ^ b);
        break;
    case BinaryOp::Imp:
        r = ~a | b;
        break;
    default:
        break;
    }
    // The result is Boolean only when both sides are Boolean. Boolean with Integer gives an
    // Integer, because integerKind counts a Boolean as Integer. Each other kind is cut to its
    // width.
    if (av.type() == Type::Boolean && bv.type() == Type::Boolean)
        return Value::fromBool(r != 0);
    const Num kind = std::max(logicalKind(av), logicalKind(bv));
    if (kind == Num::Byte)
        return Value::fromByte(std::uint8_t(r));
    if (kind == Num::Integer)
        return Value::fromInteger(std::int16_t(r));
    return Value::fromLong(std::int32_t(r));
}

bool isNumberLike(const Value& v) {
    return v.isNumericType() || v.type() == Type::Date;
}

int sign(double d) {
    return d < 0 ? -1 : d > 0 ? 1 : 0;
}

} // namespace

int compareValues(const Value& ain, const Value& bin, bool textCompare) {
    // Objects compare by their default values. The result 2 tells binaryOp to return Null for any
    // comparison.
    const Value a = resolveDefault(ain);
    const Value b = resolveDefault(bin);
    if (a.isNull() || b.isNull())
        return 2;
    if (a.isString() && b.isString()) {
        // Without textCompare, QString::compare orders strings by UTF-16 code units.
        const int c = a.stringValue().compare(b.stringValue(), textCompare ? Qt::CaseInsensitive
                                                                           : Qt::CaseSensitive);
        return c < 0 ? -1 : c > 0 ? 1 : 0;
    }
    if (a.isString() || b.isString()) {
        const Value& s = a.isString() ? a : b;
        const Value& o = a.isString() ? b : a;
        // Empty equals "" and is less than any other text.
        if (o.isEmpty()) {
            const int c = s.stringValue().isEmpty() ? 0 : 1;
            return a.isString() ? c : -c;
        }
        // Text is greater than any number, Boolean or date, whatever it holds. Literals
        // written in the code are the exceptions (compareAsWritten).
        if (isNumberLike(o))
            return a.isString() ? 1 : -1;
        raise(err::TypeMismatch);
    }
    // Two Currencies compare exactly by their scaled amounts. Other number pairs compare by the
    // sign of their Double difference.
    if ((a.isEmpty() || isNumberLike(a)) && (b.isEmpty() || isNumberLike(b))) {
        if (a.type() == Type::Currency && b.type() == Type::Currency)
            return a.currencyValue() < b.currencyValue()   ? -1
                   : a.currencyValue() > b.currencyValue() ? 1
                                                           : 0;
        // A Single against a Double compares at the Single's precision: CSng(0.1) = 0.1.
        if ((a.type() == Type::Single && b.type() == Type::Double) ||
            (a.type() == Type::Double && b.type() == Type::Single)) {
            // Rounding both sides to float makes CSng(0.1) equal the Double 0.1, which it would
            // not as Doubles.
            const float x = float(toDouble(a)), y = float(toDouble(b));
            return x < y ? -1 : x > y ? 1 : 0;
        }
        return sign(toDouble(a) - toDouble(b));
    }
    raise(err::TypeMismatch);
}

Value compareAsWritten(BinaryOp op, const Value& ain, bool aLiteral, const Value& bin,
                       bool bLiteral) {
    // Objects stand for their default values; anything else is read where it is.
    Value defaultA, defaultB;
    // The defaults live in locals declared above, so the references stay valid for the rest of the
    // function.
    const Value& a = ain.isObject() ? (defaultA = resolveDefault(ain)) : ain;
    const Value& b = bin.isObject() ? (defaultB = resolveDefault(bin)) : bin;
    // Two strings, two non-strings, or text against something that is not number-like (Empty,
    // Null, an array) take binaryOp's rules unchanged.
    if (a.isString() == b.isString() || !isNumberLike(a.isString() ? b : a))
        return binaryOp(op, a, b);
    const bool textFirst = a.isString();
    const Value& text = textFirst ? a : b;
    const Value& other = textFirst ? b : a;
    const bool textLiteral = textFirst ? aLiteral : bLiteral;
    const bool otherLiteral = textFirst ? bLiteral : aLiteral;
    if (otherLiteral) {
        // "42" = 42: the text is read as a number, or as a date against a date literal.
        const Value read = other.type() == Type::Date ? Value::fromDate(toDate(text))
                                                      : Value::fromDouble(toDouble(text));
        // The order of the operands is kept, so "5" < 7 stays text-first.
        return textFirst ? binaryOp(op, read, other) : binaryOp(op, other, read);
    }
    if (textLiteral) {
        // "10" > n: the number is compared as its text ("True"/"False" for a Boolean).
        const int c = text.stringValue().compare(toString(other));
        const int sign = c < 0 ? -1 : c > 0 ? 1 : 0;
        return comparisonResult(op, textFirst ? sign : -sign);
    }
    // Neither side is a literal, so binaryOp applies and the text is the greater.
    return binaryOp(op, a, b);
}

namespace {

// The common cases of loops and string building, without the general conversions: the
// numeric ones, then String with String.
// "k" & i and i & "k": the digits go straight into the result, one allocation.
Value concatWithInteger(const QString& s, std::int64_t n, bool numberFirst) {
    char16_t buf[IntegerTextMax];
    char16_t* end = buf + IntegerTextMax;
    // writeInteger fills the buffer backward from end and returns the first digit, so the digits
    // lie between digits and end. For "k" & 42, count is 2 and the result has length 3.
    const char16_t* digits = writeInteger(n, end);
    const qsizetype count = end - digits;
    checkConcatLength(s.size(), count);
    // Left uninitialised because the two copies below fill every position of the result.
    QString r(s.size() + count, Qt::Uninitialized);
    QChar* out = r.data();
    const QChar* d = reinterpret_cast<const QChar*>(digits);
    if (numberFirst) {
        std::copy(d, d + count, out);
        std::copy(s.constBegin(), s.constEnd(), out + count);
    } else {
        std::copy(s.constBegin(), s.constEnd(), out);
        std::copy(d, d + count, out + s.size());
    }
    return Value(std::move(r));
}

// Returns false and leaves out untouched when no shortcut applies, and binaryOp then uses its
// general rules.
bool fastPath(BinaryOp op, const Value& a, const Value& b, Value& out) {
    if (isFastNumeric(op, a, b)) {
        out = fastNumeric(op, a, b);
        return true;
    }
    if (op == BinaryOp::Concat || (op == BinaryOp::Add && a.isString() && b.isString())) {
        // An object joins by its default value, which may be Null (binaryOp).
        if ((a.hasOddBytes() || b.hasOddBytes()) && !a.isObject() && !b.isObject()) {
            // Byte strings join byte by byte: ChrB(65) & ChrB(66) is two bytes.
            auto bytes = [](const Value& v) { return v.isNull() ? QByteArray() : bytesOfText(v); };
            out = textOfBytes(bytes(a) + bytes(b));
            return true;
        }
        // Only Integer and Long join this way; a Byte or any other type goes through the general
        // join. + with text and a number is not a join and goes to arithmetic.
        if (a.isString() && isSmallInteger(b)) {
            out = concatWithInteger(a.stringValue(), smallIntegerOf(b), false);
            return true;
        }
        if (isSmallInteger(a) && b.isString()) {
            out = concatWithInteger(b.stringValue(), smallIntegerOf(a), true);
            return true;
        }
    }
    if (a.isString() && b.isString()) {
        switch (op) {
        case BinaryOp::Concat:
        case BinaryOp::Add:
            out = Value(concatenated(a.stringValue(), b.stringValue()));
            return true;
        case BinaryOp::Eq:
        case BinaryOp::Ne:
        case BinaryOp::Lt:
        case BinaryOp::Gt:
        case BinaryOp::Le:
        case BinaryOp::Ge: {
            // A case-sensitive comparison by code units, the same order compareValues gives when
            // textCompare is false.
            const int c = a.stringValue().compare(b.stringValue());
            out = comparisonResult(op, c < 0 ? -1 : c > 0 ? 1 : 0);
            return true;
        }
        default:
            return false;
        }
    }
    return false;
}

} // namespace

Value binaryOp(BinaryOp op, const Value& ain, const Value& bin) {
    Value fast;
    if (fastPath(op, ain, bin, fast))
        return fast;
    if (op == BinaryOp::Concat) {
        // Null joins as "" unless both sides are Null. An object joins by its default value,
        // a Null one as "" too; the object itself is no Null (o & o is "").
        if (ain.isNull() && bin.isNull())
            return Value::null();
        const Value a = resolveDefault(ain);
        const Value b = resolveDefault(bin);
        if (a.hasOddBytes() || b.hasOddBytes()) {
            auto bytes = [](const Value& v) { return v.isNull() ? QByteArray() : bytesOfText(v); };
            return textOfBytes(bytes(a) + bytes(b));
        }
        return Value(concatenated(toStringOrEmpty(a), toStringOrEmpty(b)));
    }
    const Value a = resolveDefault(ain);
    const Value b = resolveDefault(bin);
    // Logical operators and comparisons handle Null themselves. That is why the Null check below
    // only comes after them.
    switch (op) {
    case BinaryOp::And:
    case BinaryOp::Or:
    case BinaryOp::Xor:
    case BinaryOp::Eqv:
    case BinaryOp::Imp:
        return logical(op, a, b);
    case BinaryOp::Eq:
    case BinaryOp::Ne:
    case BinaryOp::Lt:
    case BinaryOp::Gt:
    case BinaryOp::Le:
    case BinaryOp::Ge: {
        const int c = compareValues(a, b);
        if (c == 2)
            return Value::null();
        return comparisonResult(op, c);
    }
    default:
        break;
    }
    if (a.isNull() || b.isNull())
        return Value::null();
    // An array operand of an arithmetic operator raises TypeMismatch.
    if (a.isArray() || b.isArray())
        raise(err::TypeMismatch);
    switch (op) {
    case BinaryOp::Add:
        return add(a, b);
    case BinaryOp::Sub:
    case BinaryOp::Mul:
        return arithmetic(op, a, b);
    case BinaryOp::Div:
        return divide(a, b);
    case BinaryOp::IntDiv:
    case BinaryOp::Mod:
        return intDivOrMod(op, a, b);
    case BinaryOp::Pow:
        return power(a, b);
    default:
        raise(err::TypeMismatch);
    }
}

QString concatText(const Value& v) {
    // A string is returned as it is, without being converted.
    if (v.isString())
        return v.stringValue();
    if (v.isObject())
        return toStringOrEmpty(resolveDefault(v));
    return toStringOrEmpty(v);
}

Value negate(const Value& in) {
    const Value v = resolveDefault(in);
    switch (v.type()) {
    case Type::Null:
        return v;
    case Type::Empty:
        return Value::fromInteger(0);
    case Type::Boolean:
        // True (-1) negates to Integer 1. A Byte becomes an Integer, since its negation is below
        // 0. -(-32768) becomes a Long through integral.
        return Value::fromInteger(v.boolValue() ? 1 : 0);
    case Type::Byte:
        return Value::fromInteger(std::int16_t(-int(v.byteValue())));
    case Type::Integer:
        return integral(Num::Integer, -std::int64_t(v.integerValue()));
    case Type::Long:
        return integral(Num::Long, -std::int64_t(v.longValue()));
    case Type::Single:
        return Value::fromSingle(-v.singleValue());
    case Type::Double:
        return Value::fromDouble(-v.doubleValue());
    case Type::Currency:
        // The smallest int64 has no positive counterpart, so negating it raises Overflow.
        if (v.currencyValue() == std::numeric_limits<std::int64_t>::min())
            raise(err::Overflow);
        return Value::fromCurrency(-v.currencyValue());
    case Type::Date:
        return dateResult(-v.doubleValue());
    case Type::String:
        return Value::fromDouble(-toDouble(v));
    default:
        raise(err::TypeMismatch);
    }
}

Value logicalNot(const Value& in) {
    const Value v = resolveDefault(in);
    switch (v.type()) {
    case Type::Null:
        return v;
    case Type::Boolean:
        return Value::fromBool(!v.boolValue());
    case Type::Empty:
        // Not Empty is Not 0, which is Long -1. A Byte stays in 0..255: Not 5 is 250.
        return Value::fromLong(-1);
    case Type::Byte:
        return Value::fromByte(std::uint8_t(~v.byteValue()));
    case Type::Integer:
        return Value::fromInteger(std::int16_t(~v.integerValue()));
    default:
        return Value::fromLong(~toLong(v));
    }
}

bool isSameObject(const Value& a, const Value& b) {
    if (!a.isObject() || !b.isObject())
        raise(err::ObjectRequired);
    // Two objects are the same only when they hold the same object().
    return a.object() == b.object();
}

} // namespace vbs
