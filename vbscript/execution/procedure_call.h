#pragma once
// A call of a script procedure: its arguments bound to its locals, its frame set up, its body
// run. Inline in the runner of `F(x)` (compiled_expr.cpp), so that the commonest call takes as
// few C++ frames as it can: a deep recursion of the script is one of C++ too, and every frame
// more costs its return's prediction once the processor's return stack is full. The general
// rules call it through callWithExprs.

#include "call_buffers.h"
#include "interpreter.h"

namespace vbs {

struct CallDepth {
    explicit CallDepth(int& d) : m_d(d) { ++m_d; }
    ~CallDepth() { --m_d; }
    int& m_d;
};

[[gnu::always_inline]] inline Value Interpreter::runProcedure(Procedure* p, ClassInstance* me,
                                                              Value* storage, Value** refs) {
    checkStack();
    tick();
    std::unique_ptr<Value[]> withs;
    Frame nf;
    nf.proc = p;
    nf.refs = refs;
    nf.me = me;
    nf.optionExplicit = p->optionExplicit;
    if (p->withCount > 0) {
        withs = std::make_unique<Value[]>(size_t(p->withCount));
        nf.withValues = withs.get();
    }
    DynamicVars dynamics;
    nf.dynamics = &dynamics;
    ObjectRef keepMe(me);
    int line = m_line, column = m_column;
    {
        CallDepth depth(m_callDepth);
        FlagScope executed(m_inExecuted, p->executed);
        // Code that Execute made is placed where it was run from.
        ValueScope<RelaxedInt> unit(m_unit, p->executed ? int(m_unit) : p->unit);
        try {
            execBlock(p->decl->body, nf);
        } catch (ScriptException& ex) {
            placeError(ex, m_line, m_column); // raised by the statement itself
            throw;
        }
    }
    m_line = line;
    m_column = column;
    if (p->resultSlot >= 0)
        return std::move(storage[p->resultSlot]);
    return Value();
}

[[gnu::always_inline]] inline Value Interpreter::callInline(Procedure* p, ClassInstance* me,
                                                            const std::vector<ExprPtr>& args,
                                                            Frame& f) {
    const int argc = int(args.size());
    if (argc != p->paramCount)
        throw ScriptException::withName(err::WrongArgumentCount, p->name);
    // The arguments go straight into the callee's locals: a ByRef argument that is a variable
    // or an element is passed as a pointer to it, any other one is evaluated into its slot.
    const int n = p->slotCount();
    ValueBuffer<8> storage(n);
    ValuePointers<8> refs(n);
    std::vector<std::unique_ptr<ArrayLock>> locks;
    for (int i = 0; i < argc; ++i) {
        const Expr* a = args[size_t(i)].get();
        if (!p->byVal[size_t(i)] && (a->kind == ExprKind::Name || a->kind == ExprKind::Call)) {
            if (Value* ptr = lvalueRef(a, f, &locks)) {
                refs[i] = ptr;
                continue;
            }
        }
        storage[i] = a->kind == ExprKind::Missing ? Value::missing() : eval(a, f);
        refs[i] = &storage[i];
    }
    for (int i = argc; i < n; ++i)
        refs[i] = &storage[i];
    return runProcedure(p, me, storage.data(), refs.data());
}

} // namespace vbs
