// Eval, Execute, ExecuteGlobal, GetRef, MsgBox, InputBox and the Err object.

#include "hostfunctions.h"

#include "interpreter.h"
#include "library.h"
#include "syntax.h"
#include "values.h"

#include <QHash>

namespace vbs {

namespace {

// What GetRef returns: calling it (or reading it) calls the procedure.
class FunctionRef : public Object {
public:
    FunctionRef(Interpreter* in, Procedure* p) : m_in(in), m_proc(p) {}
    QString typeName() const override { return QStringLiteral("Object"); }
    // Only a nameless read or call reaches the procedure: f(1, 2), or f alone, after Set f =
    // GetRef("Add"). A named member (f.x) or an assignment goes to Object::invoke instead. The
    // argument pointers go on unchanged with a temp mask of 0, so callProcedure copies every ByVal
    // argument and raises WrongArgumentCount unless the count matches the procedure's parameters
    // exactly.
    Value invoke(const QString& name, InvokeKind kind, Args args) override {
        if (!name.isEmpty() || kind == InvokeKind::PropertyLet || kind == InvokeKind::PropertySet)
            return Object::invoke(name, kind, args);
        return m_in->callProcedure(m_proc, nullptr, args.data(), int(args.size()), 0);
    }

private:
    Interpreter* m_in;
    Procedure* m_proc;
};

// The number Err.Raise raises: 0 and numbers past 65535 are invalid (5); an HRESULT of the
// language's facility (&h800A....) or a common system one stands for its plain number.
int32_t raisedNumber(int32_t number) {
    // Worked cases: &h800A000B keeps its low half, 11, and 11 is returned. &h8007000E is outside
    // the facility and maps to OutOfMemory. A negative number outside both groups, such as -5,
    // passes the final test and is returned as it is, because only 0 and values above 65535 are
    // refused.
    uint32_t u = uint32_t(number);
    if ((u & 0xFFFF0000u) == 0x800A0000u)
        number = int32_t(u & 0xFFFF); // &h800A0000 is number 0: invalid like Err.Raise 0
    switch (u) {
    case 0x8007000Eu: // E_OUTOFMEMORY
        return err::OutOfMemory;
    case 0x80070057u: // E_INVALIDARG
        return err::InvalidProcedureCall;
    case 0x80004001u: // E_NOTIMPL
    case 0x80020003u: // DISP_E_MEMBERNOTFOUND
        return err::NoSuchMember;
    case 0x80020005u: // DISP_E_TYPEMISMATCH
        return err::TypeMismatch;
    case 0x8002000Eu: // DISP_E_BADPARAMCOUNT
        return err::WrongArgumentCount;
    case 0x8002000Bu: // DISP_E_BADINDEX
        return err::SubscriptOutOfRange;
    default:
        break;
    }
    if (number == 0 || number > 65535)
        return err::InvalidProcedureCall;
    return number;
}

class ErrObject : public Object {
public:
    explicit ErrObject(Interpreter* in) : m_in(in) {}
    QString typeName() const override { return QStringLiteral("ErrObject"); }
    // Member names are compared in lower case, so Err.NUMBER works, and an empty name is the
    // default member, Number. Every property reads and writes the interpreter's shared err state,
    // the same state that setErr fills under On Error Resume Next and that clearErr empties.
    Value invoke(const QString& name, InvokeKind kind, Args args) override {
        Interpreter::ErrState& e = m_in->err;
        QString n = name.toLower();
        bool set = kind == InvokeKind::PropertyLet;
        // A Let carries exactly one value, the one assigned, so an indexed assignment such as
        // Err.Number(1) = 5 is refused.
        if (set && args.size() != 1)
            raise(err::WrongArgumentCount);
        if (n.isEmpty() || n == QLatin1String("number")) {
            if (set) {
                e.number = toLong(*args[0]);
                return Value();
            }
            return Value::fromLong(e.number);
        }
        if (n == QLatin1String("description")) {
            if (set) {
                e.description = toString(*args[0]);
                return Value();
            }
            return Value(e.description);
        }
        if (n == QLatin1String("source")) {
            if (set) {
                e.source = toString(*args[0]);
                return Value();
            }
            return Value(e.source);
        }
        if (n == QLatin1String("helpfile")) {
            if (set) {
                e.helpFile = toString(*args[0]);
                return Value();
            }
            return Value(e.helpFile);
        }
        if (n == QLatin1String("helpcontext")) {
            if (set) {
                e.helpContext = toLong(*args[0]);
                return Value();
            }
            return Value::fromLong(e.helpContext);
        }
        // Clear and Raise answer both a method call and a read, so they work as statements and,
        // with parentheses, inside expressions.
        if (kind == InvokeKind::Method || kind == InvokeKind::PropertyGet) {
            if (n == QLatin1String("clear")) {
                if (!args.empty())
                    raise(err::WrongArgumentCount);
                m_in->clearErr();
                return Value();
            }
            if (n == QLatin1String("raise")) {
                // Arguments by position: 0 number, 1 source, 2 description, 3 help file, 4 help
                // context.
                if (args.empty() || args.size() > 5)
                    raise(err::WrongArgumentCount);
                if (args[0]->isMissing())
                    raise(err::ArgumentNotOptional);
                int32_t number = raisedNumber(toLong(*args[0]));
                // An argument counts as given only when it is present and was not left empty
                // between commas, as the source is in Err.Raise 5, , "text".
                auto given = [&](size_t i) { return args.size() > i && !args[i]->isMissing(); };
                // What the call leaves out stays as the Err object holds it.
                QString desc = given(2) ? toString(*args[2]) : e.description;
                // The standard text is looked up only when neither the call nor the Err object
                // supplies one. After Err.Clear, Err.Raise 11 gets errorDescription(11). A
                // description left in the Err object by an earlier error is kept, even for a
                // different number.
                if (!given(2) && desc.isEmpty() && number > 0 && number <= 65535)
                    desc = errorDescription(number);
                ScriptException ex(number, desc);
                ex.source = given(1) ? toString(*args[1]) : e.source;
                ex.helpFile = given(3) ? toString(*args[3]) : e.helpFile;
                ex.helpContext = given(4) ? toLong(*args[4]) : e.helpContext;
                // Raise never returns: the exception carries every field, and whichever handler
                // catches it (setErr under On Error Resume Next) copies them into the Err object.
                throw ex;
            }
        }
        return Object::invoke(name, kind, args);
    }

private:
    Interpreter* m_in;
};

} // namespace

ObjectRef makeErrObject(Interpreter* interp) {
    // The interpreter makes one in its constructor and keeps it as m_errValue, which is handed to
    // the resolver together with the globals.
    return ObjectRef(new ErrObject(interp));
}

ObjectRef createBuiltinObject(const QString& className) {
    // The name is compared without case, so New regexp also works. The null ObjectRef for any
    // other name lets newObject go on to the script's own classes.
    if (className.compare(QLatin1String("RegExp"), Qt::CaseInsensitive) == 0)
        return ObjectRef(new RegExp);
    return ObjectRef();
}

// A compile error of the code given to Execute or Eval, raised where that code was run, with the
// place inside it. Err.Source tells it from a run-time error.
static ScriptException compileErrorInExecuted(int number, const CompileError& ce) {
    // The number alone decides which error this is. The line and column are positions inside the
    // executed text, kept apart from the script's own m_line and m_column.
    ScriptException ex(number);
    ex.source = QStringLiteral("Microsoft VBScript compilation error");
    ex.executedLine = ce.line;
    ex.executedColumn = ce.column;
    return ex;
}

Value Interpreter::callHostFunction(int id, const std::vector<ExprPtr>& args, Frame& f) {
    // Every argument is evaluated left to right, by value, before the count is checked. An
    // argument's side effects therefore happen even when the call then fails with
    // WrongArgumentCount.
    size_t argc = args.size();
    auto need = [&](size_t lo, size_t hi) {
        if (argc < lo || argc > hi)
            raise(err::WrongArgumentCount);
    };
    std::vector<Value> v;
    v.reserve(argc);
    for (const ExprPtr& a : args)
        v.push_back(eval(a.get(), f));
    // A skipped argument counts as absent: MsgBox "Hi", , "T" keeps buttons at 0 and uses the
    // title T.
    auto given = [&](size_t i) { return i < argc && !v[i].isMissing(); };
    switch (id) {
    case Eval: {
        need(1, 1);
        if (v[0].isObject())
            v[0] = resolveDefault(v[0]); // the text of its default member
        // Only text is compiled; Eval(5) or Eval(Empty) gives its argument back unchanged.
        if (!v[0].isString())
            return v[0];
        ExprPtr e;
        try {
            // The expression is compiled against the calling frame, so it sees the caller's
            // procedure, Me, Execute-declared variables and Option Explicit.
            e = compileExpression(v[0].stringValue(), f);
        } catch (const CompileError& ce) {
            // Eval reports every compile error as a syntax error
            throw compileErrorInExecuted(err::SyntaxError, ce);
        }
        FlagScope executed(m_inExecuted, true);
        return eval(e.get(), f);
    }
    case Execute:
    case ExecuteGlobal: {
        need(1, 1);
        if (!v[0].isString())
            raise(err::TypeMismatch);
        // Execute inside a procedure compiles and runs against that procedure's frame, so its Dim
        // and assignments reach the procedure's variables. ExecuteGlobal, and Execute at the top
        // level where f.proc is null, work on the globals.
        bool local = id == Execute && f.proc;
        Unit* unit = nullptr;
        try {
            unit = compileUnit(parseProgram(v[0].stringValue()), local ? &f : nullptr);
        } catch (const CompileError& ce) {
            // Code cut short ("x =") is a plain syntax error; a missing End keeps its number.
            throw compileErrorInExecuted(
                ce.atEnd && ce.number != compileerr::ExpectedEnd ? err::SyntaxError : ce.number,
                ce);
        }
        for (auto& p : unit->procs)
            p->executed = true;
        for (auto& c : unit->classes)
            for (auto& p : c->procs)
                p->executed = true;
        // runUnit moves m_line and m_column into the executed text. Both exits below restore the
        // caller's position, so later errors point at the Execute statement again.
        int line = m_line, column = m_column;
        checkStack();
        try {
            FlagScope executed(m_inExecuted, true);
            try {
                runUnit(unit, local ? &f : nullptr);
            } catch (ScriptException& ex) {
                placeError(ex, m_line, m_column); // raised by a statement of that code itself
                throw;
            }
        } catch (...) {
            m_line = line;
            m_column = column;
            throw;
        }
        m_line = line;
        m_column = column;
        // A unit that defined procedures or classes stays in m_units, because runUnit pointed
        // globals at its Procedure and ClassDef objects. A unit of plain statements is dropped
        // once it has run.
        if (unit->procs.empty() && unit->classes.empty()) {
            for (auto it = m_units.begin(); it != m_units.end(); ++it) {
                if (it->get() == unit) {
                    m_units.erase(it);
                    break;
                }
            }
        }
        return Value();
    }
    case GetRef: {
        need(1, 1);
        if (!v[0].isString())
            raise(err::TypeMismatch);
        // Only a global procedure qualifies; a class, a variable, a constant or an unknown name
        // gives InvalidProcedureCall.
        Global* g = findGlobal(toString(v[0]).toLower());
        if (!g || g->kind != Global::Proc)
            raise(err::InvalidProcedureCall);
        return Value::fromObject(ObjectRef(new FunctionRef(this, g->proc)));
    }
    case MsgBox: {
        need(1, 5);
        // The arguments are converted before the permission test, so a conversion error is raised
        // ahead of Permission denied.
        QString prompt = toString(v[0]);
        int buttons = given(1) ? toLong(v[1]) : 0;
        QString title = given(2) ? toString(v[2]) : QStringLiteral("VBScript");
        if (!allowUI)
            raise(70); // Permission denied
        int result = 1;
        if (callbacks.msgBox) {
            // Time spent waiting for the user is not counted against the time limit. The clock is
            // resumed on every exit so the pause depth stays balanced, and checkStop then raises
            // any stop asked for while the box was open.
            pauseClock();
            try {
                result = callbacks.msgBox(prompt, buttons, title);
            } catch (...) {
                resumeClock();
                throw;
            }
            resumeClock();
            checkStop();
        }
        return Value::fromIntegral(result);
    }
    case InputBox: {
        need(1, 7);
        QString prompt = toString(v[0]);
        QString title = given(1) ? toString(v[1]) : QStringLiteral("VBScript");
        QString def = given(2) ? toString(v[2]) : QString();
        if (!allowUI)
            raise(70);
        std::optional<QString> text;
        if (callbacks.inputBox) {
            pauseClock();
            try {
                text = callbacks.inputBox(prompt, title, def);
            } catch (...) {
                resumeClock();
                throw;
            }
            resumeClock();
            checkStop();
        }
        // A cancelled box gives Empty, so scripts can tell it from OK on an empty box ("").
        return text ? Value(*text) : Value();
    }
    }
    raise(err::SubNotDefined);
}

} // namespace vbs
