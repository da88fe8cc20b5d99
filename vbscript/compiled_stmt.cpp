// Compiling statements: like expressions (compiled_expr.cpp), a statement picks on its first
// run the runner made for its shape and keeps it; the block loop calls it without asking what
// kind of statement it has.

#include "compiled_element.h"
#include "interpreter.h"

namespace vbs {

struct StmtRunners {
    static const AssignStmt* assignment(const Stmt* s) { return static_cast<const AssignStmt*>(s); }

    static Flow assign(Interpreter& in, const Stmt* s, Frame& f) {
        const AssignStmt* a = assignment(s);
        in.assign(a->target.get(), in.eval(a->value.get(), f), a->isSet, f);
        return Flow::Normal;
    }
    // Where `x = v` stores, found without the general look-ups: a local's slot, a field of Me
    // (inside a class's procedures), an element of a local array (compiled_element.h, null
    // when the array or index is not of that shape this time).
    static Value* localStorage(const Expr* t, Frame& f) {
        return f.refs[static_cast<const NameExpr*>(t)->slot];
    }
    static Value* fieldStorage(const Expr* t, Frame& f) {
        return &f.me->fields[size_t(static_cast<const NameExpr*>(t)->slot)];
    }
    static Value* elementStorage(const Expr* t, Frame& f) {
        return localElementForWrite(static_cast<const CallExpr*>(t), f);
    }
    // The value goes straight into its storage; an object goes through the rules, which take
    // its default value.
    template <Value* (*Storage)(const Expr*, Frame&)>
    static Flow assignStored(Interpreter& in, const Stmt* s, Frame& f) {
        const AssignStmt* a = assignment(s);
        Value v = in.eval(a->value.get(), f);
        if (!v.isObject()) {
            if (Value* target = Storage(a->target.get(), f)) {
                *target = std::move(v);
                return Flow::Normal;
            }
        }
        in.assign(a->target.get(), std::move(v), false, f);
        return Flow::Normal;
    }
    // `Set w = WScript`, a name that holds nothing (an object another host would give): the
    // error names it, as `WScript.Echo` does.
    static Flow assignObject(Interpreter& in, const Stmt* s, Frame& f) {
        const AssignStmt* a = assignment(s);
        Value v = in.eval(a->value.get(), f);
        if (v.isEmpty() && a->value->kind == ExprKind::Name)
            throw ScriptException::withName(err::ObjectRequired,
                                            static_cast<const NameExpr*>(a->value.get())->name);
        in.assign(a->target.get(), std::move(v), true, f);
        return Flow::Normal;
    }
    // `s = s & a & b`: appended in place when s is a string (append_chain.cpp).
    static Flow assignAppend(Interpreter& in, const Stmt* s, Frame& f) {
        if (in.appendChain(assignment(s), f))
            return Flow::Normal;
        return assign(in, s, f);
    }

    static StmtRun assignRunner(const AssignStmt* a) {
        if (a->isSet)
            return a->target->kind == ExprKind::Name ? assignObject : assign;
        if (a->value->kind == ExprKind::Binary &&
            static_cast<const BinaryExpr*>(a->value.get())->op == Op::Concat)
            return assignAppend;
        const Expr* t = a->target.get();
        if (t->kind == ExprKind::Name) {
            NameBinding b = static_cast<const NameExpr*>(t)->binding;
            if (b == NameBinding::Local)
                return assignStored<localStorage>;
            if (b == NameBinding::Field)
                return assignStored<fieldStorage>;
        }
        if (t->kind == ExprKind::Call && decodeLocalElement(static_cast<const CallExpr*>(t)))
            return assignStored<elementStorage>;
        return assign;
    }

    static Flow call(Interpreter& in, const Stmt* s, Frame& f) {
        return in.execCall(static_cast<const CallStmt*>(s), f);
    }
    static Flow ifStmt(Interpreter& in, const Stmt* s, Frame& f) {
        return in.execIf(static_cast<const IfStmt*>(s), f);
    }
    static Flow forStmt(Interpreter& in, const Stmt* s, Frame& f) {
        return in.execFor(static_cast<const ForStmt*>(s), f);
    }
    static Flow exitDo(Interpreter&, const Stmt*, Frame&) { return Flow::ExitDo; }
    static Flow exitFor(Interpreter&, const Stmt*, Frame&) { return Flow::ExitFor; }
    static Flow exitProc(Interpreter&, const Stmt*, Frame&) { return Flow::ExitProc; }
    static Flow nop(Interpreter&, const Stmt*, Frame&) { return Flow::Normal; }
    static Flow other(Interpreter& in, const Stmt* s, Frame& f) { return in.exec(s, f); }

    static StmtRun runner(const Stmt* s) {
        switch (s->kind) {
        case StmtKind::Assign:
            return assignRunner(static_cast<const AssignStmt*>(s));
        case StmtKind::Call:
            return call;
        case StmtKind::If:
            return ifStmt;
        case StmtKind::For:
            return forStmt;
        case StmtKind::Exit:
            switch (static_cast<const ExitStmt*>(s)->what) {
            case ExitKind::Do:
                return exitDo;
            case ExitKind::For:
                return exitFor;
            default:
                return exitProc;
            }
        case StmtKind::Nop:
            return nop;
        default:
            return other;
        }
    }
};

Flow compileStmt(Interpreter& in, const Stmt* s, Frame& f) {
    s->run = StmtRunners::runner(s);
    return s->run(in, s, f);
}

} // namespace vbs
