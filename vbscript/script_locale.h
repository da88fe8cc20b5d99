#pragma once
// The locale SetLocale chooses: what CStr, number parsing, the Format functions and date
// conversions use. The conventions come from QLocale; only the locale numbers are ours.

#include <QLocale>
#include <QString>
#include <QStringView>
#include <cstdint>

namespace vbs {

struct ScriptLocale {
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
// Makes the locale of that number current; false (nothing changed) when it is unknown.
bool setScriptLocale(std::int32_t lcid);
// The number of a locale name ("de-de"), or -1.
std::int32_t lcidOfName(QStringView name);
bool isKnownLcid(std::int32_t lcid);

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
