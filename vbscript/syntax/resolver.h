#pragma once
// The resolver: binds every name of a parsed unit to where it lives (frame slot, module slot,
// field, constant, built-in) so that running the tree looks nothing up by name.

#include "module.h"

namespace vbs {

// What names mean beyond the code being resolved: the module's globals, and the Err object.
struct ModuleNames {
    Globals& globals;
    const Value& errObject;
};

// Where code given to Execute, ExecuteGlobal or Eval runs: inside a procedure (proc), a
// method of a class (cls), or at top level (proc null).
struct CodeSite {
    Procedure* proc = nullptr;
    ClassDef* cls = nullptr;
    DynamicVars* dynamics = nullptr; // the variables Execute declared there so far
    bool optionExplicit = false;
};

// Makes the unit's procedures and classes and binds every name of it. site: where Execute or
// ExecuteGlobal runs the code; null for code given to addCode. Throws CompileError.
std::unique_ptr<Unit> resolveUnit(std::unique_ptr<Program> program, ModuleNames module,
                                  const CodeSite* site);
// Binds the names of an expression Eval runs at site. Throws CompileError.
void resolveExpression(Expr* e, ModuleNames module, const CodeSite& site);

} // namespace vbs
