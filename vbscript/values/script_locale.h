#pragma once
// The locale SetLocale chooses: what CStr, number parsing, the Format functions and date
// conversions use. A script starts in the user's locale (the environment's LC_ALL, LC_NUMERIC,
// LC_TIME and LANG, as QLocale::system() reads them); a machine with none (C, POSIX) is en-US.
// The conventions come from QLocale; Windows' locale numbers (LCIDs) from ICU's table.

#include <QLocale>
#include <QString>
#include <QStringView>
#include <cstdint>

namespace vbs {

struct ScriptLocale {
    // Which locale: its Windows number, or, for a locale Windows has no number for, a negative
    // key of this process (reported as LOCALE_CUSTOM_UNSPECIFIED, see reportedLcid).
    std::int32_t lcid = 1033;
    QLocale locale{QLocale::English, QLocale::UnitedStates};
    QChar decimal = u'.';
    QChar group = u',';
    enum class Order { MonthDayYear, DayMonthYear, YearMonthDay } dateOrder = Order::MonthDayYear;
    QString shortDate; // QDateTime format with a four-digit year ("dd.MM.yyyy")
    QString longTime;  // with seconds ("HH:mm:ss")
    bool isDefault() const { return lcid == 1033; }
};

// The locale conversions on this thread use now; en-US unless a script changed it.
const ScriptLocale& scriptLocale();
// Makes the locale of that key current; false (nothing changed) when there is none.
bool setScriptLocale(std::int32_t lcid);

// The key of the user's locale, the one scripts start in and SetLocale 0 returns to.
std::int32_t userLocaleKey();
// The key of a locale number, or 0 when no locale Qt knows has it.
std::int32_t localeKeyOfNumber(std::int32_t lcid);
// The key of a locale name ("de-DE", "de_de", "fr"), or 0 when Qt knows no such locale.
std::int32_t localeKeyOfName(QStringView name);
// What GetLocale says for a key: the LCID, or 4096 for a locale without one.
std::int32_t reportedLcid(std::int32_t key);

// Makes an engine's locale current for a while and restores the previous one after.
class LocaleScope {
public:
    explicit LocaleScope(std::int32_t lcid);
    ~LocaleScope();
    LocaleScope(const LocaleScope&) = delete;
    LocaleScope& operator=(const LocaleScope&) = delete;

private:
    std::int32_t m_previous;
};

// Number text in the current locale: '.' and ',' of en-US text become its decimal and group
// separators.
QString localizedNumber(const QString& usText);

} // namespace vbs
