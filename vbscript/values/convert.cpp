/*
 * Converts script values between types, formats numbers, currency and dates as text, and parses
 * text back into numbers and dates. Converters first reduce an object to its default member's
 * value through resolveDefault, then most go through numberOf, which gives any convertible value
 * as a double. Failures raise script errors, while parseNumber and parseDate only return false.
 * Dates are OLE serials: whole days from 1899-12-30 plus the time as a fraction, which for
 * negative days counts away from zero, so -1.5 is noon of 1899-12-29. Separators, month names and
 * day order follow scriptLocale, and date text is parsed in four phases: tokenize, take the time,
 * classify what remains, assemble the calendar day.
 */
#include "convert.h"

#include "errors.h"
#include "fast_numeric.h"
#include "script_locale.h"

#include <QDate>
#include <QDateTime>
#include <cmath>
#include <limits>

namespace vbs {

namespace {

constexpr double kSecondsPerDay = 86400.0;
// QDate's Julian day of the OLE epoch, 1899-12-30.
constexpr qint64 kOleEpochJulianDay = 2415019;
// OLE dates span the years 100..9999.
constexpr double kMinDate = -657434.0;
constexpr double kMaxDate = 2958465.99999;

// Calls invoke with an empty name as a property get, which asks for the default member; whatever
// invoke raises goes on to the caller.
Value defaultOf(Object* obj) {
    Value v = obj->invoke(QString(), InvokeKind::PropertyGet, {});
    return v;
}

// Marked noreturn so each range check can end in overflow() and the converter still needs no value
// after it.
[[noreturn]] void overflow() {
    raise(err::Overflow);
}

// Numeric value of anything that converts to a number; text must parse.
double numberOf(const Value& in) {
    // Objects are reduced first, so the switch never sees a live object. Empty counts as 0, True
    // as -1, Currency holds ten-thousandths (15000 gives 1.5), and a Date gives its serial
    // unchanged.
    const Value v = resolveDefault(in);
    switch (v.type()) {
    case Type::Empty:
        return 0;
    case Type::Null:
        raise(err::InvalidUseOfNull);
    case Type::Boolean:
        return v.boolValue() ? -1 : 0;
    case Type::Byte:
        return v.byteValue();
    case Type::Integer:
        return v.integerValue();
    case Type::Long:
        return v.longValue();
    case Type::Single:
        return v.singleValue();
    case Type::Double:
    case Type::Date:
        return v.doubleValue();
    case Type::Currency:
        return double(v.currencyValue()) / 10000.0;
    case Type::String: {
        double d;
        if (parseNumber(v.stringValue(), d))
            return d;
        raise(err::TypeMismatch);
    }
    default:
        raise(err::TypeMismatch);
    }
}

} // namespace

// Non-object values, Empty and Null included, pass through untouched. A Nothing reference raises
// ObjectNotSet, and an object whose default is the object itself is treated as having no default
// member.
Value resolveDefault(const Value& v) {
    if (!v.isObject())
        return v;
    Object* obj = v.object();
    if (!obj)
        raise(err::ObjectNotSet);
    Value r = defaultOf(obj);
    if (r.isObject() && r.object() == obj)
        raise(err::NoSuchMember); // no default member
    // A default member that is itself an object goes one level further, as the language does;
    // bounded so that an object returning itself cannot loop.
    for (int depth = 0; r.isObject() && depth < 8; ++depth) {
        if (!r.object())
            raise(err::ObjectNotSet);
        r = defaultOf(r.object());
    }
    // After eight further levels, a value that is still an object is a type mismatch rather than
    // an endless chain.
    if (r.isObject())
        raise(err::TypeMismatch);
    return r;
}

// Rounds halves to the even neighbour: 2.5 gives 2, 3.5 gives 4, and -2.5 gives -2, since its
// floor is -3 and fmod(-3, 2) is -1, not 0. NaN and infinities come back as they are.
double roundHalfEven(double d) {
    if (!std::isfinite(d))
        return d;
    const double f = std::floor(d);
    const double diff = d - f;
    if (diff < 0.5)
        return f;
    if (diff > 0.5)
        return f + 1;
    return std::fmod(f, 2.0) == 0 ? f : f + 1;
}

// Strings are matched after trimming and without regard to case, so " true " is True; other
// strings must parse as numbers. Every other type goes through numberOf, so Empty is False and
// Null raises.
bool toBool(const Value& in) {
    const Value v = resolveDefault(in);
    switch (v.type()) {
    case Type::Boolean:
        return v.boolValue();
    case Type::String: {
        // "#TRUE#" and "#FALSE#" are how Booleans are written in data files.
        const QString s = v.stringValue().trimmed();
        if (s.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0 ||
            s.compare(QLatin1String("#TRUE#"), Qt::CaseInsensitive) == 0)
            return true;
        if (s.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0 ||
            s.compare(QLatin1String("#FALSE#"), Qt::CaseInsensitive) == 0)
            return false;
        double d;
        // Numeric text is true when non-zero: "0" gives False, "-1.5" gives True.
        if (parseNumber(s, d))
            return d != 0;
        raise(err::TypeMismatch);
    }
    default:
        return numberOf(v) != 0;
    }
}

std::uint8_t toByte(const Value& v) {
    if (v.type() == Type::Boolean)
        return v.boolValue() ? 255 : 0; // True is all bits set
    const double d = roundHalfEven(numberOf(v));
    // The negated test also sends NaN to overflow. 255.5 rounds to 256 and overflows, while 254.5
    // rounds to 254.
    if (!(d >= 0 && d <= 255))
        overflow();
    return std::uint8_t(d);
}

std::int16_t toInteger(const Value& v) {
    if (v.type() == Type::Integer)
        return v.integerValue();
    // -32768.5 rounds to the even -32768 and fits; 32767.5 rounds to 32768 and overflows.
    const double d = roundHalfEven(numberOf(v));
    if (!(d >= -32768 && d <= 32767))
        overflow();
    return std::int16_t(d);
}

std::int32_t toLong(const Value& v) {
    // Integer and Long return at once, without the detour through double.
    switch (v.type()) {
    case Type::Integer:
        return v.integerValue();
    case Type::Long:
        return v.longValue();
    default:
        break;
    }
    const double d = roundHalfEven(numberOf(v));
    if (!(d >= -2147483648.0 && d <= 2147483647.0))
        overflow();
    return std::int32_t(d);
}

float toSingle(const Value& v) {
    const double d = numberOf(v);
    // Only finite values beyond float's largest magnitude overflow; digits lost to float precision
    // are not an error, and nothing is rounded here.
    if (std::isfinite(d) && std::fabs(d) > double(std::numeric_limits<float>::max()))
        overflow();
    return float(d);
}

double toDouble(const Value& v) {
    if (v.type() == Type::Double)
        return v.doubleValue();
    return numberOf(v);
}

std::int64_t toCurrency(const Value& in) {
    // Resolved first so a Currency default member keeps its exact scaled value. Other values are
    // scaled to ten-thousandths and rounded half to even, 1.5 becoming 15000.
    const Value v = resolveDefault(in);
    if (v.type() == Type::Currency)
        return v.currencyValue();
    const double d = roundHalfEven(numberOf(v) * 10000.0);
    // The bounds are the int64 range. The upper test is strict because 2^63 - 1 has no exact
    // double; its literal rounds to 2^63, which int64 cannot hold.
    if (!(d >= -922337203685477.5808e4 && d < 922337203685477.5807e4))
        overflow();
    return std::int64_t(d);
}

// Strings are tried as date text first, then as a plain serial inside the date range; a string
// that is neither is a type mismatch, while an out-of-range number of another type is an overflow.
double toDate(const Value& in) {
    const Value v = resolveDefault(in);
    double d;
    switch (v.type()) {
    case Type::Date:
        return v.doubleValue();
    case Type::String:
        if (parseDate(v.stringValue(), d))
            return d;
        if (parseNumber(v.stringValue(), d) && d >= kMinDate && d <= kMaxDate)
            return d;
        raise(err::TypeMismatch);
    case Type::Null:
        raise(err::InvalidUseOfNull);
    default:
        d = numberOf(v);
        if (!(d >= kMinDate && d < kMaxDate + 1))
            overflow();
        return d;
    }
}

// Writes the decimal digits backwards from end, one char16_t each, and returns where the text
// starts, so the caller must give room for the longest value and its sign. The magnitude is taken
// in unsigned arithmetic, so the most negative int64 negates without overflow, and the do-while
// writes "0" for zero. -123 writes 3, 2, 1 and then '-'.
char16_t* writeInteger(std::int64_t v, char16_t* end) {
    const bool negative = v < 0;
    std::uint64_t u = negative ? 0 - std::uint64_t(v) : std::uint64_t(v);
    do {
        *--end = char16_t(u'0' + u % 10);
        u /= 10;
    } while (u);
    if (negative)
        *--end = u'-';
    return end;
}

// The buffer is filled from its end, and the QString copies just the written span.
QString integerText(std::int64_t v) {
    char16_t buf[IntegerTextMax];
    char16_t* end = buf + IntegerTextMax;
    const char16_t* start = writeInteger(v, end);
    return QString(reinterpret_cast<const QChar*>(start), end - start);
}

// Empty becomes an empty string and Null raises. Booleans give the English words whatever the
// locale; numbers and dates use the formatters below, and an object is formatted as its default
// value.
QString toString(const Value& in) {
    switch (in.type()) {
    case Type::String:
        return in.stringValue();
    case Type::Empty:
        return QString();
    case Type::Null:
        raise(err::InvalidUseOfNull);
    case Type::Boolean:
        return in.boolValue() ? QStringLiteral("True") : QStringLiteral("False");
    case Type::Byte:
    case Type::Integer:
    case Type::Long:
        return integerText(in.type() == Type::Byte ? in.byteValue() : smallIntegerOf(in));
    case Type::Single:
        return formatSingle(in.singleValue());
    case Type::Double:
        return formatDouble(in.doubleValue());
    case Type::Currency:
        return formatCurrency(in.currencyValue());
    case Type::Date:
        return formatDate(in.doubleValue());
    case Type::Object:
        return toString(resolveDefault(in));
    default:
        raise(err::TypeMismatch);
    }
}

// Null yields an empty string here instead of raising as toString does.
QString toStringOrEmpty(const Value& v) {
    return v.isNull() ? QString() : toString(v);
}

// Hands out the string's UTF-16 code units as raw bytes in the machine's byte order, two per
// character. A value marked with odd bytes drops the last one, undoing the padding of textOfBytes:
// 3 bytes become a 2-character string flagged odd, and turn back into the same 3 bytes.
QByteArray bytesOfText(const Value& v) {
    const QString s = toString(v);
    QByteArray bytes(reinterpret_cast<const char*>(s.utf16()), s.size() * 2);
    if (v.hasOddBytes())
        bytes.chop(1);
    return bytes;
}

Value textOfBytes(const QByteArray& bytes) {
    QByteArray even = bytes;
    const bool odd = even.size() % 2 != 0;
    if (odd)
        even.append('\0');
    Value v(QString(reinterpret_cast<const QChar*>(even.constData()), even.size() / 2));
    v.setOddBytes(odd);
    return v;
}

// Null is refused for every target, String included; targets without a case here are a type
// mismatch.
Value convertTo(const Value& v, Type target) {
    if (v.isNull())
        raise(err::InvalidUseOfNull);
    switch (target) {
    case Type::Boolean:
        return Value::fromBool(toBool(v));
    case Type::Byte:
        return Value::fromByte(toByte(v));
    case Type::Integer:
        return Value::fromInteger(toInteger(v));
    case Type::Long:
        return Value::fromLong(toLong(v));
    case Type::Single:
        return Value::fromSingle(toSingle(v));
    case Type::Double:
        return Value::fromDouble(toDouble(v));
    case Type::Currency:
        return Value::fromCurrency(toCurrency(v));
    case Type::Date:
        return Value::fromDate(toDate(v));
    case Type::String:
        return Value(toString(v));
    default:
        raise(err::TypeMismatch);
    }
}

bool isTrue(const Value& in) {
    // Null counts as false here, where toBool would raise through numberOf.
    const Value v = resolveDefault(in);
    if (v.isNull())
        return false;
    return toBool(v);
}

// Accepts the whole trimmed text or nothing. "&H" and "&O" prefixes read hex or octal; any other
// text needs decimal digits with an optional sign, the locale's separators and an optional
// exponent.
bool parseNumber(QStringView text, double& out) {
    QStringView s = text.trimmed();
    if (s.isEmpty())
        return false;
    if (s.size() > 2 && s[0] == QLatin1Char('&')) {
        const QChar k = s[1].toUpper();
        int base = k == QLatin1Char('H') ? 16 : k == QLatin1Char('O') ? 8 : 0;
        if (!base)
            return false;
        bool ok = false;
        const qulonglong n = s.mid(2).toULongLong(&ok, base);
        // Values above 32 bits are rejected. "&HFFFF" gives -1, "&H0FFFF" has five digits and
        // gives 65535 as a Long, and "&HFFFFFFFF" gives -1 as a Long.
        if (!ok || n > 0xFFFFFFFFull)
            return false;
        // &hFFFF is -1 like the Integer literal; longer values are Longs.
        if (n <= 0xFFFF && s.size() - 2 <= (base == 16 ? 4 : 6))
            out = double(std::int16_t(std::uint16_t(n)));
        else
            out = double(std::int32_t(std::uint32_t(n)));
        return true;
    }
    // The separators of the current locale: "1.234,5" in German.
    const QChar decimal = scriptLocale().decimal;
    const QChar group = scriptLocale().group;
    QString clean;
    clean.reserve(s.size());
    // clean is a C-locale copy: one leading sign, ASCII digits, at most one '.', group separators
    // dropped. "-12,345.5" in an English locale becomes "-12345.5".
    qsizetype i = 0;
    if (s[i] == QLatin1Char('+') || s[i] == QLatin1Char('-'))
        clean += s[i++];
    bool digits = false;
    bool afterPoint = false;
    for (; i < s.size(); ++i) {
        const QChar c = s[i];
        if (c.isDigit() && c.unicode() < 128) {
            digits = true;
            clean += c;
        } else if (c == group && !afterPoint && digits) {
            continue; // thousands separator
        } else if (c == decimal && !afterPoint) {
            afterPoint = true;
            clean += QLatin1Char('.');
        } else {
            break;
        }
    }
    if (!digits)
        return false;
    // An exponent may be written with D as well as E, so "1.5D3" is 1500. Its digits are required,
    // so "1e" fails.
    if (i < s.size() && (s[i] == QLatin1Char('e') || s[i] == QLatin1Char('E') ||
                         s[i] == QLatin1Char('d') || s[i] == QLatin1Char('D'))) {
        qsizetype j = i + 1;
        QString exp = QStringLiteral("e");
        if (j < s.size() && (s[j] == QLatin1Char('+') || s[j] == QLatin1Char('-')))
            exp += s[j++];
        bool expDigits = false;
        while (j < s.size() && s[j].isDigit() && s[j].unicode() < 128) {
            exp += s[j++];
            expDigits = true;
        }
        if (!expDigits)
            return false;
        clean += exp;
        i = j;
    }
    // Trailing text of any kind, such as "12abc", makes the whole text no number.
    if (i != s.size())
        return false;
    bool ok = false;
    const double d = clean.toDouble(&ok);
    // An infinite result, as from "1e400", counts as no number.
    if (!ok || !std::isfinite(d))
        return false;
    out = d;
    return true;
}

// Empty counts as numeric; Null and Date do not. An object is judged by its default value, and any
// script error while resolving it just means not numeric.
bool looksNumeric(const Value& in) {
    switch (in.type()) {
    case Type::Empty:
    case Type::Boolean:
    case Type::Byte:
    case Type::Integer:
    case Type::Long:
    case Type::Single:
    case Type::Double:
    case Type::Currency:
        return true;
    case Type::String: {
        double d;
        return parseNumber(in.stringValue(), d);
    }
    case Type::Object: {
        if (!in.object())
            return false;
        try {
            return looksNumeric(resolveDefault(in));
        } catch (const ScriptException&) {
            return false;
        }
    }
    default:
        return false;
    }
}

// ---- formatting

namespace {

// printf's "%.15G" spells exponents as "E+020" on some platforms; normalise to two digits.
QString printfG(double d, int precision) {
    // "%G" with the given precision counts significant digits. Exponent digits lose leading zeros
    // down to two: "1E+020" becomes "1E+20", while "1E+05" stays.
    QString s = QString::asprintf("%.*G", precision, d);
    const qsizetype e = s.indexOf(QLatin1Char('E'));
    if (e >= 0) {
        QString mant = s.left(e);
        const QChar sign = s[e + 1];
        QString digits = s.mid(e + 2);
        while (digits.size() > 2 && digits.startsWith(QLatin1Char('0')))
            digits.remove(0, 1);
        s = mant + QLatin1Char('E') + sign + digits;
    }
    return s;
}

} // namespace

QString formatDouble(double d) {
    // Zero is caught first, which also gives "0" for -0.0 instead of printf's "-0".
    if (d == 0)
        return QStringLiteral("0");
    // Fifteen significant digits hide the binary tail, so 0.1 + 0.2 prints as 0.3 before
    // localizedNumber sees it.
    return localizedNumber(printfG(d, 15));
}

QString formatSingle(float f) {
    if (f == 0)
        return QStringLiteral("0");
    // Singles get seven significant digits.
    return localizedNumber(printfG(double(f), 7));
}

QString formatCurrency(std::int64_t scaled) {
    // Works on the magnitude in unsigned arithmetic so the most negative value is never negated in
    // int64. The fraction is padded to four digits, then trailing zeros are cut: 12500 shows as
    // 1.25 with the locale's decimal, -5 as -0.0005, and 30000 as plain 3. No digit grouping is
    // applied.
    const bool neg = scaled < 0;
    const std::uint64_t mag =
        neg ? std::uint64_t(0) - std::uint64_t(scaled) : std::uint64_t(scaled);
    QString s = QString::number(mag / 10000);
    std::uint64_t frac = mag % 10000;
    if (frac) {
        QString f = QString::number(frac).rightJustified(4, QLatin1Char('0'));
        while (f.endsWith(QLatin1Char('0')))
            f.chop(1);
        s += scriptLocale().decimal + f;
    }
    return neg ? QLatin1Char('-') + s : s;
}

// ---- dates

double dateFromParts(int year, int month, int day, int hour, int minute, double second) {
    // Years 0 to 29 mean 2000 to 2029 and 30 to 99 mean 1930 to 1999; negative years stay as they
    // are and fail the range check.
    if (year >= 0 && year < 30)
        year += 2000;
    else if (year >= 30 && year < 100)
        year += 1900;
    // Months roll over into years; days and times roll over through the calendar.
    qint64 m0 = qint64(month) - 1;
    // Floor division of the zero-based month: month 13 of 2020 gives January 2021, and month 0
    // gives the year before with m0 = 11, December.
    qint64 y = qint64(year) + (m0 >= 0 ? m0 / 12 : -((-m0 + 11) / 12));
    m0 -= (y - year) * 12;
    if (y < 100 || y > 9999)
        raise(err::InvalidProcedureCall);
    const QDate first(int(y), int(m0) + 1, 1);
    // Days count from the first of the month, so day 0 is the last day of the month before and day
    // 32 of January is February 1.
    const qint64 days = first.toJulianDay() - kOleEpochJulianDay + qint64(day) - 1;
    const double total =
        double(days) * kSecondsPerDay + double(hour) * 3600.0 + double(minute) * 60.0 + second;
    const double wholeDays = std::floor(total / kSecondsPerDay);
    const double time = (total - wholeDays * kSecondsPerDay) / kSecondsPerDay;
    // The time is kept positive within the day and then applied away from zero: 1899-12-29 at
    // 12:00 gives total -43200 seconds, whole days -1, time 0.5, and the result -1.5.
    const double result = wholeDays >= 0 ? wholeDays + time : wholeDays - time;
    // This catches times and days that roll past the ends of the allowed range.
    if (result < kMinDate || result >= kMaxDate + 1)
        raise(err::InvalidProcedureCall);
    return result;
}

DateParts dateToParts(double ole) {
    if (!(ole >= kMinDate && ole < kMaxDate + 1))
        raise(err::Overflow); // no calendar date (only reachable through arithmetic)
    // Negative serials truncate toward zero, since their fraction counts away from zero: -1.5
    // gives day -1, 1899-12-29, and 43200 seconds, 12:00:00. The time is rounded to the nearest
    // second.
    double days = ole < 0 ? std::ceil(ole) : std::floor(ole);
    double frac = std::fabs(ole - days);
    qint64 secs = qint64(std::llround(frac * kSecondsPerDay));
    if (secs >= 86400) {
        secs -= 86400;
        days += ole < 0 ? -1 : 1; // rounding carried into the next day
    }
    const QDate date = QDate::fromJulianDay(qint64(days) + kOleEpochJulianDay);
    DateParts p;
    p.year = date.year();
    p.month = date.month();
    p.day = date.day();
    p.hour = int(secs / 3600);
    p.minute = int(secs / 60 % 60);
    p.second = int(secs % 60);
    // QDate counts Monday as 1 and Sunday as 7; this maps Sunday to 1 through Saturday to 7.
    p.dayOfWeek = date.dayOfWeek() % 7 + 1;
    return p;
}

QString formatShortDate(const DateParts& p) {
    const ScriptLocale& l = scriptLocale();
    // Without a locale set, the date is month/day/year with no padding, as 3/5/2006.
    if (l.isDefault())
        return QStringLiteral("%1/%2/%3").arg(p.month).arg(p.day).arg(p.year);
    return l.locale.toString(QDate(p.year, p.month, p.day), l.shortDate);
}

QString formatLongTime(const DateParts& p) {
    const ScriptLocale& l = scriptLocale();
    if (l.isDefault()) {
        // Midnight and noon both show hour 12: hour 0 is 12 AM and hour 12 is 12 PM, as in
        // "12:05:09 AM".
        const int h12 = p.hour % 12 == 0 ? 12 : p.hour % 12;
        return QStringLiteral("%1:%2:%3 %4")
            .arg(h12)
            .arg(p.minute, 2, 10, QLatin1Char('0'))
            .arg(p.second, 2, 10, QLatin1Char('0'))
            .arg(p.hour < 12 ? QLatin1String("AM") : QLatin1String("PM"));
    }
    return l.locale.toString(QTime(p.hour, p.minute, p.second), l.longTime);
}

QString formatDate(double ole) {
    const DateParts p = dateToParts(ole);
    // A serial between -1 and 1 lies on the epoch day itself and shows only its time, while a
    // serial with no time shows only its date; 0 prints as midnight, "12:00:00 AM" by default.
    const bool hasDate = !(ole >= 0 && ole < 1) && !(ole > -1 && ole < 0);
    const bool hasTime = p.hour || p.minute || p.second;
    QString s;
    if (hasDate)
        s = formatShortDate(p);
    if (hasTime || !hasDate) {
        if (!s.isEmpty())
            s += QLatin1Char(' ');
        s += formatLongTime(p);
    }
    return s;
}

double dateToLinear(double ole) {
    // Maps a serial onto a scale where time always runs forward: -1.5, noon of day -1, becomes
    // -0.5, so adding fractions moves evenly across the epoch. dateFromLinear inverts it: -0.5
    // floors to -1 with fraction 0.5 and returns -1.5. Non-negative serials are the same on both
    // scales.
    if (ole >= 0)
        return ole;
    const double days = std::ceil(ole);
    return days + (days - ole);
}

double dateFromLinear(double lin) {
    const double days = std::floor(lin);
    const double frac = lin - days;
    return days >= 0 ? lin : days - frac;
}

double currentDate() {
    // Local clock time; milliseconds become a fraction of the second.
    const QDateTime now = QDateTime::currentDateTime();
    const QDate d = now.date();
    const QTime t = now.time();
    return dateFromParts(d.year(), d.month(), d.day(), t.hour(), t.minute(),
                         t.second() + t.msec() / 1000.0);
}

namespace {

// value and digits matter only for numbers. digits counts leading zeros, so "05" has two, which
// decides two-digit years and the scale of fractional seconds.
struct DateToken {
    enum Kind { Number, Word, Colon, Separator } kind;
    QString text;
    int value = 0;
    int digits = 0;
};

// w arrives lower-cased. English names match whole or by a prefix of three letters or more, as
// "sep" or "octo"; words of one or two letters never name a month. Locale names are tried only
// when localized is set and the locale is not the default, and must match exactly once a trailing
// '.' is dropped.
int monthFromName(const QString& w, bool localized) {
    static const char* const names[] = {"january",   "february", "march",    "april",
                                        "may",       "june",     "july",     "august",
                                        "september", "october",  "november", "december"};
    if (w.size() < 3)
        return 0;
    for (int i = 0; i < 12; ++i) {
        const QLatin1StringView n(names[i]);
        if (w == n || (w.size() >= 3 && n.startsWith(w)) || (i == 8 && w == QLatin1String("sept")))
            return i + 1;
    }
    // Then the month names of the current locale, full or abbreviated ("märz", "mrt").
    const ScriptLocale& l = scriptLocale();
    if (!localized || l.isDefault())
        return 0;
    for (int i = 1; i <= 12; ++i) {
        for (QLocale::FormatType f : {QLocale::LongFormat, QLocale::ShortFormat}) {
            QString n = l.locale.monthName(i, f).toLower();
            if (n.endsWith(QLatin1Char('.')))
                n.chop(1);
            if (!n.isEmpty() && w == n)
                return i;
        }
    }
    return 0;
}

// Any prefix of three letters or more of an English weekday matches, as "tue" or "thurs".
bool isWeekdayName(const QString& w) {
    static const char* const names[] = {"sunday",   "monday", "tuesday", "wednesday",
                                        "thursday", "friday", "saturday"};
    if (w.size() < 3)
        return false;
    for (const char* n : names) {
        if (QLatin1StringView(n).startsWith(w))
            return true;
    }
    return false;
}

// A year written with two digits or fewer is windowed: "5" is 2005 and "45" is 1945; wider years
// stay as written.
int fullYear(int y, int digits) {
    if (digits <= 2)
        return y < 30 ? 2000 + y : 1900 + y;
    return y;
}

bool validDate(int y, int m, int d) {
    // QDate refuses days a month lacks, such as February 30; years below 100 are refused even
    // where QDate would accept them.
    return y >= 100 && y <= 9999 && QDate(y, m, d).isValid();
}

// Phase 1: the text, lower-cased, split into numbers, words, ':' and the separators / - . ,
// (spaces only separate). False on any other character, a number too long for a date, or no
// token at all.
bool tokenizeDate(const QString& s, std::vector<DateToken>& tokens) {
    // Numbers above 100000 fail at once, which keeps each value within an int. Runs of letters
    // become one word; spaces only split tokens, so "1 2" is two numbers.
    for (qsizetype i = 0; i < s.size();) {
        const QChar c = s[i];
        if (c.isDigit() && c.unicode() < 128) {
            qsizetype j = i;
            qint64 v = 0;
            while (j < s.size() && s[j].isDigit() && s[j].unicode() < 128) {
                v = v * 10 + s[j].digitValue();
                if (v > 100000)
                    return false;
                ++j;
            }
            tokens.push_back({DateToken::Number, QString(), int(v), int(j - i)});
            i = j;
        } else if (c.isLetter()) {
            qsizetype j = i;
            while (j < s.size() && s[j].isLetter())
                ++j;
            tokens.push_back({DateToken::Word, s.mid(i, j - i)});
            i = j;
        } else if (c == QLatin1Char(':')) {
            tokens.push_back({DateToken::Colon, QString()});
            ++i;
        } else if (c == QLatin1Char('/') || c == QLatin1Char('-') || c == QLatin1Char('.') ||
                   c == QLatin1Char(',') || c.isSpace()) {
            if (!c.isSpace())
                tokens.push_back({DateToken::Separator, QString(c)});
            ++i;
        } else {
            return false;
        }
    }
    return !tokens.empty();
}

struct TimeOfDay {
    bool present = false;
    int hour = 0;
    int minute = 0;
    double second = 0;
};

// True when tokens[j + 1] is of the kind and a number follows it.
bool numberAfter(const std::vector<DateToken>& tokens, std::size_t j, DateToken::Kind kind) {
    return j + 2 < tokens.size() && tokens[j + 1].kind == kind &&
           tokens[j + 2].kind == DateToken::Number;
}

bool isAmPm(const DateToken& t) {
    return t.kind == DateToken::Word &&
           (t.text == QLatin1String("am") || t.text == QLatin1String("pm") ||
            t.text == QLatin1String("a") || t.text == QLatin1String("p"));
}

// The time whose hour is tokens[j]: h:mm[:ss[.fff]] [am|pm], or h am|pm. Marks its tokens
// used; false when it is out of range.
bool readTime(const std::vector<DateToken>& tokens, std::size_t j, std::vector<bool>& used,
              TimeOfDay& time) {
    // tokens[j] must be a number. "10:30:15.25 pm" reads hour 10, minute 30, second 15 plus
    // 25/100, then pm makes the hour 22.
    time.present = true;
    time.hour = tokens[j].value;
    used[j] = true;
    if (numberAfter(tokens, j, DateToken::Colon)) {
        time.minute = tokens[j + 2].value;
        used[j + 1] = used[j + 2] = true;
        j += 2;
        if (numberAfter(tokens, j, DateToken::Colon)) {
            time.second = tokens[j + 2].value;
            used[j + 1] = used[j + 2] = true;
            j += 2;
            if (numberAfter(tokens, j, DateToken::Separator) &&
                tokens[j + 1].text == QLatin1String(".")) {
                time.second += tokens[j + 2].value / std::pow(10.0, tokens[j + 2].digits);
                used[j + 1] = used[j + 2] = true;
                j += 2;
            }
        }
    }
    if (j + 1 < tokens.size() && isAmPm(tokens[j + 1])) {
        // AM/PM needs an hour from 1 to 12; 12 am becomes hour 0 and 12 pm stays 12. Only the
        // first letter decides, so "a" and "p" work as well.
        if (time.hour < 1 || time.hour > 12)
            return false;
        const bool pm = tokens[j + 1].text.startsWith(QLatin1Char('p'));
        time.hour = time.hour % 12 + (pm ? 12 : 0);
        used[j + 1] = true;
    }
    // A time without AM/PM is only range-checked as a 24-hour time.
    return !(time.hour > 23 || time.minute > 59 || time.second >= 60);
}

// Phase 2: the time, a number followed by ':' and a number, or by am/pm. False when it is out
// of range or there are two.
bool takeTime(const std::vector<DateToken>& tokens, std::vector<bool>& used, TimeOfDay& time) {
    // A number starts a time only when a ':' and a number follow it, or an am/pm word does;
    // numbers already used by the first time are skipped. A second time, as in "10:00 11:00",
    // rejects the text.
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (tokens[i].kind != DateToken::Number || used[i])
            continue;
        const bool colon = numberAfter(tokens, i, DateToken::Colon);
        const bool ampmOnly = i + 1 < tokens.size() && isAmPm(tokens[i + 1]);
        if (!colon && !ampmOnly)
            continue;
        if (time.present || !readTime(tokens, i, used, time))
            return false;
    }
    return true;
}

struct DateFields {
    std::vector<DateToken> numbers;
    int namedMonth = 0;
};

// Phase 3: what the time left: the numbers and at most one month name. Weekday names are
// allowed and ignored; any other word, or a ':', makes the text no date.
bool classifyDateFields(const std::vector<DateToken>& tokens, const std::vector<bool>& used,
                        bool localized, DateFields& fields) {
    // Separators are skipped here, so "5-March-2006" and "5 March 2006" read the same. The first
    // month name is kept, and a second one is rejected unless it also reads as a weekday. A ':'
    // left over, as in "10:", fails too.
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (used[i])
            continue;
        const DateToken& t = tokens[i];
        if (t.kind == DateToken::Number) {
            fields.numbers.push_back(t);
        } else if (t.kind == DateToken::Word) {
            const int m = monthFromName(t.text, localized);
            if (m && !fields.namedMonth)
                fields.namedMonth = m;
            else if (!isWeekdayName(t.text))
                return false;
        } else if (t.kind == DateToken::Colon) {
            return false;
        }
    }
    return true;
}

struct CalendarDay {
    bool present = false;
    int year = 0;
    int month = 0;
    int day = 0;
};

// More than two digits, or more than any day has: the number can only be a year.
bool isYear(const DateToken& t) {
    // "05" is not a year, but "2006" and "45" are.
    return t.digits > 2 || t.value > 31;
}

// Month and day as written, put in the locale's order; 13/1/2006 can only be day/month.
void orderMonthDay(int& m, int& d, ScriptLocale::Order order) {
    // In a day-first locale the first number is the day. A month above 12 with a day of 12 or less
    // is taken as swapped either way; when both exceed 12, validDate rejects the result later.
    if (order == ScriptLocale::Order::DayMonthYear)
        std::swap(m, d);
    if (m > 12 && d <= 12)
        std::swap(m, d);
}

// With a month name, the numbers are the day and the year, in either order, or the year alone
// (the 1st) or the day alone (this year).
bool dayWithMonthName(const DateFields& f, int thisYear, CalendarDay& out) {
    // "March 5 2006" and "2006 March 5" both give March 5, 2006, and "5 March 45" gives 1945. No
    // numbers, or more than two, make no date.
    const std::vector<DateToken>& n = f.numbers;
    out.month = f.namedMonth;
    if (n.size() == 2) {
        if (isYear(n[0])) {
            out.year = fullYear(n[0].value, n[0].digits);
            out.day = n[1].value;
        } else {
            out.day = n[0].value;
            out.year = fullYear(n[1].value, n[1].digits);
        }
    } else if (n.size() == 1) {
        if (isYear(n[0])) {
            out.year = fullYear(n[0].value, n[0].digits);
            out.day = 1;
        } else {
            out.day = n[0].value;
            out.year = thisYear;
        }
    } else {
        return false;
    }
    out.present = true;
    return true;
}

// Numbers alone: three are year/month/day (a year first) or month, day and year in the
// locale's order; two are month/year or month and day of this year.
bool dayFromNumbers(const std::vector<DateToken>& n, ScriptLocale::Order order, int thisYear,
                    CalendarDay& out) {
    // A leading year fixes year/month/day whatever the locale, so "2006/1/13" is January 13; three
    // numbers otherwise go month, day, year through orderMonthDay. One number alone, or four,
    // makes no date.
    if (n.size() == 3) {
        if (isYear(n[0])) {
            out.year = fullYear(n[0].value, n[0].digits);
            out.month = n[1].value;
            out.day = n[2].value;
        } else {
            out.month = n[0].value;
            out.day = n[1].value;
            out.year = fullYear(n[2].value, n[2].digits);
            orderMonthDay(out.month, out.day, order);
        }
    } else if (n.size() == 2) {
        // Two numbers ending in a year mean month and year, day 1: "3/2006" is March 1. Otherwise
        // they are month and day of the current year.
        if (isYear(n[1])) {
            out.month = n[0].value;
            out.year = fullYear(n[1].value, n[1].digits);
            out.day = 1;
        } else {
            out.month = n[0].value;
            out.day = n[1].value;
            out.year = thisYear;
            orderMonthDay(out.month, out.day, order);
        }
    } else {
        return n.empty(); // no date part at all, or numbers that make none
    }
    out.present = true;
    return true;
}

// Phase 4: year, month and day from the fields; none present when there are no fields. False
// when the fields make no date.
bool assembleDate(const DateFields& f, ScriptLocale::Order order, CalendarDay& out) {
    // The current year comes from the system clock and fills in dates written without one.
    const int thisYear = QDate::currentDate().year();
    if (f.namedMonth)
        return dayWithMonthName(f, thisYear, out);
    return dayFromNumbers(f.numbers, order, thisYear, out);
}
} // namespace

// Each phase can reject the text, and out is written only when a day, a time or both survive.
// Without localized, the day order is month first and only English month names count.
bool parseDate(QStringView text, double& out, bool localized) {
    std::vector<DateToken> tokens;
    if (!tokenizeDate(text.toString().toLower(), tokens))
        return false;
    std::vector<bool> used(tokens.size(), false);
    TimeOfDay time;
    if (!takeTime(tokens, used, time))
        return false;
    DateFields fields;
    if (!classifyDateFields(tokens, used, localized, fields))
        return false;
    const ScriptLocale::Order order =
        localized ? scriptLocale().dateOrder : ScriptLocale::Order::MonthDayYear;
    CalendarDay date;
    if (!assembleDate(fields, order, date))
        return false;
    // Text with only weekday names or separators, as "monday", is no date.
    if (!date.present && !time.present)
        return false;
    double result = 0;
    if (date.present) {
        if (!validDate(date.year, date.month, date.day))
            return false;
        result = dateFromParts(date.year, date.month, date.day);
    }
    // The time is added away from zero to match the negative-serial rule; a time alone lies on day
    // 0, so "6 pm" gives 0.75.
    if (time.present) {
        const double t = (time.hour * 3600 + time.minute * 60 + time.second) / kSecondsPerDay;
        result = result >= 0 ? result + t : result - t;
    }
    out = result;
    return true;
}

// Only Date values and strings that parse count; an object is not resolved to its default value
// here.
bool looksLikeDate(const Value& v) {
    if (v.type() == Type::Date)
        return true;
    if (v.type() == Type::String) {
        double d;
        return parseDate(v.stringValue(), d);
    }
    return false;
}

} // namespace vbs
