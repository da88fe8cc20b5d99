// `s = s & a & b`: string building in linear time. The chain parses as ((s & a) & b), which
// would copy all of s for every piece; instead the pieces are evaluated and converted in the
// chain's order, then appended to the variable's own buffer. The result is the one the chain
// gives: s is read before the pieces (a copy of it is held, so a piece that changes s does not
// change what is appended to), an error in a piece leaves s as it was, and a copy of s taken
// earlier never sees the append (QString's sharing detaches it).

#include "interpreter.h"

#include "call_buffers.h"
#include "piece_text.h"
#include "values.h"

namespace vbs {

namespace {

constexpr int MaxPieces = 16;
constexpr int MaxIndices = 4;

bool sameVariable(const Expr* a, const Expr* b) {
    if (a->kind != ExprKind::Name || b->kind != ExprKind::Name)
        return false;
    auto* x = static_cast<const NameExpr*>(a);
    auto* y = static_cast<const NameExpr*>(b);
    return isVariableBinding(x->binding) && x->binding == y->binding && x->slot == y->slot &&
           x->global == y->global;
}

// Index expressions that read the same variables and literals the same way (no calls, so
// evaluating them has no effects).
bool sameIndex(const Expr* a, const Expr* b) {
    if (a->kind != b->kind)
        return false;
    switch (a->kind) {
    case ExprKind::Literal: {
        const Value& x = static_cast<const LiteralExpr*>(a)->value;
        const Value& y = static_cast<const LiteralExpr*>(b)->value;
        return x.type() == y.type() && (x.type() == Type::Integer || x.type() == Type::Long) &&
               (x.type() == Type::Integer ? x.integerValue() == y.integerValue()
                                          : x.longValue() == y.longValue());
    }
    case ExprKind::Name:
        return sameVariable(a, b);
    case ExprKind::Binary: {
        auto* x = static_cast<const BinaryExpr*>(a);
        auto* y = static_cast<const BinaryExpr*>(b);
        return x->op == y->op && (x->op == Op::Add || x->op == Op::Sub) &&
               sameIndex(x->left.get(), y->left.get()) && sameIndex(x->right.get(), y->right.get());
    }
    default:
        return false;
    }
}

// `a(i, j)` on both sides of `a(i, j) = a(i, j) & x`.
bool sameElement(const Expr* a, const Expr* b) {
    if (a->kind != ExprKind::Call || b->kind != ExprKind::Call)
        return false;
    auto* x = static_cast<const CallExpr*>(a);
    auto* y = static_cast<const CallExpr*>(b);
    if (!sameVariable(x->callee.get(), y->callee.get()) || x->args.empty() ||
        x->args.size() > size_t(MaxIndices) || x->args.size() != y->args.size())
        return false;
    for (size_t i = 0; i < x->args.size(); ++i)
        if (!sameIndex(x->args[i].get(), y->args[i].get()))
            return false;
    return true;
}

bool sameText(const QString& a, const QString& b) {
    return a.constData() == b.constData() && a.size() == b.size();
}

} // namespace

// Where the target is now: the variable, or the array element at the indices its index
// expressions give now. Null when it is not a variable or element that can be read in place.
Value* Interpreter::appendTarget(const Expr* target, Frame& f, bool forWrite) {
    if (target->kind == ExprKind::Name)
        return const_cast<Value*>(peekVariable(static_cast<const NameExpr*>(target), f));
    auto* c = static_cast<const CallExpr*>(target);
    auto* var = const_cast<Value*>(peekVariable(static_cast<const NameExpr*>(c->callee.get()), f));
    if (!var || !var->isArray() || var->array()->rank() != int(c->args.size()))
        return nullptr;
    int32_t idx[MaxIndices];
    for (size_t i = 0; i < c->args.size(); ++i) {
        int64_t v;
        const Expr* index = c->args[i].get();
        if (!index->intRun(index, f, v))
            return nullptr;
        idx[i] = int32_t(v);
    }
    std::span<const int32_t> indices(idx, c->args.size());
    if (!forWrite)
        return const_cast<Value*>(&var->array()->at(indices));
    return &var->arrayForWrite().at(indices);
}

bool Interpreter::isAppendChain(const AssignStmt* a) {
    if (a->isSet)
        return false;
    const Expr* start = a->value.get();
    while (start->kind == ExprKind::Binary &&
           static_cast<const BinaryExpr*>(start)->op == Op::Concat)
        start = static_cast<const BinaryExpr*>(start)->left.get();
    return start != a->value.get() &&
           (sameVariable(a->target.get(), start) || sameElement(a->target.get(), start));
}

bool Interpreter::appendChain(const AssignStmt* a, Frame& f) {
    if (a->isSet || a->value->kind != ExprKind::Binary)
        return false;
    // The chain's pieces, last first, down to its leftmost operand.
    const Expr* pieces[MaxPieces];
    int count = 0;
    const Expr* start = a->value.get();
    while (start->kind == ExprKind::Binary &&
           static_cast<const BinaryExpr*>(start)->op == Op::Concat) {
        if (count == MaxPieces)
            return false;
        pieces[count++] = static_cast<const BinaryExpr*>(start)->right.get();
        start = static_cast<const BinaryExpr*>(start)->left.get();
    }
    const Expr* target = a->target.get();
    if (!sameVariable(target, start) && !sameElement(target, start))
        return false;
    const Value* current = appendTarget(start, f, false);
    if (!current || !current->isString())
        return false; // the general rules (s Empty on the first round, an object...)

    QString base = current->stringValue();
    // Each piece in the chain's order: a literal or constant is read where it is, anything
    // else evaluated into its own Value (held until the text is appended), and converted to
    // text there unless it is a string or whole number already.
    ValueBuffer<MaxPieces> values(count);
    PieceText texts[MaxPieces];
    qsizetype length = base.size();
    bool bytes = current->hasOddBytes(); // a byte string of an odd length takes whole bytes
    QByteArray joined = bytes ? bytesOfText(*current) : QByteArray();
    for (int i = 0; i < count; ++i) {
        const Expr* piece = pieces[count - 1 - i];
        const Value* v;
        if (piece->kind == ExprKind::Literal)
            v = &static_cast<const LiteralExpr*>(piece)->value;
        else if (piece->kind == ExprKind::Name &&
                 static_cast<const NameExpr*>(piece)->binding == NameBinding::Constant)
            v = &static_cast<const NameExpr*>(piece)->constant;
        else
            v = &(values[i] = eval(piece, f));
        // An object joins by its default value (read once), which may be Null.
        if (v->isObject())
            v = &(values[i] = resolveDefault(values[i]));
        if (v->hasOddBytes() && !bytes) {
            bytes = true;
            joined = bytesOfText(Value(base));
            for (int k = 0; k < i; ++k)
                joined += bytesOfText(Value(QString(texts[k].data, texts[k].size)));
        }
        if (bytes)
            joined += v->isNull() ? QByteArray() : bytesOfText(*v);
        if (!hasPlainText(*v))
            v = &(values[i] = Value(concatText(*v)));
        texts[i].set(*v);
        length += texts[i].size;
        if (length > kMaxStringLength)
            raise(err::OutOfMemory);
    }
    if (bytes) {
        assign(target, textOfBytes(joined), false, f);
        return true;
    }
    Value* ref = appendTarget(target, f, true);
    if (ref && ref->isString() && sameText(ref->stringValue(), base)) {
        base = QString(); // the variable's buffer is its own again: it grows in place
        QString& s = ref->stringForWrite();
        qsizetype at = s.size();
        s.resize(length); // room grows geometrically: appending is linear overall
        QChar* out = s.data() + at;
        for (int i = 0; i < count; ++i)
            out = texts[i].copyTo(out);
        return true;
    }
    // A piece changed the variable: the chain's value still starts with what s was.
    QString result = base;
    result.reserve(length);
    for (int i = 0; i < count; ++i)
        result.append(texts[i].data, texts[i].size);
    assign(target, Value(std::move(result)), false, f);
    return true;
}

} // namespace vbs
