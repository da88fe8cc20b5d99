// FormatNumber, FormatCurrency, FormatPercent, FormatDateTime (en-US conventions).
#include "builtins_table.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace vbs {

QString formatFixed(double value, const NumberFormat& f) {
    const int digits = std::clamp(f.digits, 0, 99);
    // Halves round away from zero, as the Format functions do.
    double scaled = std::fabs(value) * std::pow(10.0, digits);
    QString s;
    if (scaled < 9007199254740992.0) {
        scaled = std::round(scaled);
        s = QString::number(scaled, 'f', 0);
        if (digits > 0) {
            s = s.rightJustified(digits + 1, QLatin1Char('0'));
            s.insert(s.size() - digits, QLatin1Char('.'));
        }
    } else {
        s = QString::number(std::fabs(value), 'f', digits);
    }
    const bool negative = value < 0 && s.contains(QRegularExpression(QStringLiteral("[1-9]")));
    qsizetype point = s.indexOf(QLatin1Char('.'));
    if (point < 0)
        point = s.size();
    if (!f.leadingZero && point == 1 && s[0] == QLatin1Char('0') && digits > 0)
        s.remove(0, 1), --point;
    if (f.grouping) {
        for (qsizetype i = point - 3; i > 0; i -= 3)
            s.insert(i, QLatin1Char(','));
    }
    if (negative)
        s = f.parensForNegative ? QLatin1Char('(') + s + QLatin1Char(')') : QLatin1Char('-') + s;
    return s;
}

namespace {

// A tristate argument: -1 True, 0 False, -2 (or omitted) the locale's default.
bool tristate(BArgs a, std::size_t i, bool localeDefault) {
    if (!hasArg(a, i))
        return localeDefault;
    const std::int32_t t = intArg(a[i]);
    if (t == -2)
        return localeDefault;
    if (t != -1 && t != 0)
        raise(err::InvalidProcedureCall);
    return t == -1;
}

NumberFormat formatArgs(BArgs a, bool parensDefault) {
    NumberFormat f;
    if (hasArg(a, 1)) {
        const std::int32_t d = intArg(a[1]);
        if (d < -1 || d > 99)
            raise(err::InvalidProcedureCall);
        if (d >= 0)
            f.digits = d;
    }
    f.leadingZero = tristate(a, 2, true);
    f.parensForNegative = tristate(a, 3, parensDefault);
    f.grouping = tristate(a, 4, true);
    return f;
}

double numberArg(const Value& v) {
    if (v.isNull())
        raise(err::InvalidUseOfNull);
    return toDouble(v);
}

Value fnFormatNumber(Context&, BArgs a) {
    const NumberFormat f = formatArgs(a, false);
    if (a[0].isNull())
        raise(err::TypeMismatch); // unlike FormatCurrency and FormatPercent
    return Value(formatFixed(numberArg(a[0]), f));
}

Value fnFormatCurrency(Context&, BArgs a) {
    const NumberFormat f = formatArgs(a, true);
    const double v = numberArg(a[0]);
    QString s = formatFixed(v, f);
    if (s.startsWith(QLatin1Char('(')))
        s.insert(1, QLatin1Char('$'));
    else if (s.startsWith(QLatin1Char('-')))
        s.insert(1, QLatin1Char('$'));
    else
        s.prepend(QLatin1Char('$'));
    return Value(s);
}

Value fnFormatPercent(Context&, BArgs a) {
    const NumberFormat f = formatArgs(a, false);
    return Value(formatFixed(numberArg(a[0]) * 100.0, f) + QLatin1Char('%'));
}

Value fnFormatDateTime(Context&, BArgs a) {
    if (a[0].isNull())
        raise(err::InvalidUseOfNull);
    const std::int32_t named = intArg(a, 1, 0);
    if (named < 0 || named > 4)
        raise(err::InvalidProcedureCall);
    return Value(formatDateAs(toDate(a[0]), named));
}

constexpr Builtin kFormat[] = {
    {"FormatNumber", 1, 5, fnFormatNumber},
    {"FormatCurrency", 1, 5, fnFormatCurrency},
    {"FormatPercent", 1, 5, fnFormatPercent},
    {"FormatDateTime", 1, 2, fnFormatDateTime},
};

} // namespace

QString monthName(int month, bool abbreviate) {
    static const char* const names[] = {"January",   "February", "March",    "April",
                                        "May",       "June",     "July",     "August",
                                        "September", "October",  "November", "December"};
    const QString n = QString::fromLatin1(names[month - 1]);
    return abbreviate ? n.left(3) : n;
}

QString weekdayName(int day, bool abbreviate) {
    static const char* const names[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                        "Thursday", "Friday", "Saturday"};
    const QString n = QString::fromLatin1(names[day - 1]);
    return abbreviate ? n.left(3) : n;
}

QString formatDateAs(double ole, int named) {
    const DateParts p = dateToParts(ole);
    switch (named) {
    case 1: // long date: Monday, January 2, 2006
        return QStringLiteral("%1, %2 %3, %4")
            .arg(weekdayName(p.dayOfWeek, false), monthName(p.month, false))
            .arg(p.day)
            .arg(p.year);
    case 2:
        return QStringLiteral("%1/%2/%3").arg(p.month).arg(p.day).arg(p.year);
    case 3: {
        const int h12 = p.hour % 12 == 0 ? 12 : p.hour % 12;
        return QStringLiteral("%1:%2:%3 %4")
            .arg(h12)
            .arg(p.minute, 2, 10, QLatin1Char('0'))
            .arg(p.second, 2, 10, QLatin1Char('0'))
            .arg(p.hour < 12 ? QLatin1String("AM") : QLatin1String("PM"));
    }
    case 4:
        return QStringLiteral("%1:%2")
            .arg(p.hour, 2, 10, QLatin1Char('0'))
            .arg(p.minute, 2, 10, QLatin1Char('0'));
    default:
        return formatDate(ole);
    }
}

std::span<const Builtin> formatBuiltins() {
    return kFormat;
}

} // namespace vbs
