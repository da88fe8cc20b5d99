// The general rules for statements, expressions, variables and calls. Nodes run only through
// their runners (compiled_expr.cpp, compiled_stmt.cpp); a runner calls these rules for what its
// shortcut does not cover.

#include "interpreter.h"

#include "call_buffers.h"
#include "hostfunctions.h"
#include "procedure_call.h"
#include "syntax.h"
#include "values.h"

#include <condition_variable>
#include <mutex>
#include <optional>
#include <pthread.h>
#include <thread>

namespace vbs {

// Indices of one element access, without a heap allocation for the usual ranks.
struct IndexList {
    // Four inline slots cover arrays of rank one to four. evalIndexList switches data to heap only
    // when there are more indices, so data always points at whichever buffer holds them.
    int32_t inlineBuf[4];
    std::vector<int32_t> heap;
    int32_t* data = inlineBuf;
    size_t size = 0;
    std::span<const int32_t> span() const { return {data, size}; }
};

// Arguments of one call: pointers to the caller's variables (ByRef) or to temporaries.
struct ArgPack {
    // temps and ptrs get one slot per argument. packArgs points each ptrs entry either at a
    // caller's variable or at the matching temps slot.
    explicit ArgPack(int n) : count(n), temps(n), ptrs(n) {}
    int count;
    // Bit i is set when argument i is a temporary, so callProcedure may move it into a ByVal
    // parameter instead of copying it. Arguments from the 65th on never get a bit and are always
    // copied.
    uint64_t tempMask = 0;
    ValueBuffer<6> temps;
    ValuePointers<6> ptrs;
    // There is one lock per array element passed by reference, held while the pack lives. A ReDim
    // of that array during the call finds it locked and raises ArrayFixedOrLocked.
    std::vector<std::unique_ptr<ArrayLock>> locks;

    void setTemp(int i, Value v) {
        temps[i] = std::move(v);
        ptrs[i] = &temps[i];
        if (i < 64)
            tempMask |= uint64_t(1) << i;
    }
    Args args() { return Args(ptrs.data(), size_t(count)); }
};

namespace {

// While a run under a time limit goes on, brings the next tick to a look at the clock every
// quarter of the limit: the clock is otherwise read every 1024 ticks, and a loop of few rounds of
// long work (string functions on large texts) would pass the limit by up to 1024 rounds.
class TimeNudge {
public:
    TimeNudge(std::atomic<uint32_t>& ticks, int timeoutMs) {
        if (timeoutMs <= 0)
            return;
        // The period is a quarter of the limit, but at least 10 ms: a 1000 ms limit nudges every
        // 250 ms, and a 20 ms limit every 10 ms.
        const auto every = std::chrono::milliseconds(std::max(10, timeoutMs / 4));
        // The thread captures this and the tick counter by reference, which is why the object
        // cannot be copied and must not outlive the counter.
        m_thread = std::thread([this, &ticks, every] {
            std::unique_lock lock(m_mutex);
            // wait_for returns false only when the period ran out with m_done still false. It
            // returns true, ending the loop, once the destructor sets m_done.
            while (!m_cv.wait_for(lock, every, [this] { return m_done; }))
                ticks.fetch_or(0x3FF, std::memory_order_relaxed);
        });
    }
    ~TimeNudge() {
        if (!m_thread.joinable())
            return;
        {
            // m_done is set under the mutex so that the thread cannot test it and then miss the
            // notification before it waits again.
            std::lock_guard lock(m_mutex);
            m_done = true;
        }
        m_cv.notify_one();
        m_thread.join();
    }
    TimeNudge(const TimeNudge&) = delete;
    TimeNudge& operator=(const TimeNudge&) = delete;

private:
    std::mutex m_mutex;
    std::condition_variable m_cv;
    bool m_done = false;
    std::thread m_thread;
};

double numberOf(const Value& v) {
    switch (v.type()) {
    case Type::Integer:
        return v.integerValue();
    case Type::Long:
        return v.longValue();
    case Type::Double:
        return v.doubleValue();
    default:
        return toDouble(v);
    }
}

} // namespace

// ---- lifetime and top level

Interpreter::Interpreter() {
    localeId = userLocaleKey(); // a script starts in the user's locale
    // There is one Err object per interpreter. The same value is handed to the resolver with the
    // globals in compileUnit and compileExpression.
    m_errObject = makeErrObject(this);
    m_errValue = Value::fromObject(m_errObject);
    m_clock.start();
}

Interpreter::~Interpreter() {
    // Release the module's variables first so that Class_Terminate still finds everything.
    m_running = true;
    releaseVariables();
}

void Interpreter::releaseVariables() {
    // The handlers run as a script of their own: under a fresh time limit, and a stop asked for
    // during an earlier run does not skip them.
    startClock();
    TimeNudge nudge(m_ticks, timeoutMs);
    // Class_Terminate may run script code that adds globals: index, do not iterate.
    std::deque<Global>& globals = m_globals.all();
    // Moving each value into v, and letting v go at the end of the round, drops the variable's
    // reference, which can run Class_Terminate. The global is then marked Undeclared.
    for (size_t i = 0; i < globals.size(); ++i) {
        Value v = std::move(globals[i].value);
        globals[i].kind = Global::Undeclared;
    }
    // An empty call still drains whatever ClassInstance destructors queued during the loop above.
    deferRelease({});
}

namespace {

CodeSite codeSite(const Frame& f) {
    // This gathers what the resolver needs to bind names for code compiled in this frame: the
    // procedure, the class of Me, the Execute-declared variables and Option Explicit.
    return {f.proc, f.me ? f.me->classDef() : nullptr, f.dynamics, f.optionExplicit};
}

} // namespace

Unit* Interpreter::compileUnit(std::unique_ptr<Program> program, Frame* localFrame) {
    const CodeSite site = localFrame ? codeSite(*localFrame) : CodeSite();
    std::unique_ptr<Unit> unit =
        resolveUnit(std::move(program), {m_globals, m_errValue}, localFrame ? &site : nullptr);
    for (const std::unique_ptr<ClassDef>& cls : unit->classes)
        cls->interp = this;
    // m_units owns the unit through a unique_ptr, so the returned pointer stays valid as long as
    // the unit is kept there, whatever happens to the vector.
    m_units.push_back(std::move(unit));
    return m_units.back().get();
}

ExprPtr Interpreter::compileExpression(const QString& text, Frame& frame) {
    // The expression is not kept in m_units; the caller owns it, as Eval does for the length of
    // one evaluation.
    ExprPtr e = parseExpression(text);
    resolveExpression(e.get(), {m_globals, m_errValue}, codeSite(frame));
    return e;
}

void Interpreter::addCode(const QString& text) {
    // Only the outermost call sets up a run: a fresh clock, the time nudge, the stack limit and
    // the position. A call made while a script is already running keeps all of these.
    bool outermost = !m_running;
    std::optional<TimeNudge> nudge;
    if (outermost) {
        startClock();
        nudge.emplace(m_ticks, timeoutMs);
        pthread_attr_t attr;
        if (pthread_getattr_np(pthread_self(), &attr) == 0) {
            void* addr = nullptr;
            size_t size = 0;
            pthread_attr_getstack(&attr, &addr, &size);
            pthread_attr_destroy(&attr);
            // The margin above the stack's lowest address is the larger of 512 KiB and an eighth
            // of the stack. An 8 MiB stack gets a 1 MiB margin. A 1 MiB stack gets 512 KiB, is not
            // larger than twice that, and keeps the previous limit.
            size_t margin = std::max<size_t>(512 * 1024, size / 8);
            if (size > margin * 2)
                m_stackLimit = static_cast<const char*>(addr) + margin;
        }
        m_line = m_column = 0;
    }
    LocaleScope locale(localeId);
    // The number is counted before parsing, so text that fails to parse still uses one up.
    const int number = ++m_addCount;
    std::unique_ptr<Program> prog = parseProgram(text);
    Unit* unit = compileUnit(std::move(prog), nullptr);
    // Procedures remember the code they came in: an error in one names that code's lines.
    for (auto& p : unit->procs)
        p->unit = number;
    for (auto& c : unit->classes)
        for (auto& p : c->procs)
            p->unit = number;
    // m_unit names this code for the run and goes back to its old value when the run ends;
    // AbortException carries it.
    ValueScope<RelaxedInt> runningUnit(m_unit, number);
    struct Running {
        bool& r;
        bool saved;
        // Running restores the old m_running on every exit, throw included. A nested addCode
        // therefore leaves the flag set for the run around it.
        explicit Running(bool& b) : r(b), saved(b) { r = true; }
        ~Running() { r = saved; }
    } running(m_running);
    runUnit(unit, nullptr);
}

void Interpreter::runUnit(Unit* unit, Frame* localFrame) {
    Program& prog = *unit->program;
    // Code run by Execute inside a procedure declares nothing global; its Dim and Const act on the
    // procedure.
    bool localCode = localFrame && localFrame->proc;
    // Declarations first: procedures and classes exist before any statement runs.
    if (!localCode) {
        forEachStatement(prog.statements, [](const Stmt& s) {
            // Before anything runs, a Dim turns an undeclared name, or one that held a procedure,
            // class or constant, into an Empty variable. A name that already is a variable keeps
            // its value, so ExecuteGlobal "Dim x" does not clear x.
            if (s.kind == StmtKind::Dim) {
                for (const DimItem& item : static_cast<const DimStmt&>(s).items) {
                    Global* g = item.target->global;
                    if (g && g->kind != Global::Variable) {
                        g->kind = Global::Variable;
                        g->value = Value();
                    }
                }
            } else if (s.kind == StmtKind::Const) {
                for (const auto& item : static_cast<const ConstStmt&>(s).items) {
                    Global* g = item.target->global;
                    if (g) {
                        g->kind = Global::Constant;
                        g->value = item.target->constant;
                    }
                }
            }
        });
    }
    // The unit's procedures and classes replace any earlier global of the same name, so later code
    // can redefine a procedure.
    for (auto& p : unit->procs) {
        Global* g = global(p->name);
        g->kind = Global::Proc;
        g->proc = p.get();
        g->value = Value();
    }
    for (auto& c : unit->classes) {
        Global* g = global(c->name);
        g->kind = Global::Class;
        g->cls = c.get();
        g->value = Value();
    }

    Frame f;
    // Code run by Execute in a procedure shares that frame's variable slots, Me and dynamic
    // variables, so it reads and writes the procedure's own variables. resumeNext is not taken
    // over: the executed code starts with errors raised.
    if (localFrame) {
        f.proc = localFrame->proc;
        f.refs = localFrame->refs;
        f.me = localFrame->me;
        f.dynamics = localFrame->dynamics;
    }
    f.optionExplicit = prog.optionExplicit || (localFrame && localFrame->optionExplicit);
    // There is one slot per With block of the unit, alive for the whole run.
    std::vector<Value> withs(size_t(unit->withCount));
    f.withValues = withs.data();
    execBlock(prog.statements, f);
}

// ---- limits

void Interpreter::startClock() {
    // A new run forgets any stop or time-out left from the run before.
    interruptRequested.store(false);
    m_timedOut = false;
    m_pausedMs = 0;
    m_clock.restart();
    m_deadline = timeoutMs;
}

// A stop holds until the outermost run ends: every later check raises it again, so no handler
// (Class_Terminate, On Error Resume Next) can swallow it.
void Interpreter::slowCheck() {
    // The checks go in order: a stop request, then a time-out already reached, then the clock
    // itself. The clock is not read while no limit is set or while a pause is in effect.
    if (interruptRequested.load())
        throw AbortException{hosterr::Interrupted, QStringLiteral("The script was stopped"),
                             m_unit};
    if (m_timedOut)
        throw timeLimitReached();
    if (timeoutMs <= 0 || m_pauseDepth > 0)
        return;
    qint64 running = m_clock.elapsed() - m_pausedMs;
    if (running < m_deadline)
        return;
    // The host may extend the run. When timeoutReached returns true, the deadline moves a whole
    // limit past now, so a 1000 ms limit reached at 1000 ms of running time next fires at 2000 ms.
    // Without the callback, or when it returns false, the run stops.
    bool keepGoing = false;
    if (callbacks.timeoutReached) {
        pauseClock();
        keepGoing = callbacks.timeoutReached();
        resumeClock();
    }
    if (!keepGoing) {
        m_timedOut = true;
        throw timeLimitReached();
    }
    m_deadline = m_clock.elapsed() - m_pausedMs + timeoutMs;
}

AbortException Interpreter::timeLimitReached() const {
    return {hosterr::Timeout,
            QStringLiteral("The script ran longer than its time limit of %1 ms").arg(timeoutMs),
            m_unit};
}

void Interpreter::checkStop() {
    // slowCheck is called only when a stop is already flagged, so this never reads the clock; it
    // is used right after a host callback returns.
    if (interruptRequested.load() || m_timedOut)
        slowCheck();
}

void Interpreter::pauseClock() {
    // Pauses nest: only the outermost pause records its start, and only the last resume adds the
    // paused span. Paused at 100 ms, paused again, then resumed twice by 400 ms: 300 ms is added
    // to m_pausedMs.
    if (m_pauseDepth++ == 0)
        m_pauseStart = m_clock.elapsed();
}

void Interpreter::resumeClock() {
    if (--m_pauseDepth == 0)
        m_pausedMs += m_clock.elapsed() - m_pauseStart;
}

void Interpreter::setErr(const ScriptException& e) {
    err.number = e.number();
    err.description = e.description();
    // An exception with no source of its own gets the runtime error source; compile errors from
    // Execute and Eval keep theirs.
    err.source = e.source.isEmpty() ? QStringLiteral("Microsoft VBScript runtime error") : e.source;
    err.helpFile = e.helpFile;
    err.helpContext = e.helpContext;
}

void Interpreter::deferRelease(std::vector<Value>&& values) {
    // Only objects and arrays are queued; other values are simply dropped by the clear.
    for (Value& v : values)
        if (v.isObject() || v.isArray())
            m_pendingRelease.push_back(std::move(v));
    values.clear();
    // A release can destroy a class instance whose destructor calls deferRelease again. That
    // nested call only queues, and the loop below picks its values up, so a long chain of objects
    // is freed in a loop rather than by recursion.
    if (m_releasing)
        return;
    m_releasing = true;
    while (!m_pendingRelease.empty()) {
        // Values are taken from the back, so the most recently queued one goes first; v releases
        // it at the end of the round.
        Value v = std::move(m_pendingRelease.back());
        m_pendingRelease.pop_back();
    }
    m_releasing = false;
}

// ---- statements

// The rest of a block under On Error Resume Next: an error is recorded and running goes on with
// the next statement. Kept apart so that the usual loop above has no handler to set up.
Flow Interpreter::execResumingNext(const StmtPtr* it, const StmtPtr* end, Frame& f) {
    for (; it != end; ++it) {
        const Stmt* s = it->get();
        m_line = s->line;
        m_column = s->column;
        // resumeNext is tested for every statement, because an On Error GoTo 0 inside the block
        // can turn it off part way through.
        if (!f.resumeNext) {
            Flow fl = s->run(*this, s, f);
            if (fl != Flow::Normal)
                return fl;
            continue;
        }
        try {
            Flow fl = s->run(*this, s, f);
            if (fl != Flow::Normal)
                return fl;
        } catch (const ScriptException& e) {
            setErr(e);
        } catch (const std::bad_alloc&) {
            // Memory exhaustion is recorded as OutOfMemory like a script error. Any other
            // exception, such as a stop, passes through, so Resume Next cannot swallow it.
            setErr(ScriptException(err::OutOfMemory));
        }
    }
    return Flow::Normal;
}

void Interpreter::execErase(const EraseStmt* s, Frame& f) {
    // Erase needs a variable or an array element; an expression that is neither raises
    // TypeMismatch.
    Value* ref = lvalueRef(s->target.get(), f, nullptr);
    if (!ref)
        raise(err::TypeMismatch);
    eraseArray(*ref);
}

// A Const run by Execute inside a procedure makes a variable of that procedure's; every other
// Const was folded when the code was compiled.
void Interpreter::execConst(const ConstStmt* s, Frame& f) {
    for (const auto& item : s->items) {
        // Only Dynamic names, which belong to code run by Execute, do anything here.
        if (item.target->binding == NameBinding::Dynamic) {
            declareExecuted(item.name, f);
            if (Value* ref = dynamicRef(item.name, f, false))
                *ref = item.target->constant;
        }
    }
}

Flow Interpreter::execSelect(const SelectStmt* sel, Frame& f) {
    Value subject;
    // A failed subject under Resume Next goes on with the first case's body, or with Case Else
    // when there are no cases.
    if (!tryHeader(sel->subject.get(), f, subject))
        return execBlock(sel->cases.empty() ? sel->elseBody : sel->cases.front().body, f);
    for (const SelectStmt::Case& c : sel->cases) {
        for (const ExprPtr& e : c.values) {
            Value v;
            // A case value that fails under Resume Next runs that case's body.
            if (!tryHeader(e.get(), f, v))
                return execBlock(c.body, f);
            Value eq = compareAsWritten(BinaryOp::Eq, subject, writtenAsLiteral(sel->subject.get()),
                                        v, writtenAsLiteral(e.get()));
            // Only a Boolean True matches, so a comparison that gives Null selects nothing.
            if (eq.type() == Type::Boolean && eq.boolValue())
                return execBlock(c.body, f);
        }
    }
    return execBlock(sel->elseBody, f);
}

Flow Interpreter::execWhile(const WhileStmt* w, Frame& f) {
    bool c;
    // A condition that fails under Resume Next counts as true, so the body runs again.
    while (!tryCondition(w->cond.get(), f, c) || c) {
        Flow fl = execBlock(w->body, f);
        if (fl != Flow::Normal)
            return fl;
        tick();
    }
    return Flow::Normal;
}

Flow Interpreter::execWith(const WithStmt* w, Frame& f) {
    Value obj;
    // A failed header under Resume Next leaves the slot Empty and still runs the body; members
    // taken from it raise when they are used.
    if (tryHeader(w->object.get(), f, obj) && !obj.isObject())
        raise(err::ObjectRequired);
    f.withValues[w->withSlot] = std::move(obj);
    Flow fl = execBlock(w->body, f);
    f.withValues[w->withSlot] = Value();
    return fl;
}

void Interpreter::execOnError(const OnErrorStmt* s, Frame& f) {
    // Both forms clear Err, so On Error Resume Next and On Error GoTo 0 both start from Number 0.
    f.resumeNext = s->resumeNext;
    clearErr();
}

Flow Interpreter::execCall(const CallStmt* c, Frame& f) try {
    const Expr* callee = c->callee.get();
    switch (callee->kind) {
    case ExprKind::Name:
        // true marks a statement. Only here may a Sub builtin be called, and a name holding an
        // object calls its default method.
        callNameWithArgs(static_cast<const NameExpr*>(callee), c->args, f, true);
        break;
    case ExprKind::Member: {
        auto* m = static_cast<const MemberExpr*>(callee);
        Value obj = memberObject(m, f);
        invokeObject(obj, m->name, InvokeKind::Method, c->args, f, &m->cacheClass, &m->cacheIndex);
        break;
    }
    case ExprKind::WithMember: {
        auto* w = static_cast<const WithMemberExpr*>(callee);
        Value obj = withObject(w, f);
        invokeObject(obj, w->name, InvokeKind::Method, c->args, f, &w->cacheClass, &w->cacheIndex);
        break;
    }
    default: {
        // Any other callee, such as a(1)(2), is evaluated first, and its value is called with an
        // empty name.
        Value v = eval(callee, f);
        callValue(v, c->args, f, QString());
    }
    }
    return Flow::Normal;
} catch (ScriptException& ex) {
    // A call statement's own error points at what it calls: "Call o.M" at o, not at Call.
    placeError(ex, c->callee.get());
    throw;
}

// Under On Error Resume Next an error in a block's header is recorded and running goes on with
// the next statement, which is the first of the block: these return false then.
bool Interpreter::tryHeader(const Expr* e, Frame& f, Value& out) {
    // Without Resume Next no handler is set up, so errors pass straight to the caller.
    if (!f.resumeNext) {
        out = eval(e, f);
        return true;
    }
    try {
        out = eval(e, f);
        return true;
    } catch (const ScriptException& ex) {
        setErr(ex);
        return false;
    }
}

// This is the counterpart of tryHeader for conditions, evaluated through the node's testRun.
bool Interpreter::tryConditionResumingNext(const Expr* e, Frame& f, bool& out) {
    try {
        out = e->testRun(*this, e, f);
        return true;
    } catch (const ScriptException& ex) {
        setErr(ex);
        return false;
    }
}

// The bounds of a For loop as numbers: strings convert ("1" To "2").
static Value forBound(const Value& v) {
    Value r = resolveDefault(v);
    // An object gives its default value first, and a string becomes a Double. For "1" To "3", the
    // counter starts as the Double 1. Other types pass unchanged.
    if (r.isString())
        return Value::fromDouble(toDouble(r));
    return r;
}

Flow Interpreter::execFor(const ForStmt* s, Frame& f) {
    Value from, to, step = Value::fromInteger(1);
    bool ok = tryHeader(s->from.get(), f, from) && tryHeader(s->to.get(), f, to) &&
              (!s->step || tryHeader(s->step.get(), f, step));
    double toD = 0, stepD = 0;
    if (ok) {
        try {
            from = forBound(from);
            to = forBound(to);
            step = forBound(step);
            // Each bound is turned into a number here, the start value too though its number is
            // not kept. A conversion error in any of them is therefore caught by this try.
            toD = numberOf(to);
            stepD = numberOf(step);
            (void)numberOf(from);
        } catch (const ScriptException& ex) {
            if (!f.resumeNext)
                throw;
            setErr(ex);
            ok = false;
        }
    }
    if (!ok) {
        // The body runs once; then Next finds the loop never set up.
        Flow fl = execBlock(s->body, f);
        // Of the flows from that one pass, Exit For ends quietly. A normal end raises
        // ForLoopNotInitialized at the For statement, and any other flow, such as Exit Sub, goes
        // on out.
        if (fl != Flow::Normal && fl != Flow::ExitFor)
            return fl;
        if (fl == Flow::Normal) {
            setPosition(s->line, s->column);
            raise(err::ForLoopNotInitialized);
        }
        return Flow::Normal;
    }
    // A Step of 0 counts as upward: with a start not above the bound, the loop ends only when the
    // body leaves it.
    bool up = stepD >= 0;
    {
        Value* ref = lvalueRef(s->var.get(), f, nullptr);
        // For needs a variable or an element; a constant or a function name raises
        // IllegalAssignment.
        if (!ref)
            raise(err::IllegalAssignment);
        *ref = from;
    }
    // A local's storage stays where it is for the whole call; other variables are looked up
    // again after the body, which may have changed what the name means.
    const bool local = s->var->kind == ExprKind::Name &&
                       static_cast<const NameExpr*>(s->var.get())->binding == NameBinding::Local;
    Value* ref = local ? lvalueRef(s->var.get(), f, nullptr) : nullptr;
    // Whole-number bounds take the integer loop when both the bound and the step pass
    // isSmallInteger.
    if (local && isSmallInteger(to) && isSmallInteger(step))
        return forLongCounter(s, f, ref, smallIntegerOf(to), step);
    while (true) {
        if (!local)
            ref = lvalueRef(s->var.get(), f, nullptr);
        double cur = numberOf(*ref);
        // For i = 1 To 3 runs the body with i at 1, 2 and 3. The test fails at 4, which is the
        // value i keeps after the loop.
        if (up ? cur > toD : cur < toD)
            break;
        Flow fl = execBlock(s->body, f);
        if (fl == Flow::ExitFor)
            break;
        if (fl != Flow::Normal)
            return fl;
        tick();
        if (!local)
            ref = lvalueRef(s->var.get(), f, nullptr);
        *ref = isFastNumeric(BinaryOp::Add, *ref, step) ? fastNumericOp<BinaryOp::Add>(*ref, step)
                                                        : binaryOp(BinaryOp::Add, *ref, step);
    }
    return Flow::Normal;
}

// The commonest loop: a local counter and whole-number bounds. While the counter is a Long
// it is compared and stepped as an integer; anything else (an Integer counter, one the body
// set to a Double or a string) takes the general comparison and addition, as above.
Flow Interpreter::forLongCounter(const ForStmt* s, Frame& f, Value* ref, int64_t to,
                                 const Value& step) {
    // The step is taken once as a whole number. Its sign fixes the direction, with 0 counting as
    // up.
    const int64_t by = smallIntegerOf(step);
    const bool up = by >= 0;
    while (true) {
        // The counter's type is read again every round, so a body that assigns it a Double or a
        // string moves it to the general comparison.
        if (ref->type() == Type::Long) {
            const int64_t cur = ref->longValue();
            if (up ? cur > to : cur < to)
                break;
        } else {
            const double cur = numberOf(*ref);
            if (up ? cur > double(to) : cur < double(to))
                break;
        }
        Flow fl = execBlock(s->body, f);
        if (fl == Flow::ExitFor)
            break;
        if (fl != Flow::Normal)
            return fl;
        tick();
        if (ref->type() == Type::Long) {
            const int64_t next = int64_t(ref->longValue()) + by;
            // The sum is made in 64 bits and kept as a Long only while it fits in 32 bits. At
            // 2147483647 Step 1 the general addition takes over.
            if (next >= INT32_MIN && next <= INT32_MAX) {
                *ref = Value::fromLong(int32_t(next));
                continue;
            }
        }
        *ref = isFastNumeric(BinaryOp::Add, *ref, step) ? fastNumericOp<BinaryOp::Add>(*ref, step)
                                                        : binaryOp(BinaryOp::Add, *ref, step);
    }
    return Flow::Normal;
}

// The elements a For Each header gives: false when it failed under On Error Resume Next.
bool Interpreter::forEachItems(const ForEachStmt* s, Frame& f, std::vector<Value>& items) {
    Value coll;
    if (!tryHeader(s->collection.get(), f, coll))
        return false;
    try {
        if (coll.isArray()) {
            // The elements are gathered into items before the body runs, so the loop walks that
            // list even if the body changes the array.
            items = coll.array()->elements();
        } else if (coll.isObject()) {
            // An object variable holding Nothing raises ObjectNotSet; any other object fills items
            // through enumerate.
            if (!coll.object())
                raise(err::ObjectNotSet);
            coll.object()->enumerate(items);
        } else {
            raise(err::NotACollection);
        }
    } catch (ScriptException& ex) {
        if (!f.resumeNext)
            throw;
        placeError(ex, s->collection.get());
        setErr(ex);
        return false;
    }
    return true;
}

Flow Interpreter::execForEach(const ForEachStmt* s, Frame& f) {
    std::vector<Value> items;
    if (!forEachItems(s, f, items)) {
        // Resuming after a failed header goes on inside the loop: its body runs once.
        Flow fl = execBlock(s->body, f);
        // Exit For from that single pass ends the loop like a normal end.
        return fl == Flow::ExitFor ? Flow::Normal : fl;
    }
    for (Value& item : items) {
        // The variable is looked up again for each element, since the body may change what the
        // name refers to.
        Value* ref = lvalueRef(s->var.get(), f, nullptr);
        if (!ref)
            raise(err::IllegalAssignment);
        *ref = std::move(item);
        Flow fl = execBlock(s->body, f);
        if (fl == Flow::ExitFor)
            return Flow::Normal; // the variable keeps the element it left on
        if (fl != Flow::Normal)
            return fl;
        tick();
    }
    // Asked for one more element, the exhausted collection gives none: the variable is Empty.
    if (Value* ref = lvalueRef(s->var.get(), f, nullptr))
        *ref = Value();
    return Flow::Normal;
}

Flow Interpreter::execDo(const DoStmt* s, Frame& f) {
    while (true) {
        // A test before the body that fails under Resume Next counts as not leaving, so the body
        // runs. A test after the body that fails leaves the loop.
        if (s->cond && !s->condAtEnd) {
            bool c;
            if (tryCondition(s->cond.get(), f, c) && (s->until ? c : !c))
                break;
        }
        Flow fl = execBlock(s->body, f);
        if (fl == Flow::ExitDo)
            break;
        if (fl != Flow::Normal)
            return fl;
        tick();
        if (s->cond && s->condAtEnd) {
            bool c;
            if (!tryCondition(s->cond.get(), f, c) || (s->until ? c : !c))
                break;
        }
    }
    return Flow::Normal;
}

void Interpreter::execDim(const DimStmt* s, Frame& f) {
    for (const DimItem& item : s->items) {
        NameExpr* t = item.target.get();
        // Dim of a global not yet declared marks it a variable. Code run by Execute declares into
        // its procedure through declareExecuted.
        if (t->binding == NameBinding::Global && t->global->kind == Global::Undeclared)
            t->global->kind = Global::Variable;
        if (t->binding == NameBinding::Dynamic)
            declareExecuted(t->name, f);
        if (!item.isArray)
            continue;
        Value arr;
        // Dim a() gives an unallocated dynamic array. Dim a(3) gives upper bound 3 and is marked
        // fixed, so a later ReDim of a raises ArrayFixedOrLocked.
        if (item.bounds.empty()) {
            arr = Value::fromArray(Array::unallocated());
        } else {
            std::vector<int32_t> uppers = evalIndices(item.bounds, f);
            arr = Value::fromArray(Array::create(uppers));
        }
        Value* ref = variableRef(t, f, true);
        if (!ref)
            raise(err::IllegalAssignment);
        *ref = std::move(arr);
        ref->setFixedArray(!item.bounds.empty());
    }
}

void Interpreter::execReDim(const ReDimStmt* s, Frame& f) {
    for (const ReDimItem& item : s->items) {
        // The bounds are evaluated before the target is looked up.
        std::vector<int32_t> uppers = evalIndices(item.bounds, f);
        if (item.declares) {
            // ReDim of a new name declares it, Option Explicit or not.
            auto* n = static_cast<const NameExpr*>(item.target.get());
            if (n->binding == NameBinding::Global && n->global->kind == Global::Undeclared)
                n->global->kind = Global::Variable;
            else if (n->binding == NameBinding::Dynamic && !dynamicRef(n->name, f, false))
                declareExecuted(n->name, f);
        }
        Value* ref = lvalueRef(item.target.get(), f, nullptr);
        if (!ref)
            raise(err::IllegalAssignment);
        if (ref->isArray()) {
            if (ref->isFixedArray() || ref->array()->isLocked())
                raise(err::ArrayFixedOrLocked);
            // Preserve resizes an allocated array in place. Without Preserve, or on an unallocated
            // array (rank 0), or on a variable that holds no array, a fresh array replaces the
            // value. ReDim x(2) thus turns a plain x into an array.
            if (s->preserve && ref->array()->rank() > 0) {
                ref->arrayForWrite().redim(uppers, true);
                continue;
            }
        }
        *ref = Value::fromArray(Array::create(uppers));
    }
}

// ---- variables

// Dim in code run by Execute: a variable of the procedure that ran it (Option Explicit or not),
// or a global at the top level.
void Interpreter::declareExecuted(const QString& name, Frame& f) {
    // Without a dynamics map the code runs at the top level, and the name becomes a global
    // variable.
    if (!f.dynamics) {
        Global* g = global(name);
        if (g->kind == Global::Undeclared)
            g->kind = Global::Variable;
        return;
    }
    const QString key = name.toLower();
    // Keys are lower case, and an existing entry is kept, so a second Dim does not reset the
    // value.
    if (!f.dynamics->contains(key))
        f.dynamics->insert(key, std::make_shared<Value>());
}

// A variable that code run by Execute declared in this procedure: the procedure's own code
// names it like an undeclared global.
Value* Interpreter::executedLocal(const NameExpr* n, Frame& f) {
    if (!f.dynamics || f.dynamics->isEmpty())
        return nullptr;
    auto it = f.dynamics->constFind(n->name.toLower());
    return it != f.dynamics->constEnd() ? it.value().get() : nullptr;
}

// Lookup goes first to the frame's dynamic variables, then to a global variable. A global holding
// a procedure, class or constant gives null. An undeclared or unknown name is created only when
// create is set, and then Option Explicit raises VariableUndefined.
Value* Interpreter::dynamicRef(const QString& name, Frame& f, bool create) {
    QString key = name.toLower();
    if (f.dynamics) {
        auto it = f.dynamics->constFind(key);
        if (it != f.dynamics->constEnd())
            return it.value().get();
    }
    if (Global* g = findGlobal(key)) {
        if (g->kind == Global::Variable)
            return &g->value;
        if (g->kind != Global::Undeclared)
            return nullptr;
    }
    if (!create)
        return nullptr;
    if (f.optionExplicit)
        throw ScriptException::withName(err::VariableUndefined, name);
    // At the top level the new variable is a global; inside a procedure it goes into the dynamics
    // map.
    if (!f.dynamics) {
        if (Global* g = global(name)) {
            g->kind = Global::Variable;
            return &g->value;
        }
    }
    // The value sits behind a shared_ptr, so the returned pointer does not move when the hash
    // grows.
    auto v = std::make_shared<Value>();
    Value* p = v.get();
    f.dynamics->insert(key, std::move(v));
    return p;
}

Value* Interpreter::otherVariableRef(const NameExpr* n, Frame& f, bool forWrite) {
    switch (n->binding) {
    case NameBinding::Global: {
        Global* g = n->global;
        if (g->kind == Global::Variable)
            return &g->value;
        // An undeclared global is first looked for among variables that executed code declared in
        // this procedure. Failing that, Option Explicit raises; otherwise the name becomes a
        // global variable on first access.
        if (g->kind == Global::Undeclared) {
            if (Value* declared = executedLocal(n, f))
                return declared;
            if (f.optionExplicit)
                throw ScriptException::withName(err::VariableUndefined, n->name);
            g->kind = Global::Variable;
            return &g->value;
        }
        return nullptr;
    }
    case NameBinding::Field:
        return &f.me->fields[n->slot];
    // A global variable declared since this code was compiled wins over the local slot. A
    // procedure, class or constant of that name gives null.
    case NameBinding::LocalOrGlobal: {
        Global* g = n->global;
        if (g->kind == Global::Variable)
            return &g->value;
        if (g->kind != Global::Undeclared)
            return nullptr;
        return f.refs[n->slot];
    }
    case NameBinding::Dynamic:
        // A dynamic name is created for a write, or for a read without Option Explicit. A read
        // under Option Explicit gives null for an unknown name.
        return dynamicRef(n->name, f, forWrite || !f.optionExplicit);
    default:
        return nullptr;
    }
}

// Only names and array elements count as variables. Null tells the caller to treat the expression
// as a value, as packArgs does by passing it by value, or to raise.
Value* Interpreter::lvalueRef(const Expr* e, Frame& f,
                              std::vector<std::unique_ptr<ArrayLock>>* locks) {
    if (e->kind == ExprKind::Name)
        return variableRef(static_cast<const NameExpr*>(e), f, true);
    if (e->kind != ExprKind::Call)
        return nullptr;
    auto* c = static_cast<const CallExpr*>(e);
    // x() with no index is not an element.
    if (c->args.empty())
        return nullptr;
    if (c->callee->kind == ExprKind::Name) {
        auto* n = static_cast<const NameExpr*>(c->callee.get());
        // A name bound to a procedure, class, constant, class member or builtin is a call, not an
        // element, so f(1) is never taken as indexing.
        if (n->binding == NameBinding::Global && n->global->kind != Global::Variable &&
            n->global->kind != Global::Undeclared)
            return nullptr;
        if (n->binding == NameBinding::ClassMember || n->binding == NameBinding::Builtin ||
            n->binding == NameBinding::Constant)
            return nullptr;
    } else if (c->callee->kind != ExprKind::Call) {
        return nullptr;
    }
    // Nested indexing such as a(1)(2) recurses on the callee. This first lookup only decides
    // whether the callee is an array, before any index runs.
    Value* base = lvalueRef(c->callee.get(), f, locks);
    if (!base || !base->isArray())
        return nullptr;
    IndexList idx;
    evalIndexList(c->args, f, idx);
    base = lvalueRef(c->callee.get(), f, locks); // the indices may have changed the variable
    if (!base || !base->isArray())
        raise(err::TypeMismatch);
    Array& a = base->arrayForWrite();
    Value* el = &a.at(idx.span());
    // The lock is taken after at() has checked the indices, so an index out of range leaves no
    // lock behind.
    if (locks)
        locks->push_back(std::make_unique<ArrayLock>(a));
    return el;
}

// Set needs an object. Let of an object stores its default value, so x = o stores whatever o's
// default member gives.
void Interpreter::assignTo(Value& slot, Value value, bool isSet) {
    if (isSet) {
        if (!value.isObject())
            raise(err::ObjectRequired);
        slot = std::move(value);
        return;
    }
    if (value.isObject())
        value = resolveDefault(value);
    slot = std::move(value);
}

void Interpreter::assign(const Expr* target, Value value, bool isSet, Frame& f) {
    static const std::vector<ExprPtr> noArgs;
    switch (target->kind) {
    case ExprKind::Name: {
        auto* n = static_cast<const NameExpr*>(target);
        // An unqualified member name inside a class goes through invokeInstance with fromInside
        // set, so Private members are assignable.
        if (n->binding == NameBinding::ClassMember) {
            Value* arg = &value;
            invokeInstance(f.me, f.me->classDef()->members[n->slot].name,
                           isSet ? InvokeKind::PropertySet : InvokeKind::PropertyLet, Args(&arg, 1),
                           true);
            return;
        }
        Value* ref = variableRef(n, f, true);
        if (!ref)
            throw ScriptException::withName(err::IllegalAssignment, n->name);
        assignTo(*ref, std::move(value), isSet);
        return;
    }
    case ExprKind::Member: {
        auto* m = static_cast<const MemberExpr*>(target);
        Value obj = memberObject(m, f);
        invokeObject(obj, m->name, isSet ? InvokeKind::PropertySet : InvokeKind::PropertyLet,
                     noArgs, f, &m->cacheClass, &m->cacheIndex, &value);
        return;
    }
    case ExprKind::WithMember: {
        auto* w = static_cast<const WithMemberExpr*>(target);
        Value obj = withObject(w, f);
        invokeObject(obj, w->name, isSet ? InvokeKind::PropertySet : InvokeKind::PropertyLet,
                     noArgs, f, &w->cacheClass, &w->cacheIndex, &value);
        return;
    }
    case ExprKind::Call: {
        auto* c = static_cast<const CallExpr*>(target);
        InvokeKind kind = isSet ? InvokeKind::PropertySet : InvokeKind::PropertyLet;
        const Expr* callee = c->callee.get();
        // Indexed assignment to a member, o.P(1) = v, becomes a Property Let or Set with the
        // indices followed by the value.
        if (callee->kind == ExprKind::Member) {
            auto* m = static_cast<const MemberExpr*>(callee);
            Value obj = memberObject(m, f);
            invokeObject(obj, m->name, kind, c->args, f, &m->cacheClass, &m->cacheIndex, &value);
            return;
        }
        if (callee->kind == ExprKind::WithMember) {
            auto* w = static_cast<const WithMemberExpr*>(callee);
            Value obj = withObject(w, f);
            invokeObject(obj, w->name, kind, c->args, f, &w->cacheClass, &w->cacheIndex, &value);
            return;
        }
        if (callee->kind == ExprKind::Name) {
            auto* n = static_cast<const NameExpr*>(callee);
            if (n->binding == NameBinding::ClassMember) {
                Value me = Value::fromObject(ObjectRef(f.me));
                invokeObject(me, f.me->classDef()->members[n->slot].name, kind, c->args, f, nullptr,
                             nullptr, &value);
                return;
            }
        }
        // What remains is an array element or a variable holding an object.
        Value* base = lvalueRef(callee, f, nullptr);
        if (!base) {
            if (callee->kind == ExprKind::Name)
                throw ScriptException::withName(err::IllegalAssignment,
                                                static_cast<const NameExpr*>(callee)->name);
            raise(err::IllegalAssignment);
        }
        if (base->isArray()) {
            IndexList idx;
            evalIndexList(c->args, f, idx);
            // The variable is looked up again after the indices ran, as in lvalueRef, and the
            // value is converted before it is stored.
            Value* again = lvalueRef(callee, f, nullptr);
            if (!again || !again->isArray())
                raise(err::TypeMismatch);
            if (isSet && !value.isObject())
                raise(err::ObjectRequired);
            if (!isSet && value.isObject())
                value = resolveDefault(value);
            again->arrayForWrite().at(idx.span()) = std::move(value);
            return;
        }
        // o(1) = v on a variable holding an object assigns through its default member.
        if (base->isObject()) {
            Value obj = *base;
            invokeObject(obj, QString(), kind, c->args, f, nullptr, nullptr, &value);
            return;
        }
        raise(err::TypeMismatch);
    }
    default:
        raise(err::IllegalAssignment);
    }
}

std::vector<int32_t> Interpreter::evalIndices(const std::vector<ExprPtr>& args, Frame& f) {
    std::vector<int32_t> idx;
    idx.reserve(args.size());
    for (const ExprPtr& a : args) {
        // A skipped index, as in a(, 1), raises SubscriptOutOfRange. Integer and Long are taken as
        // they are; anything else goes through toLong.
        if (a->kind == ExprKind::Missing)
            raise(err::SubscriptOutOfRange);
        Value v = eval(a.get(), f);
        if (v.type() == Type::Integer)
            idx.push_back(v.integerValue());
        else if (v.type() == Type::Long)
            idx.push_back(v.longValue());
        else
            idx.push_back(toLong(v));
    }
    return idx;
}

Value Interpreter::indexValue(const Value& v, const std::vector<ExprPtr>& args, Frame& f) {
    std::vector<int32_t> idx = evalIndices(args, f);
    const Array* a = v.array();
    // a(1) on a two-dimensional array raises SubscriptOutOfRange.
    if (int(idx.size()) != a->rank())
        raise(err::SubscriptOutOfRange);
    return a->at(idx);
}

// ---- expressions

void Interpreter::evalIndexList(const std::vector<ExprPtr>& args, Frame& f, IndexList& out) {
    out.size = args.size();
    if (out.size > 4) {
        out.heap.resize(out.size);
        out.data = out.heap.data();
    }
    for (size_t i = 0; i < out.size; ++i) {
        const Expr* a = args[i].get();
        if (a->kind == ExprKind::Missing)
            raise(err::SubscriptOutOfRange);
        // intRun computes whole-number indices without building a Value. When it declines, the
        // general evaluation follows.
        if (int64_t v; a->intRun(a, f, v)) {
            out.data[i] = int32_t(v);
            continue;
        }
        Value v = eval(a, f);
        if (v.type() == Type::Integer)
            out.data[i] = v.integerValue();
        else if (v.type() == Type::Long)
            out.data[i] = v.longValue();
        else
            out.data[i] = toLong(v);
    }
}

// The variable a name stands for, when it is one, for reading without a copy.
const Value* Interpreter::peekOtherVariable(const NameExpr* n, Frame& f) {
    // This never creates a variable. Anything that is not a plain variable gives null, so evalCall
    // takes the call path for it.
    switch (n->binding) {
    case NameBinding::Local:
        return f.refs[n->slot];
    case NameBinding::Global:
        return n->global->kind == Global::Variable ? &n->global->value : nullptr;
    case NameBinding::Field:
        return &f.me->fields[n->slot];
    case NameBinding::LocalOrGlobal:
        switch (n->global->kind) {
        case Global::Variable:
            return &n->global->value;
        case Global::Undeclared:
            return f.refs[n->slot];
        default:
            return nullptr;
        }
    default:
        return nullptr;
    }
}

Value Interpreter::evalBinary(const BinaryExpr* b, Frame& f) {
    // Both operands are always evaluated, left first, so And and Or do not short-circuit. Deep
    // nesting recurses, hence the stack check.
    checkStack();
    Value l = eval(b->left.get(), f);
    Value r = eval(b->right.get(), f);
    return binaryResult(b, l, r);
}

Value Interpreter::binaryResult(const BinaryExpr* b, const Value& l, const Value& r) {
    // Is compares object identity, not values.
    if (b->op == Op::Is)
        return Value::fromBool(isSameObject(l, r));
    const BinaryOp op = toBinaryOp(b->op);
    if (isFastNumeric(op, l, r))
        return fastNumeric(op, l, r);
    // This relies on Eq through Ge being consecutive in Op.
    if (b->op >= Op::Eq && b->op <= Op::Ge)
        return compareAsWritten(op, l, writtenAsLiteral(b->left.get()), r,
                                writtenAsLiteral(b->right.get()));
    return binaryOp(op, l, r);
}

// An operator's error points at the operator; that of a call, an index or a member access at
// the start of what is called ("b.Missing", "a(5)"), not at the parser's '(' or member name.
void Interpreter::placeError(ScriptException& ex, const Expr* failed) const {
    // For b.Missing(1) the walk goes from the call to the member to b, and the error is placed at
    // b.
    for (;;) {
        if (failed->kind == ExprKind::Call)
            failed = static_cast<const CallExpr*>(failed)->callee.get();
        else if (failed->kind == ExprKind::Member)
            failed = static_cast<const MemberExpr*>(failed)->object.get();
        else
            break;
    }
    placeError(ex, failed->line, failed->column);
}

Value Interpreter::withObject(const WithMemberExpr* w, Frame& f) {
    // A .x outside any With has no slot assigned.
    if (w->withSlot < 0)
        raise(505); // Invalid or unqualified reference
    return f.withValues[w->withSlot];
}

Value Interpreter::evalName(const NameExpr* n, Frame& f) {
    static const std::vector<ExprPtr> noArgs;
    switch (n->binding) {
    case NameBinding::Local:
        return *f.refs[n->slot];
    case NameBinding::Constant:
        return n->constant;
    case NameBinding::Field:
        return f.me->fields[n->slot];
    case NameBinding::LocalOrGlobal:
        // While the global is undeclared the local slot answers; once it is declared, the global
        // takes over.
        if (n->global->kind == Global::Undeclared)
            return *f.refs[n->slot];
        [[fallthrough]];
    case NameBinding::Global: {
        Global* g = n->global;
        switch (g->kind) {
        case Global::Variable:
        case Global::Constant:
            return g->value;
        case Global::Proc:
            // A bare procedure name read as a value calls the procedure with no arguments.
            return callWithExprs(g->proc, nullptr, noArgs, f);
        case Global::Class:
            throw ScriptException::withName(err::TypeMismatch, n->name);
        case Global::Undeclared:
            // Reading an undeclared name without Option Explicit gives Empty and, unlike a write,
            // declares nothing.
            if (Value* declared = executedLocal(n, f))
                return *declared;
            if (f.optionExplicit)
                throw ScriptException::withName(err::VariableUndefined, n->name);
            return Value();
        }
        return Value();
    }
    case NameBinding::ClassMember:
    case NameBinding::Builtin:
        return callNameWithArgs(n, noArgs, f);
    case NameBinding::Dynamic: {
        if (f.dynamics) {
            auto it = f.dynamics->constFind(n->name.toLower());
            if (it != f.dynamics->constEnd())
                return *it.value();
        }
        if (Global* g = findGlobal(n->name.toLower())) {
            if (g->kind == Global::Variable || g->kind == Global::Constant)
                return g->value;
            if (g->kind == Global::Proc)
                return callWithExprs(g->proc, nullptr, noArgs, f);
        }
        if (f.optionExplicit)
            throw ScriptException::withName(err::VariableUndefined, n->name);
        return Value();
    }
    case NameBinding::Unresolved:
        break;
    }
    return Value();
}

Value Interpreter::evalCall(const CallExpr* c, Frame& f) {
    checkStack();
    const Expr* callee = c->callee.get();
    switch (callee->kind) {
    case ExprKind::Name: {
        auto* n = static_cast<const NameExpr*>(callee);
        // Only a variable holding an array, with arguments, is indexed here; everything else is a
        // call.
        if (const Value* var = peekVariable(n, f); var && var->isArray() && !c->args.empty()) {
            IndexList idx;
            evalIndexList(c->args, f, idx);
            var = peekVariable(n, f); // the indices may have changed it
            if (!var || !var->isArray())
                raise(err::TypeMismatch);
            const Array* a = var->array();
            if (int(idx.size) != a->rank())
                raise(err::SubscriptOutOfRange);
            return a->at(idx.span());
        }
        return callNameWithArgs(n, c->args, f);
    }
    case ExprKind::Member: {
        auto* m = static_cast<const MemberExpr*>(callee);
        Value obj = memberObject(m, f);
        // o.p() with empty parentheses on a scalar field raises before the member is invoked.
        if (c->args.empty())
            checkEmptyParens(obj, m->name);
        return invokeObject(obj, m->name, InvokeKind::PropertyGet, c->args, f, &m->cacheClass,
                            &m->cacheIndex);
    }
    case ExprKind::WithMember: {
        auto* w = static_cast<const WithMemberExpr*>(callee);
        Value obj = withObject(w, f);
        return invokeObject(obj, w->name, InvokeKind::PropertyGet, c->args, f, &w->cacheClass,
                            &w->cacheIndex);
    }
    default: {
        Value v = eval(callee, f);
        return callValue(v, c->args, f, QString());
    }
    }
}

// "o.p()" on a field holding a plain value: invalid procedure call.
void Interpreter::checkEmptyParens(const Value& obj, const QString& name) {
    // Only script class instances are checked, and only members that are fields. A field holding
    // an array or an object may be followed by ().
    auto* inst = obj.isObject() ? dynamic_cast<ClassInstance*>(obj.object()) : nullptr;
    if (!inst)
        return;
    int idx = inst->classDef()->findMember(name);
    if (idx < 0 || inst->classDef()->members[idx].field < 0)
        return;
    const Value& v = inst->fields[inst->classDef()->members[idx].field];
    if (!v.isArray() && !v.isObject())
        throw ScriptException::withName(err::InvalidProcedureCall, name);
}

Value Interpreter::callNameWithArgs(const NameExpr* n, const std::vector<ExprPtr>& args, Frame& f,
                                    bool statement) {
    switch (n->binding) {
    case NameBinding::Builtin:
        // A builtin binding with no Builtin record is one of the host functions, chosen by id.
        if (!n->builtin)
            return callHostFunction(n->hostFunction, args, f);
        if (n->builtin->isSub && !statement)
            throw ScriptException::withName(err::TypeMismatch, n->name);
        return callBuiltinWithArgs(*n->builtin, args, f);
    case NameBinding::ClassMember: {
        Value me = Value::fromObject(ObjectRef(f.me));
        ClassDef* cls = f.me->classDef();
        const ClassDef* cacheClass = cls;
        // The cache is preset to the member's slot, so invokeObject uses it without a name lookup.
        int cacheIndex = n->slot;
        return invokeObject(me, cls->members[n->slot].name, InvokeKind::Method, args, f,
                            &cacheClass, &cacheIndex);
    }
    case NameBinding::Global:
    case NameBinding::LocalOrGlobal: {
        Global* g = n->global;
        if (g->kind == Global::Proc)
            return callWithExprs(g->proc, nullptr, args, f);
        if (g->kind == Global::Class)
            throw ScriptException::withName(err::TypeMismatch, n->name);
        // For an undeclared name with Global binding and Option Explicit, a read with no arguments
        // raises VariableUndefined. With arguments, or as a statement (Foo 1), it raises
        // SubNotDefined. A read without arguments and without Option Explicit falls through and
        // gives Empty.
        if (g->kind == Global::Undeclared && !executedLocal(n, f) &&
            (n->binding == NameBinding::Global || statement || !args.empty())) {
            if (f.optionExplicit && n->binding == NameBinding::Global && !statement && args.empty())
                throw ScriptException::withName(err::VariableUndefined, n->name);
            if (!args.empty() || statement)
                throw ScriptException::withName(err::SubNotDefined, n->name);
        }
        break;
    }
    case NameBinding::Dynamic: {
        // A dynamic name not declared in this frame must be a global. A procedure is called; an
        // unknown or undeclared name raises, even as a plain read.
        if (!f.dynamics || !f.dynamics->contains(n->name.toLower())) {
            Global* g = findGlobal(n->name.toLower());
            if (g && g->kind == Global::Proc)
                return callWithExprs(g->proc, nullptr, args, f);
            if (!g || g->kind == Global::Undeclared) {
                if (f.optionExplicit)
                    throw ScriptException::withName(err::VariableUndefined, n->name);
                throw ScriptException::withName(err::SubNotDefined, n->name);
            }
        }
        break;
    }
    default:
        break;
    }
    Value v = evalName(n, f);
    // A name alone as a statement must hold an object, so x on its own, with x = 5, raises
    // TypeMismatch.
    if (statement && args.empty()) {
        if (!v.isObject())
            throw ScriptException::withName(err::TypeMismatch, n->name);
        // "f" alone, f holding a GetRef or an object with a default method: call it
        return invokeObject(v, QString(), InvokeKind::Method, args, f, nullptr, nullptr);
    }
    return callValue(v, args, f, n->name);
}

Value Interpreter::callBuiltinWithArgs(const Builtin& b, const std::vector<ExprPtr>& args,
                                       Frame& f) {
    // Every argument is evaluated in order and passed by value.
    ValueList<6> vals(int(args.size()));
    for (const ExprPtr& a : args)
        vals.add([&] { return eval(a.get(), f); });
    Value r = callBuiltin(b, *this, std::span<const Value>(vals.data(), args.size()));
    // A builtin such as SetLocale may change localeId, and the new locale is applied right after
    // the call.
    if (localeId != scriptLocale().lcid)
        setScriptLocale(localeId); // SetLocale: from now on
    return r;
}

Value Interpreter::callValue(const Value& target, const std::vector<ExprPtr>& args, Frame& f,
                             const QString& name) {
    if (target.isArray()) {
        // An array name with no arguments gives the whole array.
        if (args.empty())
            return target;
        return indexValue(target, args, f);
    }
    if (target.isObject()) {
        // "x()" on an object calls its default member
        return invokeObject(target, QString(), InvokeKind::Method, args, f, nullptr, nullptr);
    }
    // "n()" on a number is a type mismatch like "n(1)".
    if (name.isEmpty())
        raise(err::TypeMismatch);
    throw ScriptException::withName(err::TypeMismatch, name);
}

void Interpreter::packArgs(const std::vector<ExprPtr>& args, Frame& f, ArgPack& pack,
                           const Value* extra) {
    const int n = pack.count;
    // Names and array elements are passed by reference, anything else as a temporary. For M x,
    // a(2), x + 1, both x and the element a(2) are the caller's storage, while x + 1 is a
    // temporary.
    for (size_t i = 0; i < args.size(); ++i) {
        const Expr* a = args[i].get();
        // A skipped argument becomes the Missing marker.
        if (a->kind == ExprKind::Missing) {
            pack.setTemp(int(i), Value::missing());
            continue;
        }
        if (a->kind == ExprKind::Name || a->kind == ExprKind::Call) {
            if (Value* p = lvalueRef(a, f, &pack.locks)) {
                pack.ptrs[i] = p;
                continue;
            }
        }
        pack.setTemp(int(i), eval(a, f));
    }
    // The value assigned by a property Let or Set goes last, in slot count - 1.
    if (extra)
        pack.setTemp(n - 1, *extra);
}

Value Interpreter::callWithExprs(Procedure* p, ClassInstance* me, const std::vector<ExprPtr>& args,
                                 Frame& f) {
    return callInline(p, me, args, f);
}

Value Interpreter::callProcedure(Procedure* p, ClassInstance* me, Value* const* args, int argc,
                                 uint64_t tempMask) {
    // The count must match exactly; there are no optional parameters.
    if (argc != p->paramCount)
        throw ScriptException::withName(err::WrongArgumentCount, p->name);
    // The parameters come first among the slots, then the procedure's locals. refs[i] points
    // either into storage or, for ByRef, at the caller's variable.
    const int n = p->slotCount();
    ValueBuffer<8> storage(n);
    ValuePointers<8> refs(n);
    for (int i = 0; i < argc; ++i) {
        // A ByVal argument that is a temporary is moved in. One that is a caller's variable is
        // copied, so the caller's value is untouched.
        if (p->byVal[size_t(i)]) {
            if (i < 64 && (tempMask >> i) & 1)
                storage[i] = std::move(*args[i]);
            else
                storage[i] = *args[i];
            refs[i] = &storage[i];
        } else {
            refs[i] = args[i];
        }
    }
    for (int i = argc; i < n; ++i)
        refs[i] = &storage[i];
    return runProcedure(p, me, storage.data(), refs.data());
}

// ---- objects

Value Interpreter::newObject(const NewExpr* n, const Frame& f) {
    // The language's own classes come first: "New RegExp" is the built-in one even where the
    // script declares a class of that name.
    if (ObjectRef builtin = createBuiltinObject(n->className))
        return Value::fromObject(builtin);
    // Class names are looked up in lower case.
    Global* g = findGlobal(n->className.toLower());
    if (!g || g->kind != Global::Class) {
        // Under Option Explicit the unknown name is first of all an undefined variable.
        throw ScriptException::withName(
            f.optionExplicit ? err::VariableUndefined : err::ClassNotDefined, n->className);
    }
    ClassDef* cls = g->cls;
    auto* inst = new ClassInstance(cls);
    // From here on v holds the instance, so it is released if setting up a field or
    // Class_Initialize throws.
    Value v = Value::fromObject(ObjectRef(inst));
    for (size_t i = 0; i < cls->fields.size(); ++i) {
        // Fields declared with bounds (Dim a(3)) become fixed arrays, those declared a()
        // unallocated arrays, and the rest stay Empty.
        if (!cls->fieldBounds[i].empty()) {
            inst->fields[i] = Value::fromArray(Array::create(cls->fieldBounds[i]));
            inst->fields[i].setFixedArray(true);
        } else if (cls->fields[i]->isArray) {
            inst->fields[i] = Value::fromArray(Array::unallocated());
        }
    }
    // Class_Initialize runs after the fields exist, with no arguments.
    if (cls->initialize)
        callProcedure(cls->initialize, inst, nullptr, 0, 0);
    return v;
}

// The object a member is taken from. When it is none, the error names the object (`document`
// in `document.write`), not the member.
Value Interpreter::memberObject(const MemberExpr* m, Frame& f) {
    Value obj = eval(m->object.get(), f);
    if (obj.isObject())
        return obj;
    const Expr* o = m->object.get();
    if (o->kind == ExprKind::Name)
        throw ScriptException::withName(err::ObjectRequired, static_cast<const NameExpr*>(o)->name);
    if (o->kind == ExprKind::Member)
        throw ScriptException::withName(err::ObjectRequired,
                                        static_cast<const MemberExpr*>(o)->name);
    throw ScriptException::withName(err::ObjectRequired, m->name);
}

// The procedure of a class member that answers this kind of call: a read or a call takes the
// Sub, Function or Property Get, an assignment the Property Let or Set. Null when there is none.
static Procedure* memberProcedure(const ClassMember& m, InvokeKind kind) {
    // A Sub or Function wins over a Property Get of the same member.
    switch (kind) {
    case InvokeKind::Method:
    case InvokeKind::PropertyGet:
        return m.method ? m.method : m.get;
    case InvokeKind::PropertyLet:
        return m.let;
    case InvokeKind::PropertySet:
        return m.set;
    }
    return nullptr;
}

// Script class instances take shortcuts: a per-node member cache, direct field access, and
// procedure calls whose arguments bind straight from the caller's expressions. Anything else packs
// the arguments as values or references and goes through invokeInstance or the object's own
// invoke.
Value Interpreter::invokeObject(const Value& obj, const QString& name, InvokeKind kind,
                                const std::vector<ExprPtr>& args, Frame& f,
                                const ClassDef** cacheClass, int* cacheIndex, const Value* extra) {
    if (!obj.isObject())
        throw ScriptException::withName(err::ObjectRequired, name);
    Object* o = obj.object();
    if (!o) // a member of Nothing
        throw ScriptException::withName(err::ObjectRequired, name);
    // keep holds a reference to the object while the call runs.
    ObjectRef keep(o);
    ClassInstance* inst = o->asClassInstance();
    if (inst) {
        ClassDef* cls = inst->classDef();
        int idx;
        // The cache is used only while the same class answers. A fresh lookup refills it,
        // including a miss (-1).
        if (name.isEmpty()) {
            idx = cls->defaultMember;
        } else if (cacheClass && *cacheClass == cls) {
            idx = *cacheIndex;
        } else {
            idx = cls->findMember(name);
            if (cacheClass) {
                *cacheClass = cls;
                *cacheIndex = idx;
            }
        }
        if (idx < 0) {
            // With no default member, a plain read gives the object itself; arguments or an
            // assignment raise NoSuchMember.
            if (name.isEmpty()) {
                if (args.empty() && !extra && kind != InvokeKind::PropertyLet &&
                    kind != InvokeKind::PropertySet)
                    return obj;
                raise(err::NoSuchMember);
            }
            throw ScriptException::withName(err::NoSuchMember, name);
        }
        const ClassMember& m = cls->members[idx];
        // Private members answer only code whose Me is of the same class.
        bool inside = f.me && f.me->classDef() == cls;
        if (!m.isPublic && !inside)
            throw ScriptException::withName(err::NoSuchMember, name);
        if (m.field >= 0 && args.empty()) {
            // o.field and o.field = v: the field itself, read or assigned in place.
            Value& field = inst->fields[size_t(m.field)];
            if (kind == InvokeKind::PropertyLet || kind == InvokeKind::PropertySet) {
                if (!extra)
                    raise(err::WrongArgumentCount);
                assignTo(field, *extra, kind == InvokeKind::PropertySet);
                return Value();
            }
            return field;
        }
        // A field read with arguments, and a procedure whose parameter count differs, go on to
        // invokeInstance, which can index the field or the result.
        if (m.field < 0) {
            Procedure* p = memberProcedure(m, kind);
            int argc = int(args.size()) + (extra ? 1 : 0);
            if (p && p->paramCount == argc) {
                // Methods and property procedures get the caller's variables (ByRef).
                if (argc == 0)
                    return callProcedure(p, inst, nullptr, 0, 0);
                // Without an assigned value, the arguments bind directly from the expressions.
                // With one, they are packed so that the value can go last.
                if (!extra)
                    return callWithExprs(p, inst, args, f);
                ArgPack pack(argc);
                packArgs(args, f, pack, extra);
                return callProcedure(p, inst, pack.ptrs.data(), pack.count, pack.tempMask);
            }
        }
    }
    ArgPack pack(int(args.size()) + (extra ? 1 : 0));
    packArgs(args, f, pack, extra);
    if (inst)
        return invokeInstance(inst, name, kind, pack.args(),
                              f.me && f.me->classDef() == inst->classDef());
    // Other objects, such as the Err object, a GetRef reference or RegExp, get the packed
    // arguments.
    return o->invoke(name, kind, pack.args());
}

Value Interpreter::invokeInstance(ClassInstance* obj, const QString& name, InvokeKind kind,
                                  Args args, bool fromInside) {
    ClassDef* cls = obj->classDef();
    // This is used by the fallbacks of invokeObject and by outside callers; args are already
    // values or references.
    int idx = name.isEmpty() ? cls->defaultMember : cls->findMember(name);
    if (idx < 0) {
        // A nameless read or call on a class without a default member gives the instance itself.
        if (name.isEmpty() && args.empty() &&
            (kind == InvokeKind::PropertyGet || kind == InvokeKind::Method))
            return Value::fromObject(ObjectRef(obj));
        if (name.isEmpty())
            raise(err::NoSuchMember);
        throw ScriptException::withName(err::NoSuchMember, name);
    }
    const ClassMember& m = cls->members[idx];
    if (!m.isPublic && !fromInside)
        throw ScriptException::withName(err::NoSuchMember, name);
    ObjectRef keep(obj);
    if (m.field >= 0) {
        Value& field = obj->fields[m.field];
        if (kind == InvokeKind::PropertyLet || kind == InvokeKind::PropertySet) {
            bool isSet = kind == InvokeKind::PropertySet;
            if (args.empty())
                raise(err::WrongArgumentCount);
            // The last argument is the value and the ones before it are indices, so o.arr(1, 2) =
            // v arrives as 1, 2, v.
            Value value = *args.back();
            if (args.size() == 1) {
                assignTo(field, std::move(value), isSet);
                return Value();
            }
            if (!field.isArray())
                raise(err::TypeMismatch);
            std::vector<int32_t> idxs;
            for (size_t i = 0; i + 1 < args.size(); ++i)
                idxs.push_back(toLong(*args[i]));
            if (isSet && !value.isObject())
                raise(err::ObjectRequired);
            if (!isSet && value.isObject())
                value = resolveDefault(value);
            field.arrayForWrite().at(idxs) = std::move(value);
            return Value();
        }
        if (args.empty())
            return field;
        if (field.isArray()) {
            std::vector<int32_t> idxs;
            for (Value* a : args)
                idxs.push_back(toLong(*a));
            if (int(idxs.size()) != field.array()->rank())
                raise(err::SubscriptOutOfRange);
            return field.array()->at(idxs);
        }
        // A field holding an object, called with arguments, passes them to that object's default
        // member.
        if (field.isObject() && field.object()) {
            Value inner = field;
            return inner.object()->invoke(QString(), kind, args);
        }
        throw ScriptException::withName(err::NoSuchMember, name); // o.p(0) on a scalar field
    }
    Procedure* p = memberProcedure(m, kind);
    if (!p) {
        if (kind == InvokeKind::PropertySet && !m.set)
            throw ScriptException::withName(err::NoSuchMember, name); // Set o.P, P only Let
        if (kind == InvokeKind::PropertyLet) {
            // Assigning to a Get-only property, or "x.prop(1) = v" on a Get returning an array
            throw ScriptException::withName(err::WrongArgumentCount, m.name);
        }
        throw ScriptException::withName(err::NoSuchMember, name);
    }
    // Extra arguments index the result. For obj.Items(2), with Items taking none, Items is called
    // with nothing and its array result is indexed by 2; an object result gets the rest through
    // its default member.
    if ((kind == InvokeKind::PropertyGet || kind == InvokeKind::Method) &&
        int(args.size()) > p->paramCount) {
        // "obj.Items(2)" where Items takes no arguments: index its result.
        Value r = callProcedure(p, obj, args.data(), p->paramCount, 0);
        std::span<Value* const> rest = args.subspan(size_t(p->paramCount));
        if (r.isArray()) {
            std::vector<int32_t> idxs;
            for (Value* a : rest)
                idxs.push_back(toLong(*a));
            if (int(idxs.size()) != r.array()->rank())
                raise(err::SubscriptOutOfRange);
            return r.array()->at(idxs);
        }
        if (r.isObject() && r.object())
            return r.object()->invoke(QString(), kind, rest);
        raise(err::WrongArgumentCount);
    }
    // Too few arguments reach callProcedure, which raises WrongArgumentCount.
    return callProcedure(p, obj, args.data(), int(args.size()), 0);
}

// ---- class instances

ClassInstance::ClassInstance(ClassDef* cls) : m_class(cls) {
    fields.resize(cls->fields.size());
}

ClassInstance::~ClassInstance() {
    // The fields go to deferRelease, so nested objects are freed from the interpreter's queue
    // rather than by destructors calling destructors.
    m_class->interp->deferRelease(std::move(fields));
}

Value ClassInstance::invoke(const QString& name, InvokeKind kind, Args args) {
    // Calls through the Object interface come from outside the class, so Private members stay
    // hidden.
    return m_class->interp->invokeInstance(this, name, kind, args, false);
}

void ClassInstance::terminate() {
    m_class->interp->runTerminate(this);
}

void Interpreter::runTerminate(ClassInstance* obj) {
    Procedure* p = obj->classDef()->terminate;
    // Once the script is stopped no more of its code runs, handlers included.
    if (!p || interruptRequested.load() || m_timedOut)
        return;
    // Class_Terminate runs wherever the last reference is dropped, which can be in the middle of
    // any statement. The position of that statement is therefore saved and put back.
    int line = m_line, column = m_column;
    try {
        callProcedure(p, obj, nullptr, 0, 0);
    } catch (const AbortException&) {
        // This may run inside a destructor, where nothing can be thrown: the stop stays set
        // and the very next check raises it again.
        m_ticks.fetch_or(0x3FF, std::memory_order_relaxed);
    } catch (...) {
        // Errors in Class_Terminate are not reported, as in the language.
    }
    m_line = line;
    m_column = column;
}

} // namespace vbs
