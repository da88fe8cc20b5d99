#pragma once
// The syntax's face: source text to the syntax tree (parser.h, ast.h, lexer.h), and the tree's
// names bound to where they live (resolver.h, module.h).

#include "parser.h"
#include "resolver.h"
