#pragma once
// The language's global functions and named constants, looked up by name (any case).

#include "values.h"

#include <QStringView>
#include <cstdint>
#include <span>

namespace vbs {

// What built-ins keep per engine (never global: one engine per Script Debugger window,
// possibly on a worker thread). The interpreter owns one and may derive from it.
struct Context {
    virtual ~Context() = default;
    std::int32_t localeId = 1033;          // GetLocale/SetLocale (see script_locale.h)
    std::uint32_t rndSeed = 0x50000;       // Rnd's generator state
    float rndLast = 0x50000 / 16777216.0f; // Rnd(0): before any Rnd, the initial seed's value
};

// Arguments are passed as evaluated (objects not resolved to their default values);
// an omitted optional argument in the middle (`Mid(s, , 2)`) is Value::missing().
using BuiltinFunction = Value (*)(Context& context, std::span<const Value> args);

constexpr std::int16_t kMaxArgs = 32767;

struct Builtin {
    const char* name; // as documented, e.g. "InStrRev"
    std::int16_t minArgs;
    std::int16_t maxArgs; // kMaxArgs: no limit (Array)
    BuiltinFunction function;
    bool isSub = false; // gives no value: used in an expression it is a type mismatch
};

// nullptr when the name is not a built-in of this table.
const Builtin* findBuiltin(QStringView name);
// Checks the argument count (450) and calls it.
Value callBuiltin(const Builtin& builtin, Context& context, std::span<const Value> args);

// The functions the interpreter runs itself, as they need it or the host (execution's
// hostfunctions.cpp): the resolver binds their names here with the table's.
enum HostFunction : int { Eval, Execute, ExecuteGlobal, GetRef, MsgBox, InputBox };
// -1 when the lower-case name is not one of them.
int hostFunctionId(const QString& lowerName);

// vbCrLf, vbTextCompare, vbObjectError...; nullptr when not a constant.
const Value* findConstant(QStringView name);

// `New X` for the classes the language provides itself (RegExp); null for other names, which
// the interpreter then looks up among the script's classes.
ObjectRef newBuiltinClass(QStringView className);
// CreateObject(progId): "Scripting.Dictionary" and "VBScript.RegExp"; 429 for any other name.
ObjectRef createObject(QStringView progId);

} // namespace vbs
