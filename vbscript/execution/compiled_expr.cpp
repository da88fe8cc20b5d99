// Compiling expressions: on its first run a node picks the runner made for its resolved shape
// and keeps it. Shapes are decided once here, so the runners do not ask again what kind of
// node or operand they have: a local read is one load, `a(j) > a(j + 1)` on a local array
// reads both elements in place and compares their numbers without making a Value.
//
// Errors are placed as they leave the innermost node that raised them (placed<>), the rule
// the general evaluator follows too, so a compiled node reports the same line and column.

#include "call_buffers.h"
#include "compiled_element.h"
#include "interpreter.h"
#include "piece_text.h"
#include "procedure_call.h"
#include "values.h"

namespace vbs {

namespace {

// Shallow enough for an index: `i`, `j + 1`, `i - k + 2`. The limit keeps the int runners'
// recursion short whatever the parser built.
constexpr int MaxIndexDepth = 4;

// An Integer/Long expression of literals, variables, + and -: no calls, so reading it has no
// effects and it may be read again.
bool isPlainIndex(const Expr* e, int depth) {
    switch (e->kind) {
    case ExprKind::Literal:
        return true;
    case ExprKind::Name: {
        NameBinding b = static_cast<const NameExpr*>(e)->binding;
        return b == NameBinding::Constant || isVariableBinding(b);
    }
    case ExprKind::Binary: {
        auto* b = static_cast<const BinaryExpr*>(e);
        return depth > 0 && (b->op == Op::Add || b->op == Op::Sub) &&
               isPlainIndex(b->left.get(), depth - 1) && isPlainIndex(b->right.get(), depth - 1);
    }
    default:
        return false;
    }
}

bool integralOf(const Value& v, int64_t& out) {
    if (v.type() == Type::Long)
        out = v.longValue();
    else if (v.type() == Type::Integer)
        out = v.integerValue();
    else
        return false;
    return true;
}

bool localSlot(const Expr* e, int& slot) {
    if (e->kind != ExprKind::Name || static_cast<const NameExpr*>(e)->binding != NameBinding::Local)
        return false;
    slot = static_cast<const NameExpr*>(e)->slot;
    return true;
}

bool literalNumber(const Expr* e, int64_t& out) {
    return e->kind == ExprKind::Literal &&
           integralOf(static_cast<const LiteralExpr*>(e)->value, out);
}

} // namespace

bool decodeLocalElement(const CallExpr* c) {
    int slot = -1;
    if (!localSlot(c->callee.get(), slot) || c->args.size() != 1)
        return false;
    const Expr* a = c->args[0].get();
    int indexSlot = -1;
    int64_t k = 0;
    if (!localSlot(a, indexSlot) && !literalNumber(a, k)) {
        if (a->kind != ExprKind::Binary)
            return false;
        auto* b = static_cast<const BinaryExpr*>(a);
        const Expr* l = b->left.get();
        const Expr* r = b->right.get();
        if (b->op == Op::Add && localSlot(l, indexSlot) && literalNumber(r, k)) {
        } else if (b->op == Op::Add && literalNumber(l, k) && localSlot(r, indexSlot)) {
        } else if (b->op == Op::Sub && localSlot(l, indexSlot) && literalNumber(r, k)) {
            k = -k;
        } else {
            return false;
        }
    }
    if (k < INT32_MIN || k > INT32_MAX)
        return false;
    c->indexSlot = indexSlot;
    c->indexOffset = int32_t(k);
    return true;
}

struct ExprRunners {
    // ---- operands read in place (no copy) by the operator runners

    struct LiteralOperand {
        static const Value* peek(Interpreter&, const Expr* e, Frame&) {
            return &static_cast<const LiteralExpr*>(e)->value;
        }
    };
    struct ConstantOperand {
        static const Value* peek(Interpreter&, const Expr* e, Frame&) {
            return &static_cast<const NameExpr*>(e)->constant;
        }
    };
    struct LocalOperand {
        static const Value* peek(Interpreter&, const Expr* e, Frame& f) {
            return f.refs[static_cast<const NameExpr*>(e)->slot];
        }
    };
    // A global, a field or an implicit local: null when the name is not a variable now.
    struct VariableOperand {
        static const Value* peek(Interpreter& in, const Expr* e, Frame& f) {
            return in.peekOtherVariable(static_cast<const NameExpr*>(e), f);
        }
    };
    // `a(i + 1)` on a local array (compiled_element.h).
    struct LocalElementOperand {
        static const Value* peek(Interpreter& in, const Expr* e, Frame& f) {
            try {
                return peekLocalElement(static_cast<const CallExpr*>(e), f);
            } catch (ScriptException& ex) {
                in.placeError(ex, e); // the element, not the operator that read it
                throw;
            }
        }
    };
    // `a(i, j)` with plain indices: the element; null when a is no array of that rank or an
    // index is no Integer or Long (the general rules convert it).
    struct ElementOperand {
        static const Value* peek(Interpreter& in, const Expr* e, Frame& f) {
            auto* c = static_cast<const CallExpr*>(e);
            const Value* var = in.peekVariable(static_cast<const NameExpr*>(c->callee.get()), f);
            if (!var || !var->isArray())
                return nullptr;
            const Array* arr = var->array();
            const size_t rank = c->args.size();
            if (int(rank) != arr->rank())
                return nullptr;
            int32_t idx[4];
            for (size_t i = 0; i < rank; ++i) {
                const Expr* a = c->args[i].get();
                int64_t v;
                if (!a->intRun(a, f, v))
                    return nullptr;
                idx[i] = int32_t(v);
            }
            try {
                return &arr->at(std::span<const int32_t>(idx, rank));
            } catch (ScriptException& ex) {
                in.placeError(ex, e); // the element, not the operator that read it
                throw;
            }
        }
    };

    enum class Operand { Literal, Constant, Local, Variable, LocalElement, Element, Other };

    static Operand operandOf(const Expr* e) {
        if (e->kind == ExprKind::Literal)
            return Operand::Literal;
        if (e->kind == ExprKind::Name) {
            switch (static_cast<const NameExpr*>(e)->binding) {
            case NameBinding::Constant:
                return Operand::Constant;
            case NameBinding::Local:
                return Operand::Local;
            case NameBinding::Global:
            case NameBinding::Field:
            case NameBinding::LocalOrGlobal:
                return Operand::Variable;
            default:
                return Operand::Other;
            }
        }
        if (e->kind == ExprKind::Call) {
            auto* c = static_cast<const CallExpr*>(e);
            if (decodeLocalElement(c))
                return Operand::LocalElement;
            if (c->callee->kind != ExprKind::Name || c->args.empty() || c->args.size() > 4 ||
                !isVariableBinding(static_cast<const NameExpr*>(c->callee.get())->binding))
                return Operand::Other;
            // A call of a procedure is evaluated (were the name an array later, evaluating it
            // still reads the element).
            const Global* g = static_cast<const NameExpr*>(c->callee.get())->global;
            if (g && g->kind == Global::Proc)
                return Operand::Other;
            for (const ExprPtr& a : c->args)
                if (!isPlainIndex(a.get(), MaxIndexDepth))
                    return Operand::Other;
            return Operand::Element;
        }
        return Operand::Other;
    }

    // ---- runners

    // Records where an error left this node (unless a deeper node did) and passes it on.
    template <ExprRun F> static Value placed(Interpreter& in, const Expr* e, Frame& f) try {
        return F(in, e, f);
    } catch (ScriptException& ex) {
        in.placeError(ex, e);
        throw;
    }

    static Value literal(Interpreter&, const Expr* e, Frame&) {
        return static_cast<const LiteralExpr*>(e)->value;
    }
    static Value constant(Interpreter&, const Expr* e, Frame&) {
        return static_cast<const NameExpr*>(e)->constant;
    }
    static Value local(Interpreter&, const Expr* e, Frame& f) {
        return *f.refs[static_cast<const NameExpr*>(e)->slot];
    }
    static Value name(Interpreter& in, const Expr* e, Frame& f) {
        return in.evalName(static_cast<const NameExpr*>(e), f);
    }
    static Value paren(Interpreter& in, const Expr* e, Frame& f) {
        return in.eval(static_cast<const ParenExpr*>(e)->inner.get(), f);
    }
    static Value unary(Interpreter& in, const Expr* e, Frame& f) {
        auto* u = static_cast<const UnaryExpr*>(e);
        Value v = in.eval(u->operand.get(), f);
        return u->op == Op::Neg ? negate(v) : logicalNot(v);
    }
    static Value member(Interpreter& in, const Expr* e, Frame& f) {
        static const std::vector<ExprPtr> noArgs;
        auto* m = static_cast<const MemberExpr*>(e);
        Value obj = in.memberObject(m, f);
        return in.invokeObject(obj, m->name, InvokeKind::PropertyGet, noArgs, f, &m->cacheClass,
                               &m->cacheIndex);
    }
    static Value withMember(Interpreter& in, const Expr* e, Frame& f) {
        static const std::vector<ExprPtr> noArgs;
        auto* w = static_cast<const WithMemberExpr*>(e);
        Value obj = in.withObject(w, f);
        return in.invokeObject(obj, w->name, InvokeKind::PropertyGet, noArgs, f, &w->cacheClass,
                               &w->cacheIndex);
    }
    static Value newObject(Interpreter& in, const Expr* e, Frame& f) {
        return in.newObject(static_cast<const NewExpr*>(e), f);
    }
    static Value me(Interpreter&, const Expr*, Frame& f) {
        return Value::fromObject(ObjectRef(f.me));
    }
    static Value missing(Interpreter&, const Expr*, Frame&) { return Value::missing(); }

    // An operator on two operands that can be read in place: no copies. Objects take the
    // general rules, which copy the operands first: their default values run script code,
    // which may change or free what was read in place. When an operand cannot be read in place
    // (an index that is no number), the rules read both again: they have no effects.
    // Op is the operator when it has a numeric shortcut (Fast), which is then compiled in.
    template <class L, class R, BinaryOp Op, bool Fast>
    static Value binaryInPlace(Interpreter& in, const Expr* e, Frame& f) {
        auto* b = static_cast<const BinaryExpr*>(e);
        const Value* l = L::peek(in, b->left.get(), f);
        if (l) {
            const Value* r = R::peek(in, b->right.get(), f);
            if (r) {
                if (Fast && isFastNumeric(Op, *l, *r))
                    return fastNumericOp<Op>(*l, *r);
                if (Fast && isComparison(Op) && l->isString() && r->isString())
                    return stringComparison<Op>(l->stringValue(), r->stringValue());
                if (Op == BinaryOp::Concat && hasPlainText(*l) && hasPlainText(*r))
                    return joinedText(*l, *r);
                if (!l->isObject() && !r->isObject())
                    return Interpreter::binaryResult(b, *l, *r);
            }
        }
        return in.evalBinary(b, f);
    }
    static Value binary(Interpreter& in, const Expr* e, Frame& f) {
        return in.evalBinary(static_cast<const BinaryExpr*>(e), f);
    }
    // An operator on a left operand that is evaluated (a call, a member) and a right one that
    // is read in place after it, or evaluated too (R = EvaluatedOperand).
    struct EvaluatedOperand {
        static const Value* peek(Interpreter&, const Expr*, Frame&) { return nullptr; }
    };
    template <class R, BinaryOp Op, bool Fast>
    static Value binaryEvaluated(Interpreter& in, const Expr* e, Frame& f) {
        auto* b = static_cast<const BinaryExpr*>(e);
        in.checkStack();
        const Value l = in.eval(b->left.get(), f);
        const Value* r = R::peek(in, b->right.get(), f);
        const Value rv = r && !r->isObject() ? Value() : in.eval(b->right.get(), f);
        if (!r || r->isObject())
            r = &rv;
        if (Fast && isFastNumeric(Op, l, *r))
            return fastNumericOp<Op>(l, *r);
        if (Fast && isComparison(Op) && l.isString() && r->isString())
            return stringComparison<Op>(l.stringValue(), r->stringValue());
        if (Op == BinaryOp::Concat && hasPlainText(l) && hasPlainText(*r))
            return joinedText(l, *r);
        return Interpreter::binaryResult(b, l, *r);
    }

    template <BinaryOp Op, bool Fast, class L> static ExprRun binaryWithLeft(Operand right) {
        switch (right) {
        case Operand::Literal:
            return placed<binaryInPlace<L, LiteralOperand, Op, Fast>>;
        case Operand::Constant:
            return placed<binaryInPlace<L, ConstantOperand, Op, Fast>>;
        case Operand::Local:
            return placed<binaryInPlace<L, LocalOperand, Op, Fast>>;
        case Operand::Variable:
            return placed<binaryInPlace<L, VariableOperand, Op, Fast>>;
        case Operand::LocalElement:
            return placed<binaryInPlace<L, LocalElementOperand, Op, Fast>>;
        case Operand::Element:
            return placed<binaryInPlace<L, ElementOperand, Op, Fast>>;
        case Operand::Other:
            break;
        }
        return placed<binaryEvaluated<EvaluatedOperand, Op, Fast>>;
    }

    // ---- `a & b & c & ...`

    static constexpr int MaxChain = 16; // pieces

    // The operators of a chain, innermost first: ops[0] joins pieces 0 and 1, ops[i] adds
    // piece i + 1. 0 when e is no chain of at least three pieces that fits.
    static int concatOperators(const Expr* e, const BinaryExpr** ops) {
        const BinaryExpr* outer[MaxChain];
        int n = 0;
        while (e->kind == ExprKind::Binary && static_cast<const BinaryExpr*>(e)->op == Op::Concat) {
            if (n == MaxChain - 1)
                return 0;
            outer[n++] = static_cast<const BinaryExpr*>(e);
            e = outer[n - 1]->left.get();
        }
        for (int i = 0; i < n; ++i)
            ops[i] = outer[n - 1 - i];
        return n >= 2 ? n : 0;
    }
    static const Value* pieceValue(Interpreter& in, const Expr* piece, Frame& f, Value& slot) {
        if (piece->kind == ExprKind::Literal)
            return &static_cast<const LiteralExpr*>(piece)->value;
        if (piece->kind == ExprKind::Name &&
            static_cast<const NameExpr*>(piece)->binding == NameBinding::Constant)
            return &static_cast<const NameExpr*>(piece)->constant;
        slot = in.eval(piece, f);
        return &slot;
    }
    // Piece i's text, converted by the operator that takes it in (which an error names).
    static void pieceText(Interpreter& in, const BinaryExpr* op, const Value*& v, Value& slot,
                          PieceText& text) {
        if (!hasPlainText(*v)) {
            try {
                slot = Value(concatText(*v));
            } catch (ScriptException& ex) {
                in.placeError(ex, op);
                throw;
            }
            v = &slot;
        }
        text.set(*v);
    }
    // The operator of a chain, placing its error at itself.
    static Value concatOperator(Interpreter& in, const BinaryExpr* op, const Value& a,
                                const Value& b) {
        try {
            return binaryOp(BinaryOp::Concat, a, b);
        } catch (ScriptException& ex) {
            in.placeError(ex, op);
            throw;
        }
    }
    // A chain with a byte string of an odd length (ChrB(65) & ...) or an object in it: from
    // that piece on, each operator joins as binaryOp does. Pieces before `from` are text
    // already.
    static Value concatByOperators(Interpreter& in, const BinaryExpr* const* ops, int count,
                                   int from, const Value* const* v, const PieceText* texts,
                                   Frame& f) {
        Value acc;
        if (from == 1) {
            acc = concatOperator(in, ops[0], *v[0], *v[1]);
        } else {
            QString joined;
            for (int k = 0; k < from; ++k)
                joined.append(texts[k].data, texts[k].size);
            acc = concatOperator(in, ops[from - 1], Value(std::move(joined)), *v[from]);
        }
        for (int i = from + 1; i < count; ++i) {
            Value piece;
            const Value* p = pieceValue(in, ops[i - 1]->right.get(), f, piece);
            acc = concatOperator(in, ops[i - 1], acc, *p);
        }
        return acc;
    }
    // Parsed as ((a & b) & c) & d, which copies the text made so far at every operator; the
    // pieces are evaluated and converted in the order the operators would (a, b, then a's and
    // b's texts, then c and its text...) and their texts joined once. Null when every piece is
    // Null, as the operators give.
    static Value concatChain(Interpreter& in, const Expr* e, Frame& f) {
        const BinaryExpr* ops[MaxChain];
        const int n = concatOperators(e, ops);
        const int count = n + 1;
        ValueBuffer<MaxChain> values(count);
        const Value* v[MaxChain];
        PieceText texts[MaxChain];
        in.checkStack();
        v[0] = pieceValue(in, ops[0]->left.get(), f, values[0]);
        bool allNull = v[0]->isNull();
        qsizetype length = 0;
        for (int i = 1; i < count; ++i) {
            const BinaryExpr* op = ops[i - 1];
            v[i] = pieceValue(in, op->right.get(), f, values[i]);
            // A byte string joins by bytes; an object by its default value, which may be Null.
            if (v[i]->hasOddBytes() || v[i]->isObject() ||
                (i == 1 && (v[0]->hasOddBytes() || v[0]->isObject())))
                return concatByOperators(in, ops, count, i, v, texts, f);
            allNull = allNull && v[i]->isNull();
            if (i == 1) {
                pieceText(in, op, v[0], values[0], texts[0]);
                length = texts[0].size;
            }
            pieceText(in, op, v[i], values[i], texts[i]);
            length += texts[i].size;
            if (length > kMaxStringLength) {
                ScriptException ex(err::OutOfMemory);
                in.placeError(ex, op);
                throw ex;
            }
        }
        if (allNull)
            return Value::null();
        QString out(length, Qt::Uninitialized);
        QChar* o = out.data();
        for (int i = 0; i < count; ++i)
            o = texts[i].copyTo(o);
        return Value(std::move(out));
    }

    template <BinaryOp Op, bool Fast> static ExprRun binaryLeftEvaluated(Operand right) {
        switch (right) {
        case Operand::Literal:
            return placed<binaryEvaluated<LiteralOperand, Op, Fast>>;
        case Operand::Constant:
            return placed<binaryEvaluated<ConstantOperand, Op, Fast>>;
        case Operand::Local:
            return placed<binaryEvaluated<LocalOperand, Op, Fast>>;
        default:
            return placed<binaryEvaluated<EvaluatedOperand, Op, Fast>>;
        }
    }

    template <BinaryOp Op, bool Fast> static ExprRun binaryForOp(const BinaryExpr* b) {
        const Operand right = operandOf(b->right.get());
        switch (operandOf(b->left.get())) {
        case Operand::Literal:
            return binaryWithLeft<Op, Fast, LiteralOperand>(right);
        case Operand::Constant:
            return binaryWithLeft<Op, Fast, ConstantOperand>(right);
        case Operand::Local:
            return binaryWithLeft<Op, Fast, LocalOperand>(right);
        case Operand::Variable:
            return binaryWithLeft<Op, Fast, VariableOperand>(right);
        case Operand::LocalElement:
            return binaryWithLeft<Op, Fast, LocalElementOperand>(right);
        case Operand::Element:
            return binaryWithLeft<Op, Fast, ElementOperand>(right);
        case Operand::Other:
            break;
        }
        return binaryLeftEvaluated<Op, Fast>(right);
    }

    static ExprRun binaryRunner(const BinaryExpr* b) {
        if (b->op == Op::Is)
            return placed<binary>;
        if (const BinaryExpr * ops[MaxChain]; b->op == Op::Concat && concatOperators(b, ops))
            return placed<concatChain>;
        switch (BinaryOp(b->valueOp)) {
        case BinaryOp::Add:
            return binaryForOp<BinaryOp::Add, true>(b);
        case BinaryOp::Sub:
            return binaryForOp<BinaryOp::Sub, true>(b);
        case BinaryOp::Mul:
            return binaryForOp<BinaryOp::Mul, true>(b);
        case BinaryOp::Eq:
            return binaryForOp<BinaryOp::Eq, true>(b);
        case BinaryOp::Ne:
            return binaryForOp<BinaryOp::Ne, true>(b);
        case BinaryOp::Lt:
            return binaryForOp<BinaryOp::Lt, true>(b);
        case BinaryOp::Gt:
            return binaryForOp<BinaryOp::Gt, true>(b);
        case BinaryOp::Le:
            return binaryForOp<BinaryOp::Le, true>(b);
        case BinaryOp::Ge:
            return binaryForOp<BinaryOp::Ge, true>(b);
        case BinaryOp::Concat:
            return binaryForOp<BinaryOp::Concat, true>(b);
        default:
            return binaryForOp<BinaryOp::Add, false>(b); // the operator is read when run
        }
    }

    // `a(i + 1)` on a local array (compiled_element.h).
    static Value localElement(Interpreter& in, const Expr* e, Frame& f) {
        auto* c = static_cast<const CallExpr*>(e);
        if (const Value* v = peekLocalElement(c, f))
            return *v;
        return in.evalCall(c, f);
    }
    // `F(x)` with F a global name: the procedure's call when F is one now.
    static Value globalCall(Interpreter& in, const Expr* e, Frame& f) {
        auto* c = static_cast<const CallExpr*>(e);
        Global* g = static_cast<const NameExpr*>(c->callee.get())->global;
        if (g->kind == Global::Proc) {
            in.checkStack();
            return in.callInline(g->proc, nullptr, c->args, f);
        }
        return in.evalCall(c, f);
    }
    // `d(k)` with d a local that is no array: its default member (a Dictionary's Item).
    static Value localCall(Interpreter& in, const Expr* e, Frame& f) {
        auto* c = static_cast<const CallExpr*>(e);
        auto* n = static_cast<const NameExpr*>(c->callee.get());
        const Value* var = f.refs[n->slot];
        if (var->isArray())
            return in.evalCall(c, f);
        in.checkStack();
        Value v = *var; // the arguments may change the variable
        return in.callValue(v, c->args, f, n->name);
    }
    // `Mid(s, i, 1)`: a function of the values' table.
    static Value builtinCall(Interpreter& in, const Expr* e, Frame& f) {
        auto* c = static_cast<const CallExpr*>(e);
        return in.callBuiltinWithArgs(*static_cast<const NameExpr*>(c->callee.get())->builtin,
                                      c->args, f);
    }
    // `Mid(s, i, 1)` on a variable holding a string and a whole number in range: the
    // character, read in place. Anything else takes the function itself.
    static Value midChar(Interpreter& in, const Expr* e, Frame& f) {
        auto* c = static_cast<const CallExpr*>(e);
        const Value* s = in.peekVariable(static_cast<const NameExpr*>(c->args[0].get()), f);
        int64_t i;
        if (s && s->isString() && c->args[1]->intRun(c->args[1].get(), f, i) && i >= 1) {
            const QString& text = s->stringValue();
            return Value(i > text.size() ? QString() : oneChar(text[qsizetype(i - 1)]));
        }
        return builtinCall(in, e, f);
    }
    static bool isMidChar(const CallExpr* c, const Builtin* b) {
        if (b->function != findBuiltin(u"Mid")->function || c->args.size() != 3)
            return false;
        int64_t length;
        const Expr* s = c->args[0].get();
        return s->kind == ExprKind::Name &&
               isVariableBinding(static_cast<const NameExpr*>(s)->binding) &&
               literalNumber(c->args[2].get(), length) && length == 1 &&
               isPlainIndex(c->args[1].get(), MaxIndexDepth);
    }
    static Value call(Interpreter& in, const Expr* e, Frame& f) {
        return in.evalCall(static_cast<const CallExpr*>(e), f);
    }

    static ExprRun callRunner(const CallExpr* c) {
        if (c->callee->kind == ExprKind::Name) {
            auto* n = static_cast<const NameExpr*>(c->callee.get());
            if (decodeLocalElement(c))
                return placed<localElement>;
            if (n->binding == NameBinding::Local && !c->args.empty())
                return placed<localCall>;
            if (n->binding == NameBinding::Global)
                return placed<globalCall>;
            if (n->binding == NameBinding::Builtin && n->builtin && !n->builtin->isSub)
                return isMidChar(c, n->builtin) ? placed<midChar> : placed<builtinCall>;
        }
        return placed<call>;
    }

    static ExprRun runner(const Expr* e) {
        switch (e->kind) {
        case ExprKind::Literal:
            return literal;
        case ExprKind::Name:
            switch (static_cast<const NameExpr*>(e)->binding) {
            case NameBinding::Local:
                return local;
            case NameBinding::Constant:
                return constant;
            default:
                return placed<name>;
            }
        case ExprKind::Binary:
            return binaryRunner(static_cast<const BinaryExpr*>(e));
        case ExprKind::Unary:
            return placed<unary>;
        case ExprKind::Call:
            return callRunner(static_cast<const CallExpr*>(e));
        case ExprKind::Member:
            return placed<member>;
        case ExprKind::WithMember:
            return placed<withMember>;
        case ExprKind::Paren:
            return placed<paren>;
        case ExprKind::New:
            return placed<newObject>;
        case ExprKind::Me:
            return me;
        case ExprKind::Missing:
            return missing;
        }
        return missing;
    }

    // ---- `x = a + b` with x a local: the sum goes straight into x

    template <class L, class R, BinaryOp Op>
    static Flow assignLocalSum(Interpreter& in, const Stmt* s, Frame& f) {
        auto* a = static_cast<const AssignStmt*>(s);
        auto* b = static_cast<const BinaryExpr*>(a->value.get());
        Value* target = f.refs[static_cast<const NameExpr*>(a->target.get())->slot];
        const Value* l = L::peek(in, b->left.get(), f);
        const Value* r = l ? R::peek(in, b->right.get(), f) : nullptr;
        if (r && isFastNumeric(Op, *l, *r)) {
            try {
                *target = fastNumericOp<Op>(*l, *r);
            } catch (ScriptException& ex) {
                in.placeError(ex, b); // the operator, as its own runner places it
                throw;
            }
            return Flow::Normal;
        }
        // Anything else: the operator's runner, and the value stored as any assignment does.
        Value v = in.eval(b, f);
        if (v.isObject()) {
            in.assign(a->target.get(), std::move(v), false, f);
            return Flow::Normal;
        }
        *f.refs[static_cast<const NameExpr*>(a->target.get())->slot] = std::move(v);
        return Flow::Normal;
    }
    template <BinaryOp Op, class L> static StmtRun assignLocalSumWith(Operand right) {
        switch (right) {
        case Operand::Literal:
            return assignLocalSum<L, LiteralOperand, Op>;
        case Operand::Constant:
            return assignLocalSum<L, ConstantOperand, Op>;
        case Operand::Local:
            return assignLocalSum<L, LocalOperand, Op>;
        case Operand::LocalElement:
            return assignLocalSum<L, LocalElementOperand, Op>;
        default:
            return nullptr;
        }
    }
    template <BinaryOp Op> static StmtRun assignLocalSumFor(const BinaryExpr* b) {
        const Operand right = operandOf(b->right.get());
        switch (operandOf(b->left.get())) {
        case Operand::Literal:
            return assignLocalSumWith<Op, LiteralOperand>(right);
        case Operand::Constant:
            return assignLocalSumWith<Op, ConstantOperand>(right);
        case Operand::Local:
            return assignLocalSumWith<Op, LocalOperand>(right);
        case Operand::LocalElement:
            return assignLocalSumWith<Op, LocalElementOperand>(right);
        default:
            return nullptr;
        }
    }

    // ---- conditions

    static bool test(Interpreter& in, const Expr* e, Frame& f) {
        return Interpreter::condition(e->run(in, e, f));
    }
    // A comparison of numbers read in place gives its answer without a Value; anything else
    // takes the operator's runner.
    template <class L, class R, BinaryOp Op>
    static bool testInPlace(Interpreter& in, const Expr* e, Frame& f) {
        auto* b = static_cast<const BinaryExpr*>(e);
        const Value* l = L::peek(in, b->left.get(), f);
        const Value* r = l ? R::peek(in, b->right.get(), f) : nullptr;
        if (r && isFastNumeric(Op, *l, *r))
            return fastNumericOp<Op>(*l, *r).boolValue();
        return test(in, e, f);
    }
    template <BinaryOp Op, class L> static TestRun testWith(Operand right) {
        switch (right) {
        case Operand::Literal:
            return testInPlace<L, LiteralOperand, Op>;
        case Operand::Constant:
            return testInPlace<L, ConstantOperand, Op>;
        case Operand::Local:
            return testInPlace<L, LocalOperand, Op>;
        case Operand::LocalElement:
            return testInPlace<L, LocalElementOperand, Op>;
        default:
            return test;
        }
    }
    template <BinaryOp Op> static TestRun testFor(const BinaryExpr* b) {
        const Operand right = operandOf(b->right.get());
        switch (operandOf(b->left.get())) {
        case Operand::Local:
            return testWith<Op, LocalOperand>(right);
        case Operand::LocalElement:
            return testWith<Op, LocalElementOperand>(right);
        default:
            return test;
        }
    }
    static TestRun testRunner(const Expr* e) {
        if (e->kind != ExprKind::Binary)
            return test;
        auto* b = static_cast<const BinaryExpr*>(e);
        switch (b->op) {
        case Op::Eq:
            return testFor<BinaryOp::Eq>(b);
        case Op::Ne:
            return testFor<BinaryOp::Ne>(b);
        case Op::Lt:
            return testFor<BinaryOp::Lt>(b);
        case Op::Gt:
            return testFor<BinaryOp::Gt>(b);
        case Op::Le:
            return testFor<BinaryOp::Le>(b);
        case Op::Ge:
            return testFor<BinaryOp::Ge>(b);
        default:
            return test;
        }
    }

    // ---- index-like integers

    static bool literalInt(const Expr* e, Frame&, int64_t& out) {
        return integralOf(static_cast<const LiteralExpr*>(e)->value, out);
    }
    static bool constantInt(const Expr* e, Frame&, int64_t& out) {
        return integralOf(static_cast<const NameExpr*>(e)->constant, out);
    }
    static bool localInt(const Expr* e, Frame& f, int64_t& out) {
        return integralOf(*f.refs[static_cast<const NameExpr*>(e)->slot], out);
    }
    static bool variableInt(const Expr* e, Frame& f, int64_t& out) {
        const Value* v = Interpreter::peekOtherVariable(static_cast<const NameExpr*>(e), f);
        return v && integralOf(*v, out);
    }
    template <bool Add> static bool sumInt(const Expr* e, Frame& f, int64_t& out) {
        auto* b = static_cast<const BinaryExpr*>(e);
        int64_t l, r;
        if (!b->left->intRun(b->left.get(), f, l) || !b->right->intRun(b->right.get(), f, r))
            return false;
        out = Add ? l + r : l - r;
        return out >= INT32_MIN && out <= INT32_MAX;
    }
    static bool noInt(const Expr*, Frame&, int64_t&) { return false; }

    static IntRun intRunner(const Expr* e) {
        if (e->kind == ExprKind::Literal)
            return literalInt;
        if (e->kind == ExprKind::Name) {
            NameBinding b = static_cast<const NameExpr*>(e)->binding;
            if (b == NameBinding::Local)
                return localInt;
            if (b == NameBinding::Constant)
                return constantInt;
            if (isVariableBinding(b))
                return variableInt;
        }
        if (e->kind == ExprKind::Binary && isPlainIndex(e, MaxIndexDepth)) {
            auto* b = static_cast<const BinaryExpr*>(e);
            return b->op == Op::Add ? sumInt<true> : sumInt<false>;
        }
        return noInt;
    }
};

StmtRun localSumRunner(const AssignStmt* a) {
    const Expr* t = a->target.get();
    if (a->isSet || t->kind != ExprKind::Name ||
        static_cast<const NameExpr*>(t)->binding != NameBinding::Local ||
        a->value->kind != ExprKind::Binary)
        return nullptr;
    auto* b = static_cast<const BinaryExpr*>(a->value.get());
    switch (b->op) {
    case Op::Add:
        return ExprRunners::assignLocalSumFor<BinaryOp::Add>(b);
    case Op::Sub:
        return ExprRunners::assignLocalSumFor<BinaryOp::Sub>(b);
    case Op::Mul:
        return ExprRunners::assignLocalSumFor<BinaryOp::Mul>(b);
    default:
        return nullptr;
    }
}

Value compileExpr(Interpreter& in, const Expr* e, Frame& f) {
    if (e->kind == ExprKind::Binary) {
        auto* b = static_cast<const BinaryExpr*>(e);
        b->valueOp = uint8_t(toBinaryOp(b->op));
    }
    e->run = ExprRunners::runner(e);
    return e->run(in, e, f);
}

bool compileTest(Interpreter& in, const Expr* e, Frame& f) {
    e->testRun = ExprRunners::testRunner(e);
    return e->testRun(in, e, f);
}

bool compileInt(const Expr* e, Frame& f, int64_t& out) {
    e->intRun = ExprRunners::intRunner(e);
    return e->intRun(e, f, out);
}

} // namespace vbs
