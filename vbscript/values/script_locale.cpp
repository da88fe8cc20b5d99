#include "script_locale.h"

#include <QHash>
#include <QMutex>
#include <QStringList>
#include <optional>
#include <unicode/uloc.h>

namespace vbs {

namespace {

constexpr std::int32_t kEnUs = 1033;
// What Windows reports for a locale it has no number for (LOCALE_CUSTOM_UNSPECIFIED).
constexpr std::int32_t kCustomUnspecified = 0x1000;

// ICU's name of a Windows locale number ("de_DE"), without keywords; empty when it has none.
// ICU answers a number it does not have with its language's name: only an exact entry counts.
QString icuNameOf(std::int32_t lcid) {
    if (lcid <= 0)
        return {};
    char buffer[ULOC_FULLNAME_CAPACITY];
    UErrorCode status = U_ZERO_ERROR;
    const int32_t size = uloc_getLocaleForLCID(uint32_t(lcid), buffer, sizeof buffer, &status);
    if (U_FAILURE(status) || size <= 0 || size >= int32_t(sizeof buffer) ||
        std::int32_t(uloc_getLCID(buffer)) != lcid)
        return {};
    QString name = QString::fromLatin1(buffer, size);
    if (const qsizetype keywords = name.indexOf(QLatin1Char('@')); keywords >= 0)
        name.truncate(keywords); // es_ES@collation=traditional: the same conventions
    if (name.isEmpty() || name == QLatin1String("root"))
        return {};
    return name;
}

// The locale a name stands for, when Qt knows its language and, if the name gives one, its
// territory (Qt would otherwise quietly take another).
std::optional<QLocale> qtLocaleOf(QStringView name) {
    QString tag = name.trimmed().toString();
    tag.replace(QLatin1Char('-'), QLatin1Char('_'));
    const QStringList parts = tag.split(QLatin1Char('_'));
    if (parts.isEmpty() || parts[0].isEmpty())
        return std::nullopt;
    const QLocale::Language language = QLocale::codeToLanguage(parts[0].toLower());
    if (language == QLocale::AnyLanguage || language == QLocale::C)
        return std::nullopt;
    QLocale::Territory territory = QLocale::AnyTerritory;
    for (qsizetype i = 1; i < parts.size(); ++i) {
        if (i == 1 && parts[i].size() == 4)
            continue; // a script: Latn, Hant, ...
        if (i + 1 < parts.size() || territory != QLocale::AnyTerritory)
            return std::nullopt;
        territory = QLocale::codeToTerritory(parts[i].toUpper());
        if (territory == QLocale::AnyTerritory)
            return std::nullopt;
    }
    const QLocale locale(tag);
    if (locale.language() != language ||
        (territory != QLocale::AnyTerritory && locale.territory() != territory))
        return std::nullopt;
    return locale;
}

// The Windows number of exactly this locale, or 0. ICU falls back to the language's number
// for a territory it has none for (en_DE gives "en"): that one does not count.
std::int32_t numberOf(const QLocale& locale) {
    const std::int32_t lcid = std::int32_t(uloc_getLCID(locale.name().toLatin1().constData()));
    const QString back = icuNameOf(lcid);
    if (back.isEmpty())
        return 0;
    const QLocale named(back);
    return named.language() == locale.language() && named.territory() == locale.territory() ? lcid
                                                                                            : 0;
}

// Locales Windows has no number for, by name; their keys are -1, -2, ... in order.
struct Unnumbered {
    QMutex mutex;
    QStringList names;
};
Unnumbered& unnumbered() {
    static Unnumbered u;
    return u;
}

std::int32_t unnumberedKey(const QString& name) {
    Unnumbered& u = unnumbered();
    QMutexLocker lock(&u.mutex);
    qsizetype i = u.names.indexOf(name);
    if (i < 0) {
        u.names << name;
        i = u.names.size() - 1;
    }
    return -std::int32_t(i + 1);
}

QString unnumberedName(std::int32_t key) {
    Unnumbered& u = unnumbered();
    QMutexLocker lock(&u.mutex);
    return u.names.value(-key - 1);
}

std::int32_t keyOf(const QLocale& locale) {
    const std::int32_t lcid = numberOf(locale);
    return lcid > 0 ? lcid : unnumberedKey(locale.name());
}

// Windows short dates show four-digit years where QLocale often has two.
QString fourDigitYear(QString format) {
    if (!format.contains(QLatin1String("yyyy")))
        format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return format;
}

QString withSeconds(QString format) {
    if (!format.contains(QLatin1String("ss"))) {
        const qsizetype m = format.indexOf(QLatin1String("mm"));
        if (m >= 0)
            format.insert(m + 2, QLatin1String(":ss"));
    }
    return format;
}

ScriptLocale make(std::int32_t key) {
    ScriptLocale s;
    s.lcid = key;
    if (key == kEnUs) {
        // en-US keeps the language's own text (M/D/YYYY, h:mm:ss AM).
        s.shortDate = QStringLiteral("M/d/yyyy");
        s.longTime = QStringLiteral("h:mm:ss AP");
        return s;
    }
    // The user's own locale as the environment sets it, its parts (LC_NUMERIC, LC_TIME) included.
    if (key == userLocaleKey())
        s.locale = QLocale::system();
    else
        s.locale = QLocale(key < 0 ? unnumberedName(key) : icuNameOf(key));
    const QString dp = s.locale.decimalPoint();
    const QString gs = s.locale.groupSeparator();
    s.decimal = dp.isEmpty() ? QChar(u'.') : dp[0];
    s.group = gs.isEmpty() ? QChar(u',') : gs[0];
    s.shortDate = fourDigitYear(s.locale.dateFormat(QLocale::ShortFormat));
    s.longTime = withSeconds(s.locale.timeFormat(QLocale::ShortFormat));
    const qsizetype d = s.shortDate.indexOf(QLatin1Char('d'));
    const qsizetype m = s.shortDate.indexOf(QLatin1Char('M'));
    const qsizetype y = s.shortDate.indexOf(QLatin1Char('y'));
    if (y >= 0 && y < m && y < d)
        s.dateOrder = ScriptLocale::Order::YearMonthDay;
    else if (d >= 0 && d < m)
        s.dateOrder = ScriptLocale::Order::DayMonthYear;
    return s;
}

thread_local ScriptLocale t_locale;
// Made once per thread: engines of different locales may take turns on one thread.
thread_local QHash<std::int32_t, ScriptLocale> t_made;

} // namespace

const ScriptLocale& scriptLocale() {
    return t_locale;
}

bool setScriptLocale(std::int32_t lcid) {
    if (lcid == t_locale.lcid)
        return true;
    auto made = t_made.constFind(lcid);
    if (made == t_made.constEnd())
        made = t_made.insert(lcid, make(lcid));
    t_locale = *made;
    return true;
}

std::int32_t userLocaleKey() {
    static const std::int32_t key = [] {
        const QLocale system = QLocale::system();
        if (system.language() == QLocale::C || system.language() == QLocale::AnyLanguage)
            return kEnUs;
        return keyOf(system);
    }();
    return key;
}

std::int32_t localeKeyOfNumber(std::int32_t lcid) {
    if (lcid == kEnUs)
        return kEnUs;
    const QString name = icuNameOf(lcid);
    if (name.isEmpty() || !qtLocaleOf(name))
        return 0;
    return lcid;
}

std::int32_t localeKeyOfName(QStringView name) {
    const std::optional<QLocale> locale = qtLocaleOf(name);
    return locale ? keyOf(*locale) : 0;
}

std::int32_t reportedLcid(std::int32_t key) {
    return key < 0 ? kCustomUnspecified : key;
}

LocaleScope::LocaleScope(std::int32_t lcid) : m_previous(t_locale.lcid) {
    setScriptLocale(lcid);
}

LocaleScope::~LocaleScope() {
    setScriptLocale(m_previous);
}

QString localizedNumber(const QString& usText) {
    const ScriptLocale& l = scriptLocale();
    if (l.decimal == u'.' && l.group == u',')
        return usText;
    QString s = usText;
    for (QChar& c : s) {
        if (c == u'.')
            c = l.decimal;
        else if (c == u',')
            c = l.group;
    }
    return s;
}

} // namespace vbs
