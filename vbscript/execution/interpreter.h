#pragma once
// The evaluator: runs resolved syntax trees, each node through the runner it is compiled to on
// its first run (compiled_expr.cpp, compiled_stmt.cpp), the one way a node runs; the general
// rules the runners call are its members. One Interpreter is one global module.

#include "library.h"
#include "syntax.h"
#include "values.h"

#include <QElapsedTimer>
#include <QHash>
#include <QSet>
#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace vbs {

class Interpreter;
class ClassInstance;
struct ArgPack;
struct IndexList;

// What the host does for a script, handed over by the engine (engine.h's HostCallbacks): the
// message and input boxes, and the question when the time limit is reached. One left empty is
// not asked.
struct HostCalls {
    std::function<int(const QString& prompt, int buttons, const QString& title)> msgBox;
    std::function<std::optional<QString>(const QString& prompt, const QString& title,
                                         const QString& defaultText)>
        inputBox;
    std::function<bool()> timeoutReached;
};

// Stops a script for good: On Error Resume Next does not catch it (time limit, interrupt).
struct AbortException {
    int number;
    QString description;
    int unit = 0; // the addCode whose code was running (see ScriptException::unit)
};

class ClassInstance : public Object {
public:
    explicit ClassInstance(ClassDef* cls);
    ~ClassInstance() override;
    QString typeName() const override { return m_class->name; }
    Value invoke(const QString& name, InvokeKind kind, Args args) override;
    ClassInstance* asClassInstance() override { return this; }
    ClassDef* classDef() const { return m_class; }
    std::vector<Value> fields;

protected:
    void terminate() override;

private:
    ClassDef* m_class;
};

struct Frame {
    Procedure* proc = nullptr; // null for top-level code
    Value** refs = nullptr;    // one per slot: the slot's storage or a ByRef target
    ClassInstance* me = nullptr;
    Value* withValues = nullptr;
    DynamicVars* dynamics = nullptr;
    bool resumeNext = false;
    bool optionExplicit = false;
};

// Sets a variable for a scope and puts its value back when the scope ends, by an error too.
template <typename T> struct ValueScope {
    ValueScope(T& variable, T value) : m_variable(variable), m_saved(variable) { variable = value; }
    ~ValueScope() { m_variable = m_saved; }
    ValueScope(const ValueScope&) = delete;
    ValueScope& operator=(const ValueScope&) = delete;
    T& m_variable;
    T m_saved;
};
using FlagScope = ValueScope<bool>;

// An int the running thread writes and a stop may read from another thread (where the script
// is): relaxed, so writing it costs what a plain int does.
class RelaxedInt {
public:
    RelaxedInt(int v = 0) : m_v(v) {}
    RelaxedInt(const RelaxedInt& o) : m_v(int(o)) {}
    RelaxedInt& operator=(const RelaxedInt& o) { return *this = int(o); }
    RelaxedInt& operator=(int v) {
        m_v.store(v, std::memory_order_relaxed);
        return *this;
    }
    operator int() const { return m_v.load(std::memory_order_relaxed); }

private:
    std::atomic<int> m_v;
};

class Interpreter : public Context {
public:
    Interpreter();
    ~Interpreter() override;

    // Compiles and runs one addCode text. Throws CompileError, ScriptException, AbortException.
    void addCode(const QString& text);
    // Empties every variable of the module, running Class_Terminate of the objects that end.
    void releaseVariables();

    HostCalls callbacks;
    bool allowUI = false;
    int timeoutMs = 0;
    std::atomic<bool> interruptRequested{false};
    // Thread-safe: the script stops at its next statement that checks (a loop round, a call).
    // A tick of the running thread may undo the nudge; asking again makes it hold.
    void requestInterrupt() {
        interruptRequested.store(true);
        m_ticks.fetch_or(0x3FF, std::memory_order_relaxed);
    }

    // Position of the statement that is running (or that raised the last error). Any thread
    // may ask, the three together only roughly while a script runs.
    int currentLine() const { return m_line; }
    int currentColumn() const { return m_column; }
    int currentUnit() const { return m_unit; }
    // The number of the last addCode, from 1: errors name which one holds their line.
    int addCount() const { return m_addCount; }

    // Err object state
    struct ErrState {
        int number = 0;
        QString description;
        QString source;
        QString helpFile;
        int helpContext = 0;
    } err;
    void setErr(const ScriptException& e);
    void clearErr() { err = ErrState(); }

    // Calls used by objects and references
    Value callProcedure(Procedure* p, ClassInstance* me, Value* const* args, int argc,
                        uint64_t tempMask);
    Value invokeInstance(ClassInstance* obj, const QString& name, InvokeKind kind, Args args,
                         bool fromInside);
    void runTerminate(ClassInstance* obj);
    void deferRelease(std::vector<Value>&& values);

    // Time spent in host dialogs does not count against the time limit.
    void pauseClock();
    void resumeClock();

private:
    friend struct ExprRunners; // compiled_expr.cpp
    friend struct StmtRunners; // compiled_stmt.cpp

    // The unit's names bound (syntax/resolver.h), its classes made this module's.
    Unit* compileUnit(std::unique_ptr<Program> program, Frame* localFrame);
    ExprPtr compileExpression(const QString& text, Frame& frame);
    Global* global(const QString& name) { return m_globals.get(name); }
    Global* findGlobal(const QString& lowerName) const { return m_globals.find(lowerName); }

    // interpreter.cpp
    void runUnit(Unit* unit, Frame* localFrame);
    Flow execBlock(const Block& block, Frame& f) {
        const StmtPtr* end = block.data() + block.size();
        for (const StmtPtr* it = block.data(); it != end; ++it) {
            const Stmt* s = it->get();
            if (f.resumeNext)
                return execResumingNext(it, end, f);
            m_line = s->line;
            m_column = s->column;
            Flow fl = s->run(*this, s, f);
            if (fl != Flow::Normal)
                return fl;
        }
        return Flow::Normal;
    }
    Flow execResumingNext(const StmtPtr* it, const StmtPtr* end, Frame& f);
    Flow execCall(const CallStmt* c, Frame& f);
    Value eval(const Expr* e, Frame& f) { return e->run(*this, e, f); }
    Value evalBinary(const BinaryExpr* b, Frame& f);
    // What the operator gives for these operand values.
    static Value binaryResult(const BinaryExpr* b, const Value& l, const Value& r);
    Value evalName(const NameExpr* n, Frame& f);
    Value evalCall(const CallExpr* c, Frame& f);
    void checkEmptyParens(const Value& obj, const QString& name);
    Value callWithExprs(Procedure* p, ClassInstance* me, const std::vector<ExprPtr>& args,
                        Frame& f);
    Value callInline(Procedure* p, ClassInstance* me, const std::vector<ExprPtr>& args,
                     Frame& f); // callWithExprs, inline (procedure_call.h)
    // Runs p's body with its locals made: storage holds them, refs points at each one or, for
    // a ByRef parameter, at the caller's variable.
    Value runProcedure(Procedure* p, ClassInstance* me, Value* storage, Value** refs);
    Value callValue(const Value& target, const std::vector<ExprPtr>& args, Frame& f,
                    const QString& nameForErrors);
    Value invokeObject(const Value& obj, const QString& name, InvokeKind kind,
                       const std::vector<ExprPtr>& args, Frame& f, const ClassDef** cacheClass,
                       int* cacheIndex, const Value* extra = nullptr);
    Value memberObject(const MemberExpr* m, Frame& f);
    Value evalMember(const Value& obj, const QString& name, const std::vector<ExprPtr>* args,
                     Frame& f);
    Value callNameWithArgs(const NameExpr* n, const std::vector<ExprPtr>& args, Frame& f,
                           bool statement = false);
    // A function of the values' table (builtins.h), its arguments evaluated in order.
    Value callBuiltinWithArgs(const Builtin& b, const std::vector<ExprPtr>& args, Frame& f);
    Value callHostFunction(int id, const std::vector<ExprPtr>& args, Frame& f);
    // Where a variable lives, for writing or for passing ByRef; null when the name is none.
    Value* variableRef(const NameExpr* n, Frame& f, bool forWrite) {
        if (n->binding == NameBinding::Local)
            return f.refs[n->slot];
        return otherVariableRef(n, f, forWrite);
    }
    Value* otherVariableRef(const NameExpr* n, Frame& f, bool forWrite);
    Value* lvalueRef(const Expr* e, Frame& f, std::vector<std::unique_ptr<ArrayLock>>* locks);
    void assign(const Expr* target, Value value, bool isSet, Frame& f);
    void assignTo(Value& slot, Value value, bool isSet);
    bool appendChain(const AssignStmt* a, Frame& f); // append_chain.cpp
    static bool isAppendChain(const AssignStmt* a);  // `s = s & ...`: appendChain may take it
    Value* appendTarget(const Expr* target, Frame& f, bool forWrite);
    Value withObject(const WithMemberExpr* w, Frame& f);
    Value newObject(const NewExpr* n, const Frame& f);
    std::vector<int32_t> evalIndices(const std::vector<ExprPtr>& args, Frame& f);
    void evalIndexList(const std::vector<ExprPtr>& args, Frame& f, IndexList& out);
    // The variable a name stands for, read in place; null when it is none now.
    static const Value* peekVariable(const NameExpr* n, Frame& f) {
        if (n->binding == NameBinding::Local)
            return f.refs[n->slot];
        return peekOtherVariable(n, f);
    }
    static const Value* peekOtherVariable(const NameExpr* n, Frame& f);
    Value indexValue(const Value& v, const std::vector<ExprPtr>& args, Frame& f);
    Value* dynamicRef(const QString& name, Frame& f, bool create);
    Value* executedLocal(const NameExpr* n, Frame& f);
    void declareExecuted(const QString& name, Frame& f);
    void packArgs(const std::vector<ExprPtr>& args, Frame& f, ArgPack& pack, const Value* extra);

    bool tryHeader(const Expr* e, Frame& f, Value& out);
    bool tryCondition(const Expr* e, Frame& f, bool& out) {
        if (f.resumeNext)
            return tryConditionResumingNext(e, f, out);
        out = e->testRun(*this, e, f);
        return true;
    }
    bool tryConditionResumingNext(const Expr* e, Frame& f, bool& out);
    static bool condition(const Value& v) {
        return v.type() == Type::Boolean ? v.boolValue() : isTrue(v);
    }
    Flow execFor(const ForStmt* s, Frame& f);
    Flow forLongCounter(const ForStmt* s, Frame& f, Value* ref, int64_t to, const Value& step);
    Flow execForEach(const ForEachStmt* s, Frame& f);
    bool forEachItems(const ForEachStmt* s, Frame& f, std::vector<Value>& items);
    Flow execDo(const DoStmt* s, Frame& f);
    Flow execSelect(const SelectStmt* s, Frame& f);
    Flow execWhile(const WhileStmt* s, Frame& f);
    Flow execWith(const WithStmt* s, Frame& f);
    void execDim(const DimStmt* s, Frame& f);
    void execReDim(const ReDimStmt* s, Frame& f);
    void execErase(const EraseStmt* s, Frame& f);
    void execConst(const ConstStmt* s, Frame& f);
    void execOnError(const OnErrorStmt* s, Frame& f);

    // At every loop round and call: the clock and a stop are looked at every 1024 ticks, and a
    // stop, or a quarter of the time limit gone by, brings the next tick to a 1024th
    // (requestInterrupt, TimeNudge).
    inline void tick() {
        const uint32_t t = m_ticks.load(std::memory_order_relaxed) + 1;
        m_ticks.store(t, std::memory_order_relaxed);
        if ((t & 0x3FF) == 0)
            slowCheck();
    }
    void slowCheck();
    void startClock();
    AbortException timeLimitReached() const;
    void checkStack() {
        char probe;
        if (m_stackLimit && &probe < m_stackLimit)
            raise(err::OutOfStackSpace);
    }

public:
    // Raises the stop at once when one is pending (after a host box returns).
    void checkStop();

private:
    void setPosition(int line, int column) {
        m_line = line;
        m_column = column;
    }
    // Records where an error happened, in the code that is running, unless a deeper level did.
    void placeError(ScriptException& e, int line, int column) const {
        if (m_inExecuted) {
            if (!e.placed()) {
                e.executedLine = line;
                e.executedColumn = column;
            }
        } else if (e.line <= 0) {
            e.line = line;
            e.column = column;
            e.unit = m_unit;
        }
    }
    void placeError(ScriptException& e, const Expr* failed) const;

    Globals m_globals;
    std::vector<std::unique_ptr<Unit>> m_units;
    ObjectRef m_errObject;
    Value m_errValue;

    // Read by position() from other threads.
    RelaxedInt m_line = 0;
    RelaxedInt m_column = 0;
    RelaxedInt m_unit = 0;     // the addCode whose code runs (m_line is in it)
    int m_addCount = 0;        // addCode calls so far
    bool m_inExecuted = false; // the running code came from Execute, ExecuteGlobal or Eval
    std::atomic<uint32_t> m_ticks{0};
    QElapsedTimer m_clock;
    qint64 m_pausedMs = 0;
    qint64 m_pauseStart = 0;
    int m_pauseDepth = 0;
    qint64 m_deadline = 0; // running milliseconds at which the time limit is reached
    bool m_timedOut = false;
    const char* m_stackLimit = nullptr;
    int m_callDepth = 0;
    bool m_running = false;

    std::vector<Value> m_pendingRelease;
    bool m_releasing = false;
};

} // namespace vbs
