#pragma once
// The language's operators on Values: types of results, Null propagation, overflow
// promotion (Integer -> Long -> Double), division by zero (11), Type mismatch (13).

#include "value.h"

namespace vbs {

enum class BinaryOp {
    Pow, // ^
    Mul,
    Div,    // /
    IntDiv, // \ (operands rounded to integers first)
    Mod,
    Add,
    Sub,
    Concat, // &
    Eq,
    Ne,
    Lt,
    Gt,
    Le,
    Ge,
    And,
    Or,
    Xor,
    Eqv,
    Imp,
};

Value binaryOp(BinaryOp op, const Value& a, const Value& b);
// The text `v` adds to a String on the left of `&`: Null and Empty add nothing, an object its
// default value; raises as `"" & v` does. Lets `s = s & a & b` append to s itself.
QString concatText(const Value& v);
Value negate(const Value& v);     // unary -
Value logicalNot(const Value& v); // Not

// `a Is b`: both must be objects (Nothing included), else 424.
bool isSameObject(const Value& a, const Value& b);

// Comparison as the = < > operators do it: -1/0/1, or 2 when either side is Null.
// textCompare ignores case when both are strings (StrComp and friends with vbTextCompare).
int compareValues(const Value& a, const Value& b, bool textCompare = false);

} // namespace vbs
