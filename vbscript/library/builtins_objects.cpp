// CreateObject and the engine's own facts: ScriptEngine*, GetLocale/SetLocale.
#include "builtins_table.h"
#include "dictionary.h"
#include "regexp.h"
#include "values.h"

namespace vbs {

// Creates the only objects scripts can make and answers questions about the engine and its locale.
// createObject accepts Scripting.Dictionary and VBScript.RegExp, ignoring case and surrounding
// spaces, and raises CantCreateObject for any other ProgID. GetObject and LoadPicture raise that
// same error on every call. newBuiltinClass returns a RegExp for the class name "RegExp" and null
// for anything else. GetLocale and SetLocale read and write Context::localeId, which callBuiltin
// uses to run each builtin under the script's locale.
ObjectRef newBuiltinClass(QStringView className) {
    if (className.compare(QLatin1StringView("RegExp"), Qt::CaseInsensitive) == 0)
        return ObjectRef(new RegExp);
    return nullptr;
}

ObjectRef createObject(QStringView progId) {
    const QString id = progId.trimmed().toString();
    if (id.compare(QLatin1StringView("Scripting.Dictionary"), Qt::CaseInsensitive) == 0)
        return ObjectRef(new Dictionary);
    if (id.compare(QLatin1StringView("VBScript.RegExp"), Qt::CaseInsensitive) == 0)
        return ObjectRef(new RegExp);
    // Nothing else exists here: no files, processes or network for scripts.
    raise(err::CantCreateObject);
}

namespace {

Value fnCreateObject(Context&, BArgs a) {
    // A Null ProgID raises CantCreateObject rather than InvalidUseOfNull.
    if (a[0].isNull())
        raise(err::CantCreateObject);
    return Value::fromObject(createObject(toString(a[0])));
}

Value fnGetObject(Context&, BArgs) {
    raise(err::CantCreateObject);
}

Value fnScriptEngine(Context&, BArgs) {
    return Value(QStringLiteral("VBScript"));
}
Value fnMajor(Context&, BArgs) {
    return Value::fromLong(5);
}
Value fnMinor(Context&, BArgs) {
    return Value::fromLong(8);
}
Value fnBuild(Context&, BArgs) {
    return Value::fromLong(16384);
}

Value fnGetLocale(Context& c, BArgs) {
    return Value::fromLong(reportedLcid(c.localeId));
}

// SetLocale takes a locale number or name of any locale Qt knows; 0 or "" is the user's own.
Value fnSetLocale(Context& c, BArgs a) {
    // Both branches return the locale in effect before the call, as reportedLcid gives it.
    const std::int32_t previous = reportedLcid(c.localeId);
    if (!hasArg(a, 0))
        return Value::fromLong(previous);
    const Value v = resolveDefault(a[0]);
    std::int32_t key = 0;
    if (v.isString()) {
        const QString tag = v.stringValue().trimmed();
        double d;
        if (tag.isEmpty())
            key = userLocaleKey();
        else if (parseNumber(tag, d))
            key = toLong(v) == 0 ? userLocaleKey() : localeKeyOfNumber(toLong(v));
        else
            key = localeKeyOfName(tag);
    } else {
        const std::int32_t lcid = intArg(v);
        key = lcid == 0 ? userLocaleKey() : localeKeyOfNumber(lcid);
    }
    // A key of 0 means no locale matched; localeId is left unchanged when the error is raised.
    if (key == 0)
        raise(447); // Object doesn't support current locale setting
    c.localeId = key;
    return Value::fromLong(previous);
}

constexpr Builtin kObjects[] = {
    {"CreateObject", 1, 2, fnCreateObject},
    {"GetObject", 0, 2, fnGetObject},
    {"LoadPicture", 1, 1, fnGetObject},
    {"ScriptEngine", 0, 0, fnScriptEngine},
    {"ScriptEngineMajorVersion", 0, 0, fnMajor},
    {"ScriptEngineMinorVersion", 0, 0, fnMinor},
    {"ScriptEngineBuildVersion", 0, 0, fnBuild},
    {"GetLocale", 0, 0, fnGetLocale},
    {"SetLocale", 0, 1, fnSetLocale},
};

} // namespace

std::span<const Builtin> objectBuiltins() {
    return kObjects;
}

} // namespace vbs
