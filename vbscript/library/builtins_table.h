#pragma once
// Internal: the groups of built-ins, each defined in its own builtins_*.cpp, and the argument
// helpers they share.

#include "builtins.h"
#include "values.h"

#include <span>
#include <utility>
#include <vector>

namespace vbs {

std::span<const Builtin> stringBuiltins();
std::span<const Builtin> formatBuiltins();
std::span<const Builtin> conversionBuiltins();
std::span<const Builtin> mathBuiltins();
std::span<const Builtin> dateBuiltins();
std::span<const Builtin> arrayBuiltins();
std::span<const Builtin> inspectionBuiltins();
std::span<const Builtin> objectBuiltins();

const std::vector<std::pair<QString, Value>>& builtinConstants();

using BArgs = std::span<const Value>;

inline bool hasArg(BArgs args, std::size_t i) {
    return i < args.size() && !args[i].isMissing();
}

// A whole number argument (a count, a position): Null raises 94, banker's rounding, Long range.
inline std::int32_t intArg(const Value& v) {
    if (v.isNull())
        raise(err::InvalidUseOfNull);
    return toLong(v);
}

inline std::int32_t intArg(BArgs args, std::size_t i, std::int32_t fallback) {
    return hasArg(args, i) ? intArg(args[i]) : fallback;
}

// The compare argument of InStr, Replace, Split...: true for text (case-insensitive) compare.
inline bool textCompareArg(BArgs args, std::size_t i) {
    if (!hasArg(args, i))
        return false;
    const std::int32_t mode = intArg(args[i]);
    if (mode < 0 || mode > 2)
        raise(err::InvalidProcedureCall);
    return mode != 0;
}

inline Qt::CaseSensitivity caseOf(bool textCompare) {
    return textCompare ? Qt::CaseInsensitive : Qt::CaseSensitive;
}

// A Variant array argument, else 13 (Null: 94).
inline const Array& arrayArg(const Value& v) {
    if (v.isNull())
        raise(err::InvalidUseOfNull);
    if (!v.isArray())
        raise(err::TypeMismatch);
    return *v.array();
}

// Number formatting shared by FormatNumber/Currency/Percent.
struct NumberFormat {
    int digits = 2;
    bool leadingZero = true;
    bool parensForNegative = false;
    bool grouping = true;
};
QString formatFixed(double value, const NumberFormat& format);

QString formatDateAs(double oleDate, int namedFormat); // FormatDateTime
QString monthName(int month, bool abbreviate);
QString weekdayName(int dayOfWeek, bool abbreviate); // 1 = Sunday

} // namespace vbs
