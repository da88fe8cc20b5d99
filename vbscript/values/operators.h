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

// Comparison as the = < > operators do it: -1/0/1, or 2 when either side is Null. Text is
// greater than any number, Boolean or date; compareAsWritten makes the literals' exceptions.
// textCompare ignores case when both are strings (StrComp and friends with vbTextCompare).
int compareValues(const Value& a, const Value& b, bool textCompare = false);

// A comparison operator on text and a number, Boolean or date, by how each operand was written
// in the code: a bare number, string or date literal (aLiteral, bLiteral) or anything else.
//  - text against a number or date literal is read as a number (a date): "42" = 42 is True,
//    "abc" = 1 raises 13;
//  - text written as a literal against any other number compares with the number's text
//    ("True"/"False" for a Boolean): "10" > n is False when n holds 5;
//  - otherwise the text is the greater. Other operand types take binaryOp's rules.
Value compareAsWritten(BinaryOp op, const Value& a, bool aLiteral, const Value& b, bool bLiteral);

} // namespace vbs
