#pragma once
// Recursive-descent parser from tokens to the syntax tree. Throws CompileError with the
// position of the offending token.

#include "ast.h"

#include <functional>

namespace vbs {

// Parses a whole unit of code (addCode, Execute, ExecuteGlobal).
std::unique_ptr<Program> parseProgram(const QString& source);
// Parses a single expression (Eval); trailing tokens are a syntax error.
ExprPtr parseExpression(const QString& source);

// Calls fn for every statement of the block and of the blocks nested in it, in order.
void forEachStatement(const Block& block, const std::function<void(const Stmt&)>& fn);

} // namespace vbs
