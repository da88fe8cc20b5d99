/*
 * Keeps one ScriptLocale per thread and switches it by Windows locale number, using a fixed table
 * that pairs numbers with locale names. setScriptLocale checks the number against the table and
 * rebuilds the conventions from QLocale through make. make widens the short date to four-digit
 * years, adds seconds to the time format and reads the date order from the date pattern; en-US
 * skips all that and takes fixed formats. LocaleScope saves the current number and sets it back on
 * destruction, and localizedNumber swaps en-US separators for the current ones.
 */
#include "script_locale.h"

namespace vbs {

namespace {

struct LocaleNumber {
    std::int32_t lcid;
    const char* name; // BCP 47, as SetLocale accepts it and QLocale knows it
};

// Windows locale numbers of the languages scripts ask for most.
constexpr LocaleNumber kLocales[] = {
    {1033, "en-US"}, {2057, "en-GB"}, {3081, "en-AU"}, {4105, "en-CA"}, {1031, "de-DE"},
    {3079, "de-AT"}, {2055, "de-CH"}, {1036, "fr-FR"}, {3084, "fr-CA"}, {2060, "fr-BE"},
    {4108, "fr-CH"}, {1040, "it-IT"}, {1034, "es-ES"}, {3082, "es-ES"}, {2058, "es-MX"},
    {1043, "nl-NL"}, {2067, "nl-BE"}, {1046, "pt-BR"}, {2070, "pt-PT"}, {1041, "ja-JP"},
    {2052, "zh-CN"}, {1028, "zh-TW"}, {1042, "ko-KR"}, {1049, "ru-RU"}, {1045, "pl-PL"},
    {1053, "sv-SE"}, {1030, "da-DK"}, {1044, "nb-NO"}, {1035, "fi-FI"}, {1029, "cs-CZ"},
    {1038, "hu-HU"}, {1055, "tr-TR"}, {1032, "el-GR"},
};

// Linear search of the table; nullptr means the number is unknown, which setScriptLocale and
// isKnownLcid rely on.
const char* nameOf(std::int32_t lcid) {
    for (const LocaleNumber& l : kLocales)
        if (l.lcid == lcid)
            return l.name;
    return nullptr;
}

// Windows short dates show four-digit years where QLocale often has two.
QString fourDigitYear(QString format) {
    // Only a format with no "yyyy" is changed, and then every "yy" is widened: "d/M/yy" becomes
    // "d/M/yyyy".
    if (!format.contains(QLatin1String("yyyy")))
        format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return format;
}

QString withSeconds(QString format) {
    if (!format.contains(QLatin1String("ss"))) {
        // Seconds go right after the first "mm": "HH:mm" becomes "HH:mm:ss"; a format with no "mm"
        // is left as it is.
        const qsizetype m = format.indexOf(QLatin1String("mm"));
        if (m >= 0)
            format.insert(m + 2, QLatin1String(":ss"));
    }
    return format;
}

ScriptLocale make(std::int32_t lcid) {
    ScriptLocale s;
    s.lcid = lcid;
    // make is reached only after nameOf found the number, so the name here is never null.
    s.locale = QLocale(QString::fromLatin1(nameOf(lcid)));
    if (lcid == 1033) {
        // The default keeps the language's own en-US text (M/D/YYYY, h:mm:ss AM).
        s.shortDate = QStringLiteral("M/d/yyyy");
        s.longTime = QStringLiteral("h:mm:ss AP");
        return s;
    }
    // QLocale gives the separators as strings; only their first character is kept, with the en-US
    // characters when a string is empty.
    const QString dp = s.locale.decimalPoint();
    const QString gs = s.locale.groupSeparator();
    s.decimal = dp.isEmpty() ? QChar(u'.') : dp[0];
    s.group = gs.isEmpty() ? QChar(u',') : gs[0];
    s.shortDate = fourDigitYear(s.locale.dateFormat(QLocale::ShortFormat));
    s.longTime = withSeconds(s.locale.timeFormat(QLocale::ShortFormat));
    // The order comes from where each field letter first appears: "dd.MM.yyyy" has d before M, so
    // DayMonthYear; "yyyy/MM/dd" gives YearMonthDay; anything else keeps MonthDayYear.
    const qsizetype d = s.shortDate.indexOf(QLatin1Char('d'));
    const qsizetype m = s.shortDate.indexOf(QLatin1Char('M'));
    const qsizetype y = s.shortDate.indexOf(QLatin1Char('y'));
    if (y >= 0 && y < m && y < d)
        s.dateOrder = ScriptLocale::Order::YearMonthDay;
    else if (d >= 0 && d < m)
        s.dateOrder = ScriptLocale::Order::DayMonthYear;
    return s;
}

// Each thread starts from ScriptLocale's defaults (number 1033) and changes only through
// setScriptLocale.
thread_local ScriptLocale t_locale;

} // namespace

const ScriptLocale& scriptLocale() {
    return t_locale;
}

bool setScriptLocale(std::int32_t lcid) {
    // Asking for the current number again returns at once without rebuilding the locale.
    if (lcid == t_locale.lcid)
        return true;
    if (!nameOf(lcid))
        return false;
    t_locale = make(lcid);
    return true;
}

// Case-insensitive, and the first match wins: "es-ES" appears under two numbers and gives 1034.
std::int32_t lcidOfName(QStringView name) {
    for (const LocaleNumber& l : kLocales)
        if (name.compare(QLatin1StringView(l.name), Qt::CaseInsensitive) == 0)
            return l.lcid;
    return -1;
}

bool isKnownLcid(std::int32_t lcid) {
    return nameOf(lcid) != nullptr;
}

// The previous number is read before switching; an unknown number leaves the locale as it was, and
// the destructor then sets back that same number, which returns early.
LocaleScope::LocaleScope(std::int32_t lcid) : m_previous(t_locale.lcid) {
    setScriptLocale(lcid);
}

LocaleScope::~LocaleScope() {
    setScriptLocale(m_previous);
}

QString localizedNumber(const QString& usText) {
    const ScriptLocale& l = scriptLocale();
    // With en-US separators the text is already right and comes back untouched.
    if (l.decimal == u'.' && l.group == u',')
        return usText;
    QString s = usText;
    // Both swaps happen in one pass, so for de-DE "1,234.5" becomes "1.234,5" without the second
    // replacement undoing the first.
    for (QChar& c : s) {
        if (c == u'.')
            c = l.decimal;
        else if (c == u',')
            c = l.group;
    }
    return s;
}

} // namespace vbs
