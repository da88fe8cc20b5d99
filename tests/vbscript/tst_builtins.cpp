// Built-in functions called through the table, as the interpreter calls them.
#include "library/library.h"
#include "values/values.h"

#include <QTest>

using namespace vbs;

namespace {

// Arguments written as "kind:text" separated by "|": s String, i Integer, l Long, d Double,
// b Boolean, c Currency, t Date (text parsed as a date), e Empty, n Null, a array of strings
// separated by ",", m a missing optional argument.
std::vector<Value> parseArgs(const QString& spec) {
    std::vector<Value> out;
    // An empty spec means no arguments at all, as in the Array and ScriptEngine rows; a part with
    // empty text, such as "e:" or "n:", still adds one argument.
    if (spec.isEmpty())
        return out;
    for (const QString& part : spec.split(QLatin1Char('|'))) {
        // The first character picks the kind and mid(2) skips it and its colon, so "d:2.5" gives
        // kind 'd' and text "2.5".
        const QChar kind = part[0];
        const QString text = part.mid(2);
        switch (kind.unicode()) {
        case 's':
            out.emplace_back(text);
            break;
        case 'i':
            // The text is read as an int and then cast to 16 bits, so only values that fit an
            // Integer keep their value.
            out.push_back(Value::fromInteger(std::int16_t(text.toInt())));
            break;
        case 'l':
            out.push_back(Value::fromLong(text.toInt()));
            break;
        case 'd':
            out.push_back(Value::fromDouble(text.toDouble()));
            break;
        case 'b':
            // Only the exact text "True" gives true; any other text, "true" included, gives false.
            out.push_back(Value::fromBool(text == QLatin1String("True")));
            break;
        case 'c':
            // Currency is built from a count of ten-thousandths: "c:1" becomes 10000, and
            // "c:1.23456" becomes llround(12345.6) = 12346.
            out.push_back(Value::fromCurrency(qint64(std::llround(text.toDouble() * 10000))));
            break;
        case 't':
            // The text goes through the library's own toDate, so a date row reads its date the
            // same way the built-ins under test read one.
            out.push_back(Value::fromDate(toDate(Value(text))));
            break;
        case 'e':
            // A default-constructed Value is Empty.
            out.emplace_back();
            break;
        case 'n':
            out.push_back(Value::null());
            break;
        case 'm':
            out.push_back(Value::missing());
            break;
        case 'a': {
            std::vector<Value> items;
            // Without this check, splitting "" would give one empty string; with it, "a:" gives an
            // array with no elements, and UBound of that returns -1.
            if (!text.isEmpty())
                for (const QString& s : text.split(QLatin1Char(',')))
                    items.emplace_back(s);
            out.push_back(Value::fromArray(Array::fromValues(std::move(items))));
            break;
        }
        default:
            // qFatal ends the whole run, so a mistyped kind letter stops at once instead of
            // passing wrong arguments.
            qFatal("bad argument kind");
        }
    }
    return out;
}

// "TypeName:text" of a result, arrays as "Variant():[a,b]", errors as "error N".
QString describe(const QString& name, const QString& args) {
    // The lookup comes first, so an unknown name is reported as text and no null entry is
    // dereferenced.
    const Builtin* b = findBuiltin(name);
    if (!b)
        return QStringLiteral("no such built-in");
    // Each call gets a fresh Context, so state such as a random seed or a locale does not carry
    // from one data row to the next.
    Context context;
    // parseArgs runs inside the try, so a ScriptException thrown while the arguments are built is
    // reported as "error N" too.
    try {
        const std::vector<Value> values = parseArgs(args);
        const Value r = callBuiltin(*b, context, values);
        // Arrays are checked first and their elements joined with commas, so a comma inside an
        // element cannot be told apart: Split of "a;b;c" on ";" with limit 2 shows as [a,b;c].
        if (r.isArray()) {
            QStringList items;
            for (const Value& v : r.array()->elements())
                items << toString(v);
            return QStringLiteral("Variant():[") + items.join(QLatin1Char(',')) + QLatin1Char(']');
        }
        // Null is shown bare, with no type prefix.
        if (r.isNull())
            return QStringLiteral("Null");
        // Len("abc") gives "Long:3"; with the type name in the text, a row fails when the value is
        // right but the subtype is not.
        return typeNameOf(r) + QLatin1Char(':') + toString(r);
    } catch (const ScriptException& e) {
        // Only the error number is compared, not its description.
        return QStringLiteral("error %1").arg(e.number());
    }
}

} // namespace

// Most checks are rows of calls; the other slots check name lookup, argument counts, constants and
// the seeding of Rnd.
class TstBuiltins : public QObject {
    Q_OBJECT
private slots:
    void calls_data();
    void calls();
    void lookupIgnoresCase();
    void wrongArgumentCount();
    void constants();
    void rndRepeatsForNegativeSeed();
};

void TstBuiltins::calls_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("args");
    QTest::addColumn<QString>("expected");
    // The data tag is the name and the argument spec joined, so a failing row is reported as, for
    // example, "Left s:123456|d:2.5".
    auto row = [](const char* n, const char* a, const char* e) {
        QTest::newRow(QByteArray(n).append(" ").append(a).constData())
            << QString::fromUtf8(n) << QString::fromUtf8(a) << QString::fromUtf8(e);
    };
    // strings
    row("Len", "s:abc", "Long:3");
    row("Len", "i:1", "Long:1");
    row("Len", "n:", "Null");
    row("Len", "e:", "Long:0");
    // A fractional length rounds half to even: 2.5 and 1.5 both become 2, so both rows expect
    // "12".
    row("Left", "s:123456|d:2.5", "String:12");
    row("Left", "s:123456|d:1.5", "String:12");
    row("Left", "s:abc|i:10", "String:abc");
    row("Left", "s:abc|i:-1", "error 5");
    row("Left", "n:|i:1", "Null");
    row("Right", "i:123|i:2", "String:23");
    row("Right", "e:|i:1", "String:");
    row("Mid", "s:abcdef|i:2|i:3", "String:bcd");
    row("Mid", "s:abc|i:5", "String:");
    row("Mid", "s:abc|i:0", "error 5");
    row("Mid", "s:abc|i:1|i:-1", "error 5");
    row("Mid", "s:abc|i:1|n:", "error 94");
    row("Mid", "n:|i:1", "Null");
    row("InStr", "s:abcabc|s:c", "Long:3");
    // Start 4 skips the c at position 3 and finds the one at 6; a start past the end, 9, gives 0.
    row("InStr", "i:4|s:abcabc|s:c", "Long:6");
    row("InStr", "i:9|s:abc|s:c", "Long:0");
    row("InStr", "s:ABC|s:b", "Long:0");
    // The trailing 1 makes the comparison ignore case, so "b" matches "B" at 2, while the
    // two-argument row above finds nothing.
    row("InStr", "i:1|s:ABC|s:b|i:1", "Long:2");
    row("InStr", "n:|s:abcd", "Null");
    row("InStr", "s:abcd|n:", "Null");
    row("InStr", "i:0|s:abc|s:a", "error 5");
    row("InStr", "s:abc|s:", "Long:1");
    row("InStrRev", "s:abcabc|s:c", "Long:6");
    row("InStrRev", "s:abcabc|s:c|i:5", "Long:3");
    row("InStrRev", "s:abcabc|s:x", "Long:0");
    row("Replace", "s:xx testxx(xx)|s:xx|s:!|i:2", "String:x test!(!)");
    // Start 1 with count 2 replaces only the first two matches, so "aaa" becomes "bba"; a count of
    // 0 replaces none.
    row("Replace", "s:aaa|s:a|s:b|i:1|i:2", "String:bba");
    row("Replace", "s:aaa|s:a|s:b|i:1|i:0", "String:aaa");
    row("Replace", "s:abc|s:|s:x", "String:abc");
    // With count -1 and compare mode 1, both "B" and "b" are replaced.
    row("Replace", "s:ABCabc|s:b|s:-|i:1|i:-1|i:1", "String:A-Ca-c");
    row("Replace", "s:abc|s:b|s:x|i:0", "error 5");
    row("Split", "s:a b c", "Variant():[a,b,c]");
    row("Split", "s:a,b,,c|s:,", "Variant():[a,b,,c]");
    row("Split", "s:a,b,c|s:,|i:2", "Variant():[a,b,c]");
    row("Split", "s:a;b;c|s:;|i:2", "Variant():[a,b;c]");
    row("Split", "s:abc|s:", "Variant():[abc]");
    row("Split", "s:", "Variant():[]");
    // Compare mode 1 makes both "X" and "x" act as delimiters.
    row("Split", "s:aXbxc|s:x|i:-1|i:1", "Variant():[a,b,c]");
    row("Join", "a:a,b,c", "String:a b c");
    row("Join", "a:a,b,c|s:-", "String:a-b-c");
    row("Join", "s:abc", "error 13");
    row("UCase", "i:1", "String:1");
    row("UCase", "e:", "String:");
    row("UCase", "n:", "Null");
    row("LCase", "s:AbC", "String:abc");
    row("Trim", "s:  a b  ", "String:a b");
    // Only spaces are trimmed; tabs stay.
    row("Trim", "s:\ta\t", "String:\ta\t");
    row("LTrim", "s:  a ", "String:a ");
    row("RTrim", "s:  a ", "String:  a");
    row("Space", "i:3", "String:   ");
    row("Space", "i:-1", "error 5");
    row("Space", "l:200000000", "error 7");
    row("String", "l:200000000|s:x", "error 7");
    row("String", "i:3|s:xy", "String:xxx");
    // A number as the second argument is a character code, 65 giving "A"; a string gives its first
    // character, so "xy" repeats x.
    row("String", "i:2|i:65", "String:AA");
    row("StrReverse", "i:123", "String:321");
    // With no compare argument the comparison is binary and "ABC" sorts before "abc"; with 1 they
    // compare equal.
    row("StrComp", "s:ABC|s:abc", "Integer:-1");
    row("StrComp", "s:ABC|s:abc|i:1", "Integer:0");
    row("StrComp", "e:|s:", "Integer:0");
    row("StrComp", "s:b|s:a", "Integer:1");
    row("StrComp", "n:|s:a", "Null");
    row("Asc", "s:A", "Integer:65");
    row("Asc", "s:", "error 5");
    row("AscW", "s:€", "Integer:8364");
    row("Chr", "i:65", "String:A");
    row("Chr", "i:-1", "error 5");
    // Both -1 and 256 are rejected by Chr, while ChrW takes 8364 and rejects 65536.
    row("Chr", "i:256", "error 5");
    row("ChrW", "l:8364", "String:€");
    row("ChrW", "l:65536", "error 5");
    row("Filter", "a:apple,banana,cherry|s:an", "Variant():[banana]");
    row("Filter", "a:apple,banana,cherry|s:an|b:False", "Variant():[apple,cherry]");
    row("Filter", "a:Apple,banana|s:A|b:True|i:1", "Variant():[Apple,banana]");
    row("Escape", "s:a b&c/é€", "String:a%20b%26c/%E9%u20AC");
    row("Unescape", "s:a%20b%u20AC%zz", "String:a b€%zz");
    row("FormatNumber", "d:1234.5678", "String:1,234.57");
    // Here halves round away from zero: 0.5 with no digits shows 1, and -0.25 with one digit
    // becomes -0.3, unlike the half-to-even rounding of CInt.
    row("FormatNumber", "d:0.5|i:0", "String:1");
    row("FormatNumber", "d:-0.25|i:1|i:0", "String:-.3");
    // The fourth argument -1 puts negatives in parentheses and the fifth, 0, turns grouping off,
    // so -1234.5 shows as (1234.50).
    row("FormatNumber", "d:-1234.5|i:2|i:-1|i:-1|i:0", "String:(1234.50)");
    row("FormatNumber", "s:abc", "error 13");
    row("FormatCurrency", "d:-1234.5", "String:($1,234.50)");
    row("FormatPercent", "d:0.256|i:1", "String:25.6%");
    row("FormatDateTime", "t:1/2/2006 3:04:05 PM|i:1", "String:Monday, January 2, 2006");
    row("FormatDateTime", "t:1/2/2006 3:04:05 PM|i:2", "String:1/2/2006");
    row("FormatDateTime", "t:1/2/2006 3:04:05 PM|i:3", "String:3:04:05 PM");
    row("FormatDateTime", "t:1/2/2006 3:04:05 PM|i:4", "String:15:04");
    row("FormatDateTime", "t:1/2/2006 3:04:05 PM", "String:1/2/2006 3:04:05 PM");
    // conversions
    row("CStr", "d:3.5", "String:3.5");
    row("CStr", "b:True", "String:True");
    row("CStr", "n:", "error 94");
    // CInt rounds half to even: -36.5 goes to -36, while -36.75 goes to the nearest whole number,
    // -37.
    row("CInt", "d:-36.5", "Integer:-36");
    row("CInt", "d:-36.75", "Integer:-37");
    // 32767.5 rounds up to 32768, which is past the Integer range.
    row("CInt", "d:32767.5", "error 6");
    row("CInt", "s: 12 ", "Integer:12");
    row("CInt", "s:abc", "error 13");
    row("CInt", "n:", "error 94");
    row("CLng", "d:2.5", "Long:2");
    // CLng also rounds half to even: 2.5 gives 2 and 3.5 gives 4.
    row("CLng", "d:3.5", "Long:4");
    row("CLng", "d:2147483648", "error 6");
    row("CDbl", "s:1e3", "Double:1000");
    // Hex text with the &H prefix and text with a thousands separator both convert.
    row("CDbl", "s:&HFF", "Double:255");
    row("CDbl", "s:1,000.5", "Double:1000.5");
    row("CSng", "d:1.1", "Single:1.1");
    row("CCur", "d:1.23456", "Currency:1.2346");
    row("CByte", "i:256", "error 6");
    // 255.4 rounds down into the Byte range; 256 is already past it.
    row("CByte", "d:255.4", "Byte:255");
    row("CBool", "s:0", "Boolean:False");
    row("CBool", "s:true", "Boolean:True");
    row("CBool", "d:0.1", "Boolean:True");
    row("CBool", "s:yes", "error 13");
    row("CBool", "e:", "Boolean:False");
    row("CDate", "s:1/2/2003", "Date:1/2/2003");
    row("CDate", "s:January 2, 2003 4:05 PM", "Date:1/2/2003 4:05:00 PM");
    row("CDate", "s:2003-01-02", "Date:1/2/2003");
    row("CDate", "d:0", "Date:12:00:00 AM");
    // Whole numbers count days from a day shown as time alone; 1.5 is one day later at noon, shown
    // as 12/31/1899 12:00:00 PM.
    row("CDate", "d:1.5", "Date:12/31/1899 12:00:00 PM");
    row("CDate", "s:13:00", "Date:1:00:00 PM");
    // A first field above 12 is read as the day rather than rejected, while 2/30 is rejected.
    row("CDate", "s:31/12/2003", "Date:12/31/2003");
    row("CDate", "s:2/30/2003", "error 13");
    row("CDate", "s:hello", "error 13");
    // Hex uses the width of the argument's type: Integer -1 gives four digits, Long -32768 gives
    // eight.
    row("Hex", "i:-1", "String:FFFF");
    row("Hex", "l:-32768", "String:FFFF8000");
    row("Hex", "i:255", "String:FF");
    row("Hex", "e:", "String:0");
    row("Hex", "n:", "Null");
    row("Hex", "d:4294967296", "error 6");
    row("Hex", "s:abc", "error 13");
    row("Oct", "i:8", "String:10");
    // Int rounds down and Fix rounds toward zero; Integer and Boolean inputs keep Integer results,
    // and a numeric string gives a Double.
    row("Int", "d:-1.5", "Double:-2");
    row("Fix", "d:-1.99", "Double:-1");
    row("Fix", "b:True", "Integer:-1");
    row("Int", "i:7", "Integer:7");
    row("Int", "s:2.5", "Double:2");
    row("Int", "n:", "Null");
    row("Round", "d:-3.5", "Double:-4");
    row("Round", "d:2.5", "Double:2");
    row("Round", "d:1.2345|i:2", "Double:1.23");
    // 0.125 is exact in binary, so 0.12 shows half-to-even rounding, as do 2.5 giving 2 and -3.5
    // giving -4.
    row("Round", "d:0.125|i:2", "Double:0.12");
    row("Round", "i:7", "Integer:7");
    row("Round", "b:True", "Boolean:True");
    row("Round", "d:1.5|i:-1", "error 5");
    // math
    row("Abs", "i:-5", "Integer:5");
    // Abs(-32768) does not fit in an Integer, so the result widens to the Long 32768.
    row("Abs", "i:-32768", "Long:32768");
    row("Abs", "n:", "Null");
    row("Abs", "d:-2.5", "Double:2.5");
    row("Sgn", "d:-2.5", "Integer:-1");
    row("Sgn", "e:", "Integer:0");
    row("Sqr", "i:16", "Double:4");
    row("Sqr", "i:-1", "error 5");
    row("Log", "i:0", "error 5");
    row("Exp", "i:1000", "error 6");
    // Each part is clamped to 255, so 255 + 255*256 + 1*65536 = 131071; a negative part is an
    // error.
    row("RGB", "i:255|i:300|i:1", "Long:131071");
    row("RGB", "i:-1|i:0|i:0", "error 5");
    // dates
    row("Year", "t:1/2/2006", "Integer:2006");
    row("Month", "t:1/2/2006", "Integer:1");
    row("Day", "t:1/2/2006", "Integer:2");
    row("Hour", "t:3:04:05 PM", "Integer:15");
    row("Minute", "t:3:04:05 PM", "Integer:4");
    row("Second", "t:3:04:05 PM", "Integer:5");
    row("Year", "n:", "Null");
    // 1/1/2006 is a Sunday: 1 with the default first day, 7 when the week starts on day 2.
    row("Weekday", "t:1/1/2006", "Integer:1");
    row("Weekday", "t:1/1/2006|i:2", "Integer:7");
    row("WeekdayName", "i:1", "String:Sunday");
    row("WeekdayName", "i:1|b:True|i:2", "String:Mon");
    row("MonthName", "i:2", "String:February");
    row("MonthName", "i:2|b:True", "String:Feb");
    row("MonthName", "i:13", "error 5");
    // Month 14 rolls into February of the next year; day 0 is the last day of the month before,
    // and day -1 the day before that.
    row("DateSerial", "i:2006|i:14|i:1", "Date:2/1/2007");
    row("DateSerial", "i:2006|i:3|i:0", "Date:2/28/2006");
    row("DateSerial", "i:2006|i:1|i:-1", "Date:12/30/2005");
    // The two-digit year 99 and the one-digit year 5 are read as 1999 and 2005.
    row("DateSerial", "i:99|i:1|i:1", "Date:1/1/1999");
    row("DateSerial", "i:5|i:1|i:1", "Date:1/1/2005");
    // 25 hours carry past one whole day, so the date part shows.
    row("TimeSerial", "i:25|i:0|i:0", "Date:12/31/1899 1:00:00 AM");
    row("TimeSerial", "i:12|i:-1|i:0", "Date:11:59:00 AM");
    row("TimeSerial", "l:2000000000|i:0|i:0", "error 5");
    row("DateValue", "s:1/2/2006 3:00 PM", "Date:1/2/2006");
    row("TimeValue", "s:1/2/2006 3:00 PM", "Date:3:00:00 PM");
    // Adding a month or a year to a day the target month lacks gives that month's last day.
    row("DateAdd", "s:m|i:1|t:1/31/2006", "Date:2/28/2006");
    row("DateAdd", "s:yyyy|i:1|t:2/29/2004", "Date:2/28/2005");
    row("DateAdd", "s:d|i:-1|t:3/1/2006", "Date:2/28/2006");
    row("DateAdd", "s:h|i:25|t:1/1/2006", "Date:1/2/2006 1:00:00 AM");
    row("DateAdd", "s:ww|i:1|t:1/1/2006", "Date:1/8/2006");
    row("DateAdd", "s:x|i:1|t:1/1/2006", "error 5");
    // DateDiff counts the boundaries crossed, not whole spans: one day across New Year is one
    // year, and 1/31 to 2/1 is one month.
    row("DateDiff", "s:yyyy|t:12/31/2005|t:1/1/2006", "Long:1");
    row("DateDiff", "s:d|t:1/1/2006|t:3/1/2006", "Long:59");
    row("DateDiff", "s:m|t:1/31/2006|t:2/1/2006", "Long:1");
    row("DateDiff", "s:h|t:1/1/2006 11:59 PM|t:1/2/2006", "Long:1");
    // 1/7/2006 is a Saturday: "ww" counts the Sunday crossed, while "w" counts whole weeks, of
    // which there are none.
    row("DateDiff", "s:ww|t:1/7/2006|t:1/8/2006", "Long:1");
    row("DateDiff", "s:w|t:1/7/2006|t:1/8/2006", "Long:0");
    row("DateDiff", "s:d|t:3/1/2006|t:1/1/2006", "Long:-59");
    row("DatePart", "s:q|t:5/1/2006", "Integer:2");
    row("DatePart", "s:y|t:2/1/2006", "Integer:32");
    row("DatePart", "s:ww|t:1/1/2006", "Integer:1");
    // 12/31/2006 is a Sunday, so it begins the 53rd week counted from the week that holds January
    // 1.
    row("DatePart", "s:ww|t:12/31/2006", "Integer:53");
    // arrays
    row("Array", "", "Variant():[]");
    row("UBound", "a:", "Long:-1");
    row("UBound", "a:x,y", "Long:1");
    row("LBound", "a:x,y", "Long:0");
    row("UBound", "a:x,y|i:2", "error 9");
    row("LBound", "e:", "error 13");
    row("IsArray", "a:x", "Boolean:True");
    row("IsArray", "s:x", "Boolean:False");
    // type inspection
    row("VarType", "e:", "Integer:0");
    row("VarType", "n:", "Integer:1");
    row("VarType", "a:x", "Integer:8204");
    row("VarType", "c:1", "Integer:6");
    row("TypeName", "a:x", "String:Variant()");
    row("TypeName", "t:1/1/2006", "String:Date");
    // Empty counts as numeric; Null does not.
    row("IsNumeric", "e:", "Boolean:True");
    row("IsNumeric", "n:", "Boolean:False");
    row("IsNumeric", "s:44", "Boolean:True");
    row("IsNumeric", "s:4a", "Boolean:False");
    row("IsNumeric", "b:True", "Boolean:True");
    row("IsNumeric", "a:1", "Boolean:False");
    row("IsDate", "s:1/2/2006", "Boolean:True");
    row("IsDate", "s:13/13/2006", "Boolean:False");
    row("IsDate", "i:1", "Boolean:False");
    row("IsEmpty", "e:", "Boolean:True");
    row("IsNull", "n:", "Boolean:True");
    // objects and engine
    row("CreateObject", "s:Scripting.FileSystemObject", "error 429");
    row("CreateObject", "s:WScript.Shell", "error 429");
    row("TypeName", "s:x", "String:String");
    row("ScriptEngine", "", "String:VBScript");
    row("SetLocale", "s:en-gb", "Long:1033");
}

void TstBuiltins::calls() {
    QFETCH(QString, name);
    QFETCH(QString, args);
    QFETCH(QString, expected);
    // Every row goes through describe, so it can fail on the value or on the type name.
    QCOMPARE(describe(name, args), expected);
}

void TstBuiltins::lookupIgnoresCase() {
    QVERIFY(findBuiltin(u"ucase"));
    // Lookup ignores case and returns the same entry for each spelling.
    QVERIFY(findBuiltin(u"UCASE") == findBuiltin(u"UCase"));
    QVERIFY(!findBuiltin(u"NoSuchFunction"));
    QVERIFY(!findBuiltin(u"Eval")); // the interpreter's own
}

void TstBuiltins::wrongArgumentCount() {
    // Too few arguments, including none at all, give error 450.
    QCOMPARE(describe(QStringLiteral("Len"), QString()), QStringLiteral("error 450"));
    QCOMPARE(describe(QStringLiteral("Left"), QStringLiteral("s:a")), QStringLiteral("error 450"));
    QCOMPARE(describe(QStringLiteral("LBound"), QString()), QStringLiteral("error 450"));
}

void TstBuiltins::constants() {
    QCOMPARE(toString(*findConstant(u"VBCRLF")), QStringLiteral("\r\n"));
    QCOMPARE(findConstant(u"vbObjectError")->type(), Type::Long);
    // The bits 0x80040000 read back as a signed 32-bit Long, which makes the value negative.
    QCOMPARE(findConstant(u"vbObjectError")->longValue(), std::int32_t(0x80040000u));
    QCOMPARE(findConstant(u"vbMsgBoxRight")->type(), Type::Long);
    QCOMPARE(findConstant(u"vbYesNo")->type(), Type::Integer);
    // 0xFF is also what RGB(255, 0, 0) gives under the packing in the RGB row.
    QCOMPARE(findConstant(u"vbRed")->longValue(), 0xFF);
    // An unknown name gives a null pointer, not a default value.
    QVERIFY(!findConstant(u"vbNothing"));
}

// A negative argument gives a value that repeats whenever the same seed is passed again, a call
// with no argument gives a different value, and 0 returns the last value once more.
void TstBuiltins::rndRepeatsForNegativeSeed() {
    Context c;
    const Builtin* rnd = findBuiltin(u"Rnd");
    const Value seed[] = {Value::fromInteger(-3)};
    const float a1 = callBuiltin(*rnd, c, seed).singleValue();
    const float a2 = callBuiltin(*rnd, c, {}).singleValue();
    const float again = callBuiltin(*rnd, c, seed).singleValue();
    QCOMPARE(again, a1);
    QVERIFY(a2 != a1);
    const Value zero[] = {Value::fromInteger(0)};
    QCOMPARE(callBuiltin(*rnd, c, zero).singleValue(), again);
    // Every value over a long run stays in [0, 1).
    for (int i = 0; i < 1000; ++i) {
        const float r = callBuiltin(*rnd, c, {}).singleValue();
        QVERIFY(r >= 0 && r < 1);
    }
}

QTEST_GUILESS_MAIN(TstBuiltins)
#include "tst_builtins.moc"
