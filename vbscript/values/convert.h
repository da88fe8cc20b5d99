#pragma once
// Conversions between Variant subtypes with the language's rules, in the locale SetLocale chose
// (see script_locale.h; en-US by default).
// All of them raise ScriptException: 13 for text that is not a number/date, 94 for Null where a
// value is needed, 6 for overflow, 91 for Nothing, 438 for an object without a default member.

#include "value.h"

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <cstdint>

namespace vbs {

// An object becomes the value of its default member (recursively); anything else is returned
// as it is. Nothing raises 91.
Value resolveDefault(const Value& v);

bool toBool(const Value& v);             // CBool
std::uint8_t toByte(const Value& v);     // CByte
std::int16_t toInteger(const Value& v);  // CInt (banker's rounding)
std::int32_t toLong(const Value& v);     // CLng (banker's rounding)
float toSingle(const Value& v);          // CSng
double toDouble(const Value& v);         // CDbl
std::int64_t toCurrency(const Value& v); // CCur, scaled by 10000
double toDate(const Value& v);           // CDate, as an OLE date
QString toString(const Value& v);        // CStr; Null raises 94
// Like toString, but Null gives "" (the & operator, Join of Empty...).
QString toStringOrEmpty(const Value& v);
// A string as the byte functions (LenB, MidB...) see it: the bytes of its UTF-16 form, the
// last one alone in a byte string of an odd length (Value::hasOddBytes). Null raises 94.
QByteArray bytesOfText(const Value& v);
// The String holding these bytes, marked as odd when their count is.
Value textOfBytes(const QByteArray& bytes);
// Decimal text of an integer (what toString gives for Byte, Integer and Long): written
// backwards into a buffer of at least IntegerTextMax units that ends at `end`; returns its start.
constexpr int IntegerTextMax = 24;
char16_t* writeInteger(std::int64_t v, char16_t* end);
QString integerText(std::int64_t v);

// The same conversions giving a Value of the target type (CInt(x) is toValue(x, Integer)).
Value convertTo(const Value& v, Type target);

// If/While/Until conditions: CBool, except that Null counts as False.
bool isTrue(const Value& v);

// A number parsed from text the way the language does ("  12 ", "&hFF", "1e3", "-.5", "$1,000"
// is not); false when the text is not a number.
bool parseNumber(QStringView text, double& out);
// A date/time parsed from text: numbers in the current locale's order (M/D/YYYY in en-US),
// month names, times with AM/PM. Date literals (#...#) are always en-US: localized false.
bool parseDate(QStringView text, double& out, bool localized = true);
bool looksNumeric(const Value& v);  // IsNumeric
bool looksLikeDate(const Value& v); // IsDate

// TypeName(): "Integer", "Variant()", "Nothing", an object's own name...
QString typeNameOf(const Value& v);

// CStr of numbers and dates.
QString formatDouble(double d); // 15 significant digits, "1E+20" style exponents
QString formatSingle(float f);  // 7 significant digits
QString formatCurrency(std::int64_t scaled);
QString formatDate(double oleDate); // "1/2/2003 4:05:06 AM"; date or time part alone if other is 0

// Banker's rounding (half to even).
double roundHalfEven(double d);

// OLE dates: days since 1899-12-30; negative values count days back but the fraction is the
// time of that day (-1.25 is 1899-12-29 06:00).
double dateFromParts(int year, int month, int day, int hour = 0, int minute = 0,
                     double second = 0); // normalises out-of-range parts
struct DateParts {
    int year, month, day, hour, minute, second;
    int dayOfWeek; // 1 = Sunday
};
DateParts dateToParts(double oleDate);
QString formatShortDate(const DateParts& p); // in the current locale
QString formatLongTime(const DateParts& p);
// OLE dates as a plain time line (days, fraction = time of day even before 1899-12-30),
// for date arithmetic; and back.
double dateToLinear(double oleDate);
double dateFromLinear(double linear);
// The date/time now, as an OLE date (local time).
double currentDate();

} // namespace vbs
