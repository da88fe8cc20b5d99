#pragma once
// Built-ins that need the interpreter or the host: Eval, Execute, ExecuteGlobal, GetRef,
// MsgBox, InputBox; and the Err object.

#include "values.h"

#include <QString>

namespace vbs {

class Interpreter;

ObjectRef makeErrObject(Interpreter* interp);

// Classes the language provides for New (RegExp); null for other names.
ObjectRef createBuiltinObject(const QString& className);

} // namespace vbs
