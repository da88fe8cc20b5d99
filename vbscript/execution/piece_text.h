#pragma once
// The text a piece of `a & b & c` adds, without a string made for it: a string's characters
// where they are, or the digits of a whole number written into the piece itself. String
// building (append_chain.cpp) and the chain runner (compiled_expr.cpp) join such pieces with
// one allocation for the whole result.

#include "values.h"

namespace vbs {

// A value whose text is read as it is: a string, an Integer, a Long. Others are converted
// to text first (concatText); a byte string of an odd length joins by bytes (binaryOp).
inline bool hasPlainText(const Value& v) {
    return (v.isString() && !v.hasOddBytes()) || v.type() == Type::Integer ||
           v.type() == Type::Long;
}

struct PieceText {
    const QChar* data = nullptr;
    qsizetype size = 0;
    char16_t digits[IntegerTextMax];

    // Only for hasPlainText(v); v must stay as it is until the text is copied.
    void set(const Value& v) {
        if (v.isString()) {
            data = v.stringValue().constData();
            size = v.stringValue().size();
            return;
        }
        const std::int64_t n = v.type() == Type::Integer ? v.integerValue() : v.longValue();
        char16_t* end = digits + IntegerTextMax;
        const char16_t* start = writeInteger(n, end);
        data = reinterpret_cast<const QChar*>(start);
        size = end - start;
    }
    QChar* copyTo(QChar* out) const { return std::copy(data, data + size, out); }
};

// a & b for two values with plain text: one allocation, no text made for a number.
inline Value joinedText(const Value& a, const Value& b) {
    PieceText x, y;
    x.set(a);
    y.set(b);
    if (x.size + y.size > kMaxStringLength)
        raise(err::OutOfMemory);
    QString out(x.size + y.size, Qt::Uninitialized);
    y.copyTo(x.copyTo(out.data()));
    return Value(std::move(out));
}

} // namespace vbs
