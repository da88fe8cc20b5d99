#include "builtins_table.h"

#include "convert.h"
#include "errors.h"

namespace vbs {

namespace {} // namespace

std::span<const Builtin> objectBuiltins() {
    return {}; // filled in group by group
}

} // namespace vbs
