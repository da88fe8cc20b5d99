/*
 * Builds the named constants scripts can use without declaring them and hands them out as one
 * shared table of name and value pairs. The table is filled once, on the first call, and every
 * later call returns that same vector. Each entry is added through a small helper that fixes its
 * type: i2 gives an Integer, i4 a Long and str a String. Names are stored as written here;
 * matching a script's name in any case is left to the lookup that reads this table.
 */
#include "builtins_table.h"

namespace vbs {

// The returned reference stays valid for the rest of the program, because it refers to a
// function-local static.
const std::vector<std::pair<QString, Value>>& builtinConstants() {
    // C++ runs this initialiser exactly once, even when several engines on different threads make
    // the first call at the same moment.
    static const std::vector<std::pair<QString, Value>> table = [] {
        std::vector<std::pair<QString, Value>> t;
        // Integer constants: the value is narrowed to 16 bits, so anything beyond the range
        // -32768..32767 would wrap and must be added with i4 instead.
        auto i2 = [&](const char* name, int v) {
            t.emplace_back(QString::fromLatin1(name), Value::fromInteger(std::int16_t(v)));
        };
        // Long constants, for values that do not fit an Integer, such as 65536 below, or that
        // scripts combine as 32-bit flags.
        auto i4 = [&](const char* name, std::int32_t v) {
            t.emplace_back(QString::fromLatin1(name), Value::fromLong(v));
        };
        // String constants; the name is Latin-1 and the value is already a QString.
        auto str = [&](const char* name, const QString& v) {
            t.emplace_back(QString::fromLatin1(name), Value(v));
        };
        // VarType numbers
        i2("vbEmpty", 0);
        i2("vbNull", 1);
        i2("vbInteger", 2);
        i2("vbLong", 3);
        i2("vbSingle", 4);
        i2("vbDouble", 5);
        i2("vbCurrency", 6);
        i2("vbDate", 7);
        i2("vbString", 8);
        i2("vbObject", 9);
        i2("vbError", 10);
        i2("vbBoolean", 11);
        i2("vbVariant", 12);
        i2("vbDataObject", 13);
        i2("vbDecimal", 14);
        i2("vbByte", 17);
        // Not a VarType of its own: it is added to an element type, so an array of Variants
        // reports 8192 + 12 = 8204.
        i2("vbArray", 8192);
        // days of the week and weeks of the year
        i2("vbSunday", 1);
        i2("vbMonday", 2);
        i2("vbTuesday", 3);
        i2("vbWednesday", 4);
        i2("vbThursday", 5);
        i2("vbFriday", 6);
        i2("vbSaturday", 7);
        i2("vbUseSystem", 0);
        i2("vbUseSystemDayOfWeek", 0);
        i2("vbFirstJan1", 1);
        i2("vbFirstFourDays", 2);
        i2("vbFirstFullWeek", 3);
        // tristate and comparison
        i2("vbTrue", -1);
        i2("vbFalse", 0);
        i2("vbUseDefault", -2);
        i2("vbBinaryCompare", 0);
        i2("vbTextCompare", 1);
        i2("vbDatabaseCompare", 2);
        // date formats
        i2("vbGeneralDate", 0);
        i2("vbLongDate", 1);
        i2("vbShortDate", 2);
        i2("vbLongTime", 3);
        i2("vbShortTime", 4);
        // The unsigned literal is reinterpreted as a 32-bit signed value, so the constant is
        // negative as a Long.
        i4("vbObjectError", std::int32_t(0x80040000u));
        // colours
        i4("vbBlack", 0);
        i4("vbRed", 0xFF);
        i4("vbGreen", 0xFF00);
        i4("vbYellow", 0xFFFF);
        i4("vbBlue", 0xFF0000);
        i4("vbMagenta", 0xFF00FF);
        i4("vbCyan", 0xFFFF00);
        i4("vbWhite", 0xFFFFFF);
        // message boxes
        i2("vbOKOnly", 0);
        i2("vbOKCancel", 1);
        i2("vbAbortRetryIgnore", 2);
        i2("vbYesNoCancel", 3);
        i2("vbYesNo", 4);
        i2("vbRetryCancel", 5);
        i2("vbCritical", 16);
        i2("vbQuestion", 32);
        i2("vbExclamation", 48);
        i2("vbInformation", 64);
        i2("vbDefaultButton1", 0);
        i2("vbDefaultButton2", 256);
        i2("vbDefaultButton3", 512);
        i2("vbDefaultButton4", 768);
        i2("vbApplicationModal", 0);
        i2("vbSystemModal", 4096);
        // These flags are added with i4 so they stay Longs, like the values from 65536 upward that
        // cannot fit in 16 bits.
        i4("vbMsgBoxHelpButton", 16384);
        i4("vbMsgBoxSetForeground", 65536);
        i4("vbMsgBoxRight", 524288);
        i4("vbMsgBoxRtlReading", 1048576);
        i2("vbOK", 1);
        i2("vbCancel", 2);
        i2("vbAbort", 3);
        i2("vbRetry", 4);
        i2("vbIgnore", 5);
        i2("vbYes", 6);
        i2("vbNo", 7);
        // strings
        str("vbCr", QStringLiteral("\r"));
        str("vbLf", QStringLiteral("\n"));
        str("vbCrLf", QStringLiteral("\r\n"));
        str("vbNewLine", QStringLiteral("\r\n"));
        str("vbTab", QStringLiteral("\t"));
        str("vbFormFeed", QString(QChar(12)));
        str("vbVerticalTab", QString(QChar(11)));
        // A one-character string holding U+0000, unlike vbNullString below, which is a
        // default-constructed QString with no characters.
        str("vbNullChar", QString(QChar(0)));
        str("vbNullString", QString());
        return t;
    }();
    return table;
}

} // namespace vbs
