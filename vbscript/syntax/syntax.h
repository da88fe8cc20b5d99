#pragma once
// The syntax's face: source text to the syntax tree (parser.h, ast.h, lexer.h).

#include "parser.h"
