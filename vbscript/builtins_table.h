#pragma once
// Internal: the groups of built-ins, each defined in its own builtins_*.cpp.

#include "builtins.h"

#include <span>
#include <utility>
#include <vector>

namespace vbs {

std::span<const Builtin> stringBuiltins();
std::span<const Builtin> conversionBuiltins();
std::span<const Builtin> mathBuiltins();
std::span<const Builtin> dateBuiltins();
std::span<const Builtin> arrayBuiltins();
std::span<const Builtin> inspectionBuiltins();
std::span<const Builtin> objectBuiltins();

const std::vector<std::pair<QString, Value>>& builtinConstants();

// Helpers shared by the groups.
inline bool hasArg(std::span<const Value> args, std::size_t i) {
    return i < args.size() && !args[i].isMissing();
}

} // namespace vbs
