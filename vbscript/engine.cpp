/*
 * Runs VBScript text through an Interpreter kept behind a pimpl, and turns each exception that
 * addCode can raise into the ScriptError that lastError returns. Each addCode clears the stored
 * error first, so a successful call leaves it empty. The UI flag, callbacks and timeout are
 * written straight into the interpreter's fields. interrupt and position pass through to the
 * interpreter.
 */
#include "engine.h"

#include "interpreter.h"

namespace vbs {

struct Engine::Impl {
    Interpreter interp;
    ScriptError last;
};

Engine::Engine() : d(std::make_unique<Impl>()) {}

Engine::~Engine() = default;

bool Engine::addCode(const QString& text) {
    ScriptError& last = d->last;
    // Reset before running, so that a call that returns true leaves lastError empty.
    last = ScriptError();
    Interpreter& in = d->interp;
    try {
        in.addCode(text);
        return true;
    } catch (const CompileError& e) {
        last.number = e.number;
        last.description = errorDescription(e.number);
        last.source = QStringLiteral("Microsoft VBScript compilation error");
        last.line = e.line;
        last.column = e.column;
        // A compile error belongs to the text just given, which addCount numbers.
        last.unit = in.addCount();
        return false;
    } catch (const ScriptException& e) {
        last.number = e.number();
        last.description = e.message();
        last.source =
            e.source.isEmpty() ? QStringLiteral("Microsoft VBScript runtime error") : e.source;
        in.setErr(e);
        // An error that a top-level statement raised itself, not one of its expressions, has
        // no place yet: it is the statement's.
        last.line = e.line > 0 ? e.line : in.currentLine();
        last.column = e.line > 0 ? e.column : in.currentColumn();
        last.unit = e.line > 0 ? e.unit : in.addCount();
        last.executedLine = e.executedLine;
        last.executedColumn = e.executedColumn;
        return false;
    } catch (const AbortException& e) {
        last.number = e.number;
        last.description = e.description;
        last.source = QStringLiteral("Script host");
        last.line = in.currentLine();
        last.column = in.currentColumn();
        // The line and column are where the interpreter stopped, but the unit comes from the
        // exception itself.
        last.unit = e.unit;
        return false;
    } catch (const std::bad_alloc&) {
        last.number = err::OutOfMemory;
        last.description = errorDescription(err::OutOfMemory);
        last.source = QStringLiteral("Microsoft VBScript runtime error");
    } catch (...) {
        last.number = 51; // Internal error: nothing may escape to the host
        last.description = errorDescription(51);
        last.source = QStringLiteral("Microsoft VBScript runtime error");
    }
    // Only the bad_alloc and catch-all cases reach this point. They carry no position, so the
    // error is placed at the statement now running, in the text just added.
    last.line = in.currentLine();
    last.column = in.currentColumn();
    last.unit = in.addCount();
    return false;
}

void Engine::releaseVariables() {
    d->interp.releaseVariables();
}

const ScriptError& Engine::lastError() const {
    return d->last;
}

void Engine::setAllowUI(bool allow) {
    d->interp.allowUI = allow;
}

void Engine::setCallbacks(HostCallbacks callbacks) {
    d->interp.callbacks = {std::move(callbacks.msgBox), std::move(callbacks.inputBox),
                           std::move(callbacks.timeoutReached)};
}

void Engine::setTimeout(int milliseconds) {
    d->interp.timeoutMs = milliseconds;
}

void Engine::interrupt() {
    d->interp.requestInterrupt();
}

// Only line, column and unit are set. The number stays 0, so isEmpty() is true on the result.
ScriptError Engine::position() const {
    const Interpreter& in = d->interp;
    ScriptError where;
    where.line = in.currentLine();
    where.column = in.currentColumn();
    where.unit = in.currentUnit();
    return where;
}

} // namespace vbs
