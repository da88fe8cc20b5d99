// JScript on Qt's ECMAScript engine. The global object is the module: functions and `var`s of
// one AddCode stay for the next. alert, confirm and prompt ask through the host's boxes.

#include "language_engine.h"
#include "regexp_check.h"
#include <QCoreApplication>
#include <QJSEngine>
#include <QJSValue>
#include <QObject>
#include <QStringList>

namespace scripthost {
namespace {

// The functions a script sees besides the language's own.
class BrowserBoxes : public QObject {
    Q_OBJECT
public:
    BrowserBoxes(QJSEngine& engine, const Boxes& boxes) : m_engine(engine), m_boxes(boxes) {}

    Q_INVOKABLE void alert() { alert(QJSValue(QString())); }
    Q_INVOKABLE void alert(const QJSValue& message) {
        if (allowed(QStringLiteral("alert")))
            m_boxes.msgBox(text(message), 0x30, QString());
    }
    Q_INVOKABLE bool confirm() { return confirm(QJSValue(QString())); }
    Q_INVOKABLE bool confirm(const QJSValue& message) {
        if (!allowed(QStringLiteral("confirm")))
            return false;
        return m_boxes.msgBox(text(message), 0x21, QString()) == 1; // OK, Cancel; question
    }
    Q_INVOKABLE QJSValue prompt() { return prompt(QJSValue(QString()), QJSValue(QString())); }
    Q_INVOKABLE QJSValue prompt(const QJSValue& message) {
        return prompt(message, QJSValue(QString()));
    }
    Q_INVOKABLE QJSValue prompt(const QJSValue& message, const QJSValue& defaultText) {
        if (!allowed(QStringLiteral("prompt")))
            return QJSValue();
        const auto answer = m_boxes.inputBox(text(message), QString(), text(defaultText));
        if (!answer)
            return QJSValue(QJSValue::NullValue);
        return QJSValue(*answer);
    }

private:
    static QString text(const QJSValue& value) {
        return value.isUndefined() ? QString() : value.toString();
    }
    bool allowed(const QString& name) {
        if (m_boxes.allowUI && *m_boxes.allowUI && m_boxes.msgBox && m_boxes.inputBox)
            return true;
        m_engine.throwError(QJSValue::GenericError,
                            QStringLiteral("Permission denied: '%1'").arg(name));
        return false;
    }

    QJSEngine& m_engine;
    const Boxes& m_boxes;
};

// What the host's own JScript asks of the program.
class HostChecks : public QObject {
    Q_OBJECT
public:
    Q_INVOKABLE bool regExpRanOut(const QString& source, const QString& flags, const QString& text,
                                  int from, bool all) {
        return scripthost::regExpRanOut(source, flags, text, from, all);
    }
};

// The name the host's own JScript (ActiveXObject) is evaluated under; frames in it are not the
// script's.
const QString hostFile = QStringLiteral("host");

// Each run's code is evaluated under the name "unit:N", N its number from 1: an error names the
// run whose code its line is in (a function of an earlier run may raise it).
QString unitName(int unit) {
    return QStringLiteral("unit:%1").arg(unit);
}
int unitOf(const QString& fileName) {
    const qsizetype at = fileName.lastIndexOf(QLatin1String("unit:"));
    return at < 0 ? 0 : fileName.mid(at + 5).toInt();
}

// "g:2:-1:unit:1" or ":2:7:unit:3" (function:line:column:file) -> line, column and unit of the
// first frame in the script's own code.
void positionFromTrace(QStringList trace, int& line, int& column, int& unit) {
    while (trace.size() > 1 && trace.first().endsWith(QLatin1Char(':') + hostFile))
        trace.removeFirst();
    if (trace.isEmpty())
        return;
    const QStringList parts = trace.first().split(QLatin1Char(':'));
    if (parts.size() < 3)
        return;
    if (line <= 0) {
        line = std::max(0, parts[1].toInt());
        unit = unitOf(parts.mid(3).join(QLatin1Char(':')));
    }
    column = std::max(0, parts[2].toInt());
}

// Counts the events delivered on this thread.
class EventCounter : public QObject {
public:
    int events = 0;

protected:
    bool eventFilter(QObject*, QEvent*) override {
        ++events;
        return false;
    }
};

class JScriptEngine : public LanguageEngine {
public:
    explicit JScriptEngine(const Boxes& boxes) : m_boxes(m_engine, boxes) {
        // The object is a member here; the engine must never collect it.
        QJSEngine::setObjectOwnership(&m_boxes, QJSEngine::CppOwnership);
        QJSValue global = m_engine.globalObject();
        const QJSValue functions = m_engine.newQObject(&m_boxes);
        for (const char* name : {"alert", "confirm", "prompt"})
            global.setProperty(QLatin1String(name), functions.property(QLatin1String(name)));
        m_engine.evaluate(activeXScript(), hostFile);
        QJSEngine::setObjectOwnership(&m_checks, QJSEngine::CppOwnership);
        const QJSValue checks = m_engine.newQObject(&m_checks);
        m_engine.evaluate(regExpGuardScript(), hostFile)
            .call({checks.property(QStringLiteral("regExpRanOut"))});
    }
    ScriptHostError run(const QString& code) override {
        m_engine.setInterrupted(false);
        QStringList trace;
        const QJSValue result = m_engine.evaluate(code, unitName(++m_units), 1, &trace);
        if (!m_engine.isInterrupted())
            runJobs();
        const bool interrupted = m_engine.isInterrupted();
        m_engine.setInterrupted(false);
        ScriptHostError error;
        // A thrown value leaves a trace; an Error object as the last value does not.
        if (trace.isEmpty() && !interrupted)
            return error;
        error.Source = QStringLiteral("JScript runtime error");
        if (interrupted) {
            // Qt's engine tells no place for an interrupted script.
            error.Text = QStringLiteral("Script interrupted");
            return error;
        }
        if (result.isError()) {
            error.Text = result.toString();
            // Errors of the COM objects carry their number as JScript numbers them.
            const QJSValue number = result.property(QStringLiteral("number"));
            if (number.isNumber())
                error.Number = number.toInt() & 0xFFFF;
            const QString fileName = result.property(QStringLiteral("fileName")).toString();
            if (!fileName.endsWith(hostFile)) {
                error.Line = std::max(0, result.property(QStringLiteral("lineNumber")).toInt());
                error.Unit = unitOf(fileName);
            }
            // A stack overflow is raised on entry to a function, before any of its lines ran,
            // and that frame says line 1; the call that overflowed is in the frame below.
            if (error.Text.contains(QLatin1String("Maximum call stack size exceeded")) &&
                trace.size() > 1) {
                trace.removeFirst();
                error.Line = 0;
                error.Unit = 0;
            }
            if (result.property(QStringLiteral("name")).toString() == QLatin1String("SyntaxError"))
                error.Source = QStringLiteral("JScript compilation error");
        } else {
            error.Text =
                QStringLiteral("Exception thrown and not caught: %1").arg(result.toString());
        }
        positionFromTrace(trace, error.Line, error.Column, error.Unit);
        return error;
    }

    void stop() override { m_engine.setInterrupted(true); }

private:
    // Promise reactions come as events posted to this thread. They belong to the run that queued
    // them, under its time limit and stops, so they run here until none is left; a stopped run
    // drops the rest.
    void runJobs() {
        EventCounter counter;
        QCoreApplication::instance()->installEventFilter(&counter);
        do {
            counter.events = 0;
            QCoreApplication::sendPostedEvents();
        } while (counter.events > 0 && !m_engine.isInterrupted());
        QCoreApplication::instance()->removeEventFilter(&counter);
        if (m_engine.isInterrupted())
            QCoreApplication::removePostedEvents(nullptr);
    }

    QJSEngine m_engine;
    int m_units = 0; // runs so far
    BrowserBoxes m_boxes;
    HostChecks m_checks;
};

} // namespace

std::unique_ptr<LanguageEngine> makeJScriptEngine(const Boxes& boxes) {
    return std::make_unique<JScriptEngine>(boxes);
}

} // namespace scripthost

#include "jscript_engine.moc"
