// Compiling statements: like expressions (compiled_expr.cpp), a statement picks on its first
// run the runner made for its shape and keeps it; the block loop calls it without asking what
// kind of statement it has.

#include "compiled_element.h"
#include "interpreter.h"

namespace vbs {

// `x = a + b`, `x = a - b`, `x = a * b` on a local x and operands read in place
// (compiled_expr.cpp); null for other assignments.
StmtRun localSumRunner(const AssignStmt* a);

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
        if (Interpreter::isAppendChain(a))
            return assignAppend;
        if (StmtRun sum = localSumRunner(a))
            return sum;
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
    // If ... ElseIf ... Else: the first branch whose condition holds; under On Error Resume
    // Next a condition that fails enters its branch.
    static Flow ifStmt(Interpreter& in, const Stmt* s, Frame& f) {
        auto* i = static_cast<const IfStmt*>(s);
        for (const IfStmt::Branch& b : i->branches) {
            bool c;
            if (!in.tryCondition(b.cond.get(), f, c) || c)
                return in.execBlock(b.body, f);
        }
        return in.execBlock(i->elseBody, f);
    }
    // If c Then ... Else ... End If, the commonest shape: one condition, no loop.
    static Flow ifElse(Interpreter& in, const Stmt* s, Frame& f) {
        auto* i = static_cast<const IfStmt*>(s);
        const IfStmt::Branch& b = i->branches.front();
        bool c;
        if (!in.tryCondition(b.cond.get(), f, c) || c)
            return in.execBlock(b.body, f);
        return in.execBlock(i->elseBody, f);
    }
    static Flow select(Interpreter& in, const Stmt* s, Frame& f) {
        return in.execSelect(static_cast<const SelectStmt*>(s), f);
    }
    static Flow forStmt(Interpreter& in, const Stmt* s, Frame& f) {
        return in.execFor(static_cast<const ForStmt*>(s), f);
    }
    static Flow forEach(Interpreter& in, const Stmt* s, Frame& f) {
        return in.execForEach(static_cast<const ForEachStmt*>(s), f);
    }
    static Flow doLoop(Interpreter& in, const Stmt* s, Frame& f) {
        return in.execDo(static_cast<const DoStmt*>(s), f);
    }
    static Flow whileLoop(Interpreter& in, const Stmt* s, Frame& f) {
        return in.execWhile(static_cast<const WhileStmt*>(s), f);
    }
    static Flow with(Interpreter& in, const Stmt* s, Frame& f) {
        return in.execWith(static_cast<const WithStmt*>(s), f);
    }
    static Flow dim(Interpreter& in, const Stmt* s, Frame& f) {
        in.execDim(static_cast<const DimStmt*>(s), f);
        return Flow::Normal;
    }
    static Flow reDim(Interpreter& in, const Stmt* s, Frame& f) {
        in.execReDim(static_cast<const ReDimStmt*>(s), f);
        return Flow::Normal;
    }
    static Flow erase(Interpreter& in, const Stmt* s, Frame& f) {
        in.execErase(static_cast<const EraseStmt*>(s), f);
        return Flow::Normal;
    }
    static Flow constStmt(Interpreter& in, const Stmt* s, Frame& f) {
        in.execConst(static_cast<const ConstStmt*>(s), f);
        return Flow::Normal;
    }
    static Flow onError(Interpreter& in, const Stmt* s, Frame& f) {
        in.execOnError(static_cast<const OnErrorStmt*>(s), f);
        return Flow::Normal;
    }
    static Flow exitDo(Interpreter&, const Stmt*, Frame&) { return Flow::ExitDo; }
    static Flow exitFor(Interpreter&, const Stmt*, Frame&) { return Flow::ExitFor; }
    static Flow exitProc(Interpreter&, const Stmt*, Frame&) { return Flow::ExitProc; }
    static Flow nop(Interpreter&, const Stmt*, Frame&) { return Flow::Normal; }

    // Every kind of statement has its runner: there is no other way a statement runs.
    static StmtRun runner(const Stmt* s) {
        switch (s->kind) {
        case StmtKind::Assign:
            return assignRunner(static_cast<const AssignStmt*>(s));
        case StmtKind::Call:
            return call;
        case StmtKind::Dim:
            return dim;
        case StmtKind::ReDim:
            return reDim;
        case StmtKind::Erase:
            return erase;
        case StmtKind::Const:
            return constStmt;
        case StmtKind::If:
            return static_cast<const IfStmt*>(s)->branches.size() == 1 ? ifElse : ifStmt;
        case StmtKind::Select:
            return select;
        case StmtKind::For:
            return forStmt;
        case StmtKind::ForEach:
            return forEach;
        case StmtKind::Do:
            return doLoop;
        case StmtKind::While:
            return whileLoop;
        case StmtKind::Exit:
            switch (static_cast<const ExitStmt*>(s)->what) {
            case ExitKind::Do:
                return exitDo;
            case ExitKind::For:
                return exitFor;
            default:
                return exitProc;
            }
        case StmtKind::OnError:
            return onError;
        case StmtKind::With:
            return with;
        case StmtKind::Nop:
            return nop;
        }
        return nop;
    }
};

Flow compileStmt(Interpreter& in, const Stmt* s, Frame& f) {
    s->run = StmtRunners::runner(s);
    return s->run(in, s, f);
}

} // namespace vbs
