// Date and time functions: Now, Date, Time, Timer, parts, DateSerial, DateAdd, DateDiff...
#include "builtins_table.h"

#include <QDate>
#include <QTime>
#include <cmath>
#include <limits>

namespace vbs {

namespace {

// Bounds for checkedDate, which accepts values from kMinDate up to, but not including, kMaxDate +
// 1.
constexpr double kMinDate = -657434.0;
constexpr double kMaxDate = 2958465.99999;

Value fnNow(Context&, BArgs) {
    return Value::fromDate(currentDate());
}

// Date has no time part: it is midnight of today's date.
Value fnDate(Context&, BArgs) {
    const QDate d = QDate::currentDate();
    return Value::fromDate(dateFromParts(d.year(), d.month(), d.day()));
}

Value fnTime(Context&, BArgs) {
    const QTime t = QTime::currentTime();
    // Only the time of day, as a fraction of a day; milliseconds are dropped, so 12:00:00 gives
    // 43200 / 86400 = 0.5.
    return Value::fromDate((t.hour() * 3600 + t.minute() * 60 + t.second()) / 86400.0);
}

Value fnTimer(Context&, BArgs) {
    const QTime t = QTime::currentTime();
    // The integer division truncates to hundredths of a second before the conversion to seconds:
    // 45296789 ms becomes 4529678, which gives 45296.78.
    return Value::fromSingle(float(t.msecsSinceStartOfDay() / 10) / 100.0f);
}

// The parts functions: Null gives Null.
template <int DateParts::*Part> Value fnPart(Context&, BArgs a) {
    if (a[0].isNull())
        return Value::null();
    return Value::fromInteger(std::int16_t(dateToParts(toDate(a[0])).*Part));
}

int firstDayArg(BArgs a, std::size_t i) {
    const std::int32_t f = intArg(a, i, 1);
    if (f < 0 || f > 7)
        raise(err::InvalidProcedureCall);
    // Days are numbered with 1 for Sunday, and 0 (vbUseSystemDayOfWeek) is treated as Sunday.
    return f == 0 ? 1 : f; // vbUseSystemDayOfWeek: Sunday here
}

int weekdayFrom(int dayOfWeek, int firstDay) {
    // Renumbers a weekday so that firstDay becomes 1: Tuesday (3) with a Monday start (2) gives (3
    // - 2 + 7) % 7 + 1 = 2.
    return (dayOfWeek - firstDay + 7) % 7 + 1;
}

Value fnWeekday(Context&, BArgs a) {
    // The firstDay argument is read and checked before the Null test, so an out-of-range value
    // raises 5 even for Null.
    const int first = firstDayArg(a, 1);
    if (a[0].isNull())
        return Value::null();
    return Value::fromInteger(
        std::int16_t(weekdayFrom(dateToParts(toDate(a[0])).dayOfWeek, first)));
}

Value fnWeekdayName(Context&, BArgs a) {
    const std::int32_t n = intArg(a[0]);
    const bool abbreviate = hasArg(a, 1) && toBool(a[1]);
    const int first = firstDayArg(a, 2);
    if (n < 1 || n > 7)
        raise(err::InvalidProcedureCall);
    // n counts from firstDay: n = 1 with firstDay 2 gives (0 + 1) % 7 + 1 = 2, which is Monday's
    // name.
    return Value(weekdayName((n - 1 + first - 1) % 7 + 1, abbreviate));
}

Value fnMonthName(Context&, BArgs a) {
    const std::int32_t n = intArg(a[0]);
    const bool abbreviate = hasArg(a, 1) && toBool(a[1]);
    if (n < 1 || n > 12)
        raise(err::InvalidProcedureCall);
    return Value(monthName(n, abbreviate));
}

Value fnDateSerial(Context&, BArgs a) {
    return Value::fromDate(dateFromParts(intArg(a[0]), intArg(a[1]), intArg(a[2])));
}

double checkedDate(double ole);

Value fnTimeSerial(Context&, BArgs a) {
    // Parts out of their usual range carry over through the total, so TimeSerial(0, 90, 0) is 5400
    // seconds, or 1:30; the total may also be negative.
    const double total = intArg(a[0]) * 3600.0 + intArg(a[1]) * 60.0 + intArg(a[2]);
    return Value::fromDate(checkedDate(dateFromLinear(total / 86400.0)));
}

double dateArg(const Value& v) {
    if (v.isNull())
        raise(err::InvalidUseOfNull);
    return toDate(v);
}

Value fnDateValue(Context&, BArgs a) {
    const double lin = dateToLinear(dateArg(a[0]));
    // The split into whole days and the time is done on the linear time line, and the whole-day
    // part is returned as the date.
    return Value::fromDate(std::floor(lin));
}

Value fnTimeValue(Context&, BArgs a) {
    const double lin = dateToLinear(dateArg(a[0]));
    return Value::fromDate(lin - std::floor(lin));
}

enum class Interval { Year, Quarter, Month, DayOfYear, Day, Weekday, Week, Hour, Minute, Second };

Interval intervalArg(const Value& v) {
    // Interval codes are trimmed and matched in any case, so " YYYY" is a year; any other string
    // raises 5.
    const QString s = toString(v).trimmed().toLower();
    if (s == QLatin1String("yyyy"))
        return Interval::Year;
    if (s == QLatin1String("q"))
        return Interval::Quarter;
    if (s == QLatin1String("m"))
        return Interval::Month;
    if (s == QLatin1String("y"))
        return Interval::DayOfYear;
    if (s == QLatin1String("d"))
        return Interval::Day;
    if (s == QLatin1String("w"))
        return Interval::Weekday;
    if (s == QLatin1String("ww"))
        return Interval::Week;
    if (s == QLatin1String("h"))
        return Interval::Hour;
    if (s == QLatin1String("n"))
        return Interval::Minute;
    if (s == QLatin1String("s"))
        return Interval::Second;
    raise(err::InvalidProcedureCall);
}

double checkedDate(double ole) {
    // The test is written negated so that a NaN, which fails every comparison, raises 5 too.
    if (!(ole >= kMinDate && ole < kMaxDate + 1))
        raise(err::InvalidProcedureCall);
    return ole;
}

Value fnDateAdd(Context&, BArgs a) {
    const Interval interval = intervalArg(a[0]);
    // A Null count raises 94, while a Null date gives Null; both are checked before any
    // conversion.
    if (a[1].isNull())
        raise(err::InvalidUseOfNull);
    if (a[2].isNull())
        return Value::null();
    // The count is truncated toward zero, so DateAdd("d", 1.9, x) adds one day.
    const double n = std::trunc(toDouble(a[1]));
    const double date = toDate(a[2]);
    const double lin = dateToLinear(date);
    double months = 0;
    double seconds = 0;
    switch (interval) {
    case Interval::Year:
        months = n * 12;
        break;
    case Interval::Quarter:
        months = n * 3;
        break;
    case Interval::Month:
        months = n;
        break;
    case Interval::DayOfYear:
    case Interval::Day:
    case Interval::Weekday:
        // "y", "d" and "w" all add whole days.
        seconds = n * 86400;
        break;
    case Interval::Week:
        seconds = n * 7 * 86400;
        break;
    case Interval::Hour:
        seconds = n * 3600;
        break;
    case Interval::Minute:
        seconds = n * 60;
        break;
    case Interval::Second:
        seconds = n;
        break;
    }
    if (months != 0) {
        // Month counts above 120000 in magnitude raise 5 before the arithmetic, which keeps the
        // month total within range.
        if (std::fabs(months) > 120000)
            raise(err::InvalidProcedureCall);
        const DateParts p = dateToParts(date);
        const qint64 total = qint64(p.year) * 12 + (p.month - 1) + qint64(months);
        // A floor division of the month count: for a total of -1 it gives y = -1 and m = 12, not
        // year 0.
        const qint64 y = total >= 0 ? total / 12 : -((-total + 11) / 12);
        const int m = int(total - y * 12) + 1;
        if (y < 100 || y > 9999)
            raise(err::InvalidProcedureCall);
        // The day is kept, or the month's last day when the month is shorter.
        const int day = std::min(p.day, QDate(int(y), m, 1).daysInMonth());
        const double day0 = dateFromParts(int(y), m, day);
        // The time of day is taken on the linear time line and added back to the new date.
        const double time = lin - std::floor(lin);
        return Value::fromDate(checkedDate(dateFromLinear(day0 + time)));
    }
    // Second-based intervals are added on the linear time line and the result is rounded to whole
    // seconds.
    const double result = std::round((lin * 86400.0 + seconds)) / 86400.0;
    return Value::fromDate(checkedDate(dateFromLinear(result)));
}

// Seconds since the epoch on the linear time line, rounded to whole seconds.
qint64 linearSeconds(double ole) {
    return qint64(std::llround(dateToLinear(ole) * 86400.0));
}

qint64 floorDiv(qint64 a, qint64 b) {
    // Rounds toward minus infinity, unlike C++ division: floorDiv(-1, 86400) is -1, so an instant
    // just before the epoch falls on the day before it.
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

qint64 dayNumber(double ole) {
    return floorDiv(linearSeconds(ole), 86400);
}

int dayOfYear(const DateParts& p) {
    return QDate(p.year, p.month, p.day).dayOfYear();
}

// Week of the year: week 1 per the first-week rule, weeks starting on firstDay.
int weekOfYear(double ole, int firstDay, int firstWeek) {
    const DateParts p = dateToParts(ole);
    auto weekStartOffset = [&](int year) {
        // Day number (0-based within `year`) on which week 1 starts; may be negative.
        const QDate jan1(year, 1, 1);
        // QDate numbers Monday 1 to Sunday 7; % 7 + 1 turns this into Sunday 1 to Saturday 7.
        const int jan1Dow = jan1.dayOfWeek() % 7 + 1;    // 1 = Sunday
        const int before = (jan1Dow - firstDay + 7) % 7; // days of week 1 before Jan 1
        switch (firstWeek) {
        case 2: // the first week with at least four days
            // With Jan 1 on a Thursday and a Sunday start, before is 4, so week 1 starts 7 - 4 = 3
            // days into the year; with before at 3 or less, Jan 1 is in week 1.
            return before <= 3 ? -before : 7 - before;
        case 3: // the first full week
            return before == 0 ? 0 : 7 - before;
        default: // the week of Jan 1
            return -before;
        }
    };
    const int doy = dayOfYear(p) - 1;
    int start = weekStartOffset(p.year);
    // A date ahead of this year's week 1 counts in the previous year's last week, so its day is
    // measured from that year's week 1.
    if (doy < start) {
        const int prevDays = QDate(p.year - 1, 1, 1).daysInYear();
        start = weekStartOffset(p.year - 1);
        return (doy + prevDays - start) / 7 + 1;
    }
    return (doy - start) / 7 + 1;
}

int firstWeekArg(BArgs a, std::size_t i) {
    const std::int32_t f = intArg(a, i, 1);
    if (f < 0 || f > 3)
        raise(err::InvalidProcedureCall);
    return f == 0 ? 1 : f;
}

Value fnDateDiff(Context&, BArgs a) {
    const Interval interval = intervalArg(a[0]);
    const int firstDay = firstDayArg(a, 3);
    // Only the range check matters here: an out-of-range value raises 5, and the checked value is
    // not used afterwards.
    firstWeekArg(a, 4);
    if (a[1].isNull() || a[2].isNull())
        return Value::null();
    const double d1 = toDate(a[1]);
    const double d2 = toDate(a[2]);
    const DateParts p1 = dateToParts(d1);
    const DateParts p2 = dateToParts(d2);
    qint64 r = 0;
    switch (interval) {
    case Interval::Year:
        // Only calendar years are counted: Dec 31 to the next Jan 1 gives 1.
        r = p2.year - p1.year;
        break;
    case Interval::Quarter:
        r = (p2.year * 4 + (p2.month - 1) / 3) - (p1.year * 4 + (p1.month - 1) / 3);
        break;
    case Interval::Month:
        r = (p2.year * 12 + p2.month) - (p1.year * 12 + p1.month);
        break;
    case Interval::DayOfYear:
    case Interval::Day:
        r = dayNumber(d2) - dayNumber(d1);
        break;
    case Interval::Weekday:
        // Whole seven-day spans, with the division truncating toward zero, so 13 days in either
        // direction gives 1 or -1.
        r = (dayNumber(d2) - dayNumber(d1)) / 7;
        break;
    case Interval::Week: {
        // Boundaries crossed: the first day of the week at or before each date.
        auto weekStart = [&](double d, const DateParts& p) {
            // Steps each date back to the start of its week, so Sunday boundaries crossed are
            // counted rather than whole spans of seven days.
            return dayNumber(d) - (p.dayOfWeek - firstDay + 7) % 7;
        };
        r = (weekStart(d2, p2) - weekStart(d1, p1)) / 7;
        break;
    }
    case Interval::Hour:
        // Hour and minute boundaries are counted with floor division, so 0:59 to 1:00 is one hour.
        r = floorDiv(linearSeconds(d2), 3600) - floorDiv(linearSeconds(d1), 3600);
        break;
    case Interval::Minute:
        r = floorDiv(linearSeconds(d2), 60) - floorDiv(linearSeconds(d1), 60);
        break;
    case Interval::Second:
        r = linearSeconds(d2) - linearSeconds(d1);
        break;
    }
    // The difference is kept in 64 bits and must fit a Long; otherwise it raises 6.
    if (r < std::numeric_limits<std::int32_t>::min() ||
        r > std::numeric_limits<std::int32_t>::max())
        raise(err::Overflow);
    return Value::fromLong(std::int32_t(r));
}

Value fnDatePart(Context&, BArgs a) {
    const Interval interval = intervalArg(a[0]);
    const int firstDay = firstDayArg(a, 2);
    const int firstWeek = firstWeekArg(a, 3);
    // As in DateDiff, the optional arguments are checked before the Null test.
    if (a[1].isNull())
        return Value::null();
    const double d = toDate(a[1]);
    const DateParts p = dateToParts(d);
    int r = 0;
    switch (interval) {
    case Interval::Year:
        r = p.year;
        break;
    case Interval::Quarter:
        r = (p.month - 1) / 3 + 1;
        break;
    case Interval::Month:
        r = p.month;
        break;
    case Interval::DayOfYear:
        r = dayOfYear(p);
        break;
    case Interval::Day:
        r = p.day;
        break;
    case Interval::Weekday:
        r = weekdayFrom(p.dayOfWeek, firstDay);
        break;
    case Interval::Week:
        r = weekOfYear(d, firstDay, firstWeek);
        break;
    case Interval::Hour:
        r = p.hour;
        break;
    case Interval::Minute:
        r = p.minute;
        break;
    case Interval::Second:
        r = p.second;
        break;
    }
    // Every part fits an Integer, the year included, as it cannot exceed 9999.
    return Value::fromInteger(std::int16_t(r));
}

constexpr Builtin kDates[] = {
    {"Now", 0, 0, fnNow},
    {"Date", 0, 0, fnDate},
    {"Time", 0, 0, fnTime},
    {"Timer", 0, 0, fnTimer},
    {"Year", 1, 1, fnPart<&DateParts::year>},
    {"Month", 1, 1, fnPart<&DateParts::month>},
    {"Day", 1, 1, fnPart<&DateParts::day>},
    {"Hour", 1, 1, fnPart<&DateParts::hour>},
    {"Minute", 1, 1, fnPart<&DateParts::minute>},
    {"Second", 1, 1, fnPart<&DateParts::second>},
    {"Weekday", 1, 2, fnWeekday},
    {"WeekdayName", 1, 3, fnWeekdayName},
    {"MonthName", 1, 2, fnMonthName},
    {"DateSerial", 3, 3, fnDateSerial},
    {"TimeSerial", 3, 3, fnTimeSerial},
    {"DateValue", 1, 1, fnDateValue},
    {"TimeValue", 1, 1, fnTimeValue},
    {"DateAdd", 3, 3, fnDateAdd},
    {"DateDiff", 3, 5, fnDateDiff},
    {"DatePart", 2, 4, fnDatePart},
};

} // namespace

// Returns a view over the table, which stays valid for the whole program.
std::span<const Builtin> dateBuiltins() {
    return kDates;
}

} // namespace vbs
