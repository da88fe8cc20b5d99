// FormatNumber, FormatCurrency, FormatPercent, FormatDateTime in the current locale.
#include "builtins_table.h"
#include "values.h"

#include <QDate>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace vbs {

// Turns numbers and dates into the text of the Format functions. FormatNumber, FormatCurrency and
// FormatPercent read their optional digits and tristate arguments into a NumberFormat and pass it
// to formatFixed. formatFixed works on the absolute value, scales it by 10^digits and rounds it,
// then pads, groups and signs the digit text, so 2.5 with 0 digits gives "3". FormatCurrency then
// puts the locale's currency text around the digits, keeping any sign or parentheses outermost.
// FormatDateTime splits the date with dateToParts and picks one of the named forms, using QLocale
// names unless the script locale is the default.
QString formatFixed(double value, const NumberFormat& f) {
    // Digits outside 0..99 are clamped so the scaling power and the zero padding stay bounded.
    const int digits = std::clamp(f.digits, 0, 99);
    // Halves round away from zero, as the Format functions do.
    double scaled = std::fabs(value) * std::pow(10.0, digits);
    QString s;
    // Below this bound the scaled value is rounded and printed as a whole number of the last
    // digit's units. Larger magnitudes are printed directly by QString::number with the digit
    // count.
    if (scaled < 9007199254740992.0) {
        scaled = std::round(scaled);
        s = QString::number(scaled, 'f', 0);
        if (digits > 0) {
            // Left-pad with zeros so at least one digit stands before the point: 5 with 2 digits
            // becomes "005", then "0.05".
            s = s.rightJustified(digits + 1, QLatin1Char('0'));
            s.insert(s.size() - digits, QLatin1Char('.'));
        }
    } else {
        s = QString::number(std::fabs(value), 'f', digits);
    }
    // A sign is added only when a nonzero digit survived rounding, so -0.001 with 2 digits gives
    // "0.00", not "-0.00".
    const bool negative = value < 0 && s.contains(QRegularExpression(QStringLiteral("[1-9]")));
    qsizetype point = s.indexOf(QLatin1Char('.'));
    if (point < 0)
        point = s.size();
    // A leading zero is dropped only when the integer part is exactly "0" and a fraction follows:
    // "0.50" becomes ".50".
    if (!f.leadingZero && point == 1 && s[0] == QLatin1Char('0') && digits > 0)
        s.remove(0, 1), --point;
    if (f.grouping) {
        // Commas go every three digits, counting back from the point. "1234567.00" has its point
        // at 7, so commas go in at 4 and then at 1, giving "1,234,567.00".
        for (qsizetype i = point - 3; i > 0; i -= 3)
            s.insert(i, QLatin1Char(','));
    }
    // localizedNumber receives text with an ASCII comma and point. The sign or parentheses are
    // added after it, so they are never localized.
    s = localizedNumber(s);
    if (negative)
        s = f.parensForNegative ? QLatin1Char('(') + s + QLatin1Char(')') : QLatin1Char('-') + s;
    return s;
}

namespace {

// Where the locale writes its currency symbol: the text before and after the digits of
// QLocale's own currency text ("$", "" in en-US; "", " €" in German).
std::pair<QString, QString> currencyAffixes() {
    const ScriptLocale& l = scriptLocale();
    // The default locale uses a plain "$" prefix without asking QLocale.
    if (l.isDefault())
        return {QStringLiteral("$"), QString()};
    const QString sample = l.locale.toCurrencyString(1.0);
    // The digits of the 1.0 sample mark where the amount sits. Everything before the first digit
    // and after the last one is the symbol text, spaces included.
    qsizetype first = -1, last = -1;
    for (qsizetype i = 0; i < sample.size(); ++i) {
        if (sample[i].isDigit()) {
            if (first < 0)
                first = i;
            last = i;
        }
    }
    // A sample without any digit gives no affixes at all.
    if (first < 0)
        return {QString(), QString()};
    return {sample.left(first), sample.mid(last + 1)};
}

// The decimals the locale gives amounts of its currency (none for the yen).
int currencyDigits() {
    const ScriptLocale& l = scriptLocale();
    if (l.isDefault())
        return 2;
    const QString sample = l.locale.toCurrencyString(1.0);
    // Count the digits after the locale's decimal separator in the 1.0 sample: "$1.00" gives 2. A
    // sample without a separator gives 0.
    const qsizetype point = sample.indexOf(l.decimal);
    if (point < 0)
        return 0;
    int n = 0;
    while (point + 1 + n < sample.size() && sample[point + 1 + n].isDigit())
        ++n;
    return n;
}

} // namespace

namespace {

// A tristate argument: -1 True, 0 False, -2 (or omitted) the locale's default.
bool tristate(BArgs a, std::size_t i, bool localeDefault) {
    if (!hasArg(a, i))
        return localeDefault;
    const std::int32_t t = intArg(a[i]);
    if (t == -2)
        return localeDefault;
    // Any number other than -1, 0 or -2 is an error; 1, for example, is not read as true.
    if (t != -1 && t != 0)
        raise(err::InvalidProcedureCall);
    return t == -1;
}

// Argument 1 is the digit count, where -1 keeps NumberFormat's default. Arguments 2 to 4 are the
// leading-zero, parentheses and grouping tristates. The caller reads argument 0, the value.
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
    // Negative amounts in parentheses by default in en-US, with a sign elsewhere.
    NumberFormat f = formatArgs(a, scriptLocale().isDefault());
    // Omitted or -1 digits take the locale's currency decimals instead of NumberFormat's default.
    if (!hasArg(a, 1) || intArg(a[1]) == -1)
        f.digits = currencyDigits();
    const double v = numberArg(a[0]);
    QString s = formatFixed(v, f);
    const auto [prefix, suffix] = currencyAffixes();
    // The sign from formatFixed stays outermost and the symbol goes inside it: -5 becomes
    // "($5.00)" or "-$5.00".
    const bool parens = s.startsWith(QLatin1Char('('));
    const bool minus = s.startsWith(QLatin1Char('-'));
    if (parens || minus) {
        const QString digits = parens ? s.mid(1, s.size() - 2) : s.mid(1);
        s = parens ? QLatin1Char('(') + prefix + digits + suffix + QLatin1Char(')')
                   : QLatin1Char('-') + prefix + digits + suffix;
    } else {
        s = prefix + s + suffix;
    }
    return Value(s);
}

Value fnFormatPercent(Context&, BArgs a) {
    const NumberFormat f = formatArgs(a, false);
    // The value is scaled before rounding, so 0.1234 with 1 digit gives "12.3%". The percent sign
    // goes after any closing parenthesis.
    return Value(formatFixed(numberArg(a[0]) * 100.0, f) + QLatin1Char('%'));
}

Value fnFormatDateTime(Context&, BArgs a) {
    if (a[0].isNull())
        raise(err::InvalidUseOfNull);
    // The named format defaults to 0, the general date; only 0 to 4 are accepted.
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
    const ScriptLocale& l = scriptLocale();
    // A non-default locale names months through QLocale. The month is 1-based in both paths.
    if (!l.isDefault())
        return l.locale.monthName(month, abbreviate ? QLocale::ShortFormat : QLocale::LongFormat);
    static const char* const names[] = {"January",   "February", "March",    "April",
                                        "May",       "June",     "July",     "August",
                                        "September", "October",  "November", "December"};
    // The month must be 1 to 12, since the table is indexed directly; the English short name is
    // the first three letters.
    const QString n = QString::fromLatin1(names[month - 1]);
    return abbreviate ? n.left(3) : n;
}

QString weekdayName(int day, bool abbreviate) {
    const ScriptLocale& l = scriptLocale();
    if (!l.isDefault()) // QLocale counts from Monday
        return l.locale.dayName(day == 1 ? 7 : day - 1,
                                abbreviate ? QLocale::ShortFormat : QLocale::LongFormat);
    static const char* const names[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                        "Thursday", "Friday", "Saturday"};
    // Day 1 is Sunday in this table, so the day must be 1 to 7.
    const QString n = QString::fromLatin1(names[day - 1]);
    return abbreviate ? n.left(3) : n;
}

QString formatDateAs(double ole, int named) {
    const DateParts p = dateToParts(ole);
    switch (named) {
    case 1: { // long date: Monday, January 2, 2006
        const ScriptLocale& l = scriptLocale();
        if (!l.isDefault())
            return l.locale.toString(QDate(p.year, p.month, p.day), QLocale::LongFormat);
        return QStringLiteral("%1, %2 %3, %4")
            .arg(weekdayName(p.dayOfWeek, false), monthName(p.month, false))
            .arg(p.day)
            .arg(p.year);
    }
    case 2:
        return formatShortDate(p);
    case 3:
        return formatLongTime(p);
    case 4:
        // Short time is zero-padded 24-hour hours and minutes: 9:05 gives "09:05".
        return QStringLiteral("%1:%2")
            .arg(p.hour, 2, 10, QLatin1Char('0'))
            .arg(p.minute, 2, 10, QLatin1Char('0'));
    default:
        // Format 0, and any value not matched above, gives the general date of the whole value.
        return formatDate(ole);
    }
}

std::span<const Builtin> formatBuiltins() {
    return kFormat;
}

} // namespace vbs
