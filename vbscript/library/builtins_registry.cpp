/*
 * Gathers every builtin table and constant into two lookups keyed by lower-cased name, and calls
 * builtins with arity and locale handled. The tables are built on first use from the per-group
 * spans and builtinConstants. If two entries share a name, the one inserted later replaces the
 * earlier one. callBuiltin checks the argument count against the entry's bounds, then runs the
 * function under the context's locale.
 */
#include "builtins.h"

#include "builtins_table.h"
#include "values.h"

#include <QHash>

namespace vbs {

namespace {

struct Tables {
    QHash<QString, const Builtin*> functions;
    QHash<QString, Value> constants;
    Tables() {
        const std::span<const Builtin> groups[] = {
            stringBuiltins(), formatBuiltins(), conversionBuiltins(), mathBuiltins(),
            dateBuiltins(),   arrayBuiltins(),  inspectionBuiltins(), objectBuiltins(),
        };
        for (const auto& group : groups) {
            for (const Builtin& b : group)
                functions.insert(QString::fromLatin1(b.name).toLower(), &b);
        }
        for (const auto& c : builtinConstants())
            constants.insert(c.first.toLower(), c.second);
    }
};

const Tables& tables() {
    static const Tables t; // built once, read-only afterwards
    return t;
}

} // namespace

const Builtin* findBuiltin(QStringView name) {
    return tables().functions.value(name.toString().toLower(), nullptr);
}

Value callBuiltin(const Builtin& builtin, Context& context, std::span<const Value> args) {
    if (int(args.size()) < builtin.minArgs || int(args.size()) > builtin.maxArgs)
        raise(err::WrongArgumentCount);
    // A LocaleScope is made only when the context's locale differs from the current script locale,
    // which saves a switch on most calls.
    if (context.localeId == scriptLocale().lcid) // the usual case: nothing to switch
        return builtin.function(context, args);
    LocaleScope locale(context.localeId);
    return builtin.function(context, args);
}

// Names the host handles itself, apart from the builtin table; any other name gives -1. The caller
// must pass the name already in lower case.
int hostFunctionId(const QString& lowerName) {
    static const QHash<QString, int> ids = {
        {QStringLiteral("eval"), Eval},
        {QStringLiteral("execute"), Execute},
        {QStringLiteral("executeglobal"), ExecuteGlobal},
        {QStringLiteral("getref"), GetRef},
        {QStringLiteral("msgbox"), MsgBox},
        {QStringLiteral("inputbox"), InputBox},
    };
    return ids.value(lowerName, -1);
}

const Value* findConstant(QStringView name) {
    const auto& c = tables().constants;
    auto it = c.constFind(name.toString().toLower());
    // Points into the static table, so the pointer stays valid for the program's life.
    return it == c.constEnd() ? nullptr : &it.value();
}

} // namespace vbs
