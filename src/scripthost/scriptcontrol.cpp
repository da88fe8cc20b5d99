#include "scriptcontrol.h"

#include "engine_process.h"
#include "memory.h"
#include "protocol.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QTimer>

namespace scripthost {
QString describe(const QString& text, int line, int executedLine) {
    if (line <= 0)
        return text;
    if (executedLine > 0)
        return QStringLiteral("%1 (line %2 of the executed code, line %3)")
            .arg(text)
            .arg(executedLine)
            .arg(line);
    return QStringLiteral("%1 (line %2)").arg(text).arg(line);
}
} // namespace scripthost

namespace {
enum class Lang { VBScript, JScript };

std::optional<Lang> languageOf(const QString& name) {
    if (name.compare(QLatin1String("VBScript"), Qt::CaseInsensitive) == 0)
        return Lang::VBScript;
    if (name.compare(QLatin1String("JScript"), Qt::CaseInsensitive) == 0 ||
        name.compare(QLatin1String("Javascript"), Qt::CaseInsensitive) == 0)
        return Lang::JScript;
    return std::nullopt;
}

QString seconds(qint64 ms) {
    return QString::number(double(ms) / 1000.0, 'f', 1);
}

using scripthost::protocol::Kind;
using scripthost::protocol::Message;

// How long a stop at once waits for the engine to tell where the script is.
constexpr int WhereWaitMs = 200;

// Added to the error of a run whose engine process has gone.
const QString moduleLost = QStringLiteral("; what earlier runs defined is gone");
} // namespace

// One AddCode or shutdown while its process works: sends the request, shows the boxes it asks
// for, keeps the time limit and the memory cap, and stops it when told to.
class ScriptControl::Run {
public:
    Run(ScriptControl& host, scripthost::EngineProcess& engine)
        : m_host(host), m_engine(engine), m_deadline(host.m_timeout) {}

    ScriptHostError exec(const Message& request);
    void stopNow() { requestStop(Stop::Now); }
    bool engineEnded() const { return m_ended.has_value(); }

private:
    enum class Stop { None, ByUser, ByLimit, OutOfMemory, Now, Quit };
    qint64 scriptMs() const { return m_wall.elapsed() - m_boxMs; }
    bool done() const { return m_result || m_ended; }
    void onMessage(const Message& m);
    void onEnded(const QString& why);
    // Shows one of the script's boxes unless the script is being stopped (then `stopped` is the
    // answer). Its time does not count as running time.
    template <typename R, typename F> R box(R stopped, F&& show) {
        if (!mayShowBox())
            return stopped;
        ++m_boxDepth;
        QElapsedTimer box;
        box.start();
        R answer = show();
        m_boxMs += box.elapsed();
        --m_boxDepth;
        armWatchdog();
        return answer;
    }
    void armWatchdog();
    void onWatchdog();
    void onMemoryCheck();
    bool mayShowBox();
    bool askKeepWaiting(qint64 elapsedMs);
    void requestStop(Stop why);
    ScriptHostError outcome() const;

    ScriptControl& m_host;
    scripthost::EngineProcess& m_engine;
    QObject m_context; // its connections end with the run
    QElapsedTimer m_wall;
    QElapsedTimer m_sinceAnswer; // boxes included, since the start or the last "keep waiting"
    QTimer m_watchdog;
    QTimer m_memoryCheck;
    QTimer m_grace;
    QEventLoop m_loop;
    std::optional<ScriptHostError> m_result;   // the engine's report of the run
    std::optional<QString> m_ended;            // why the engine process ended
    std::optional<ScriptHostError> m_position; // where the engine last said the script was
    QTimer m_whereWait; // a stop at once waits this long for the place before ending the process
    qint64 m_boxMs = 0;
    qint64 m_deadline;
    qint64 m_stoppedAtMs = 0;
    int m_boxDepth = 0;
    bool m_asking = false;
    bool m_unanswered = false; // a stop the engine did not follow in time
    Stop m_stop = Stop::None;
};

ScriptControl::ScriptControl()
    : m_program(defaultEngineProgram()), m_memoryLimit(scripthost::defaultMemoryLimit()) {}

ScriptControl::~ScriptControl() {
    shutdown();
    m_engine.reset();
}

QString ScriptControl::defaultEngineProgram() {
    const QString beside = QCoreApplication::applicationDirPath() + QStringLiteral("/script-host");
    if (QFileInfo(beside).isExecutable())
        return beside;
#ifdef SCRIPT_HOST_BUILT
    return QStringLiteral(SCRIPT_HOST_BUILT);
#else
    return beside;
#endif
}

void ScriptControl::setEngineCommand(const QString& program, const QStringList& arguments) {
    m_program = program;
    m_arguments = arguments;
}

qint64 ScriptControl::enginePid() const {
    return m_engine && m_engine->running() ? m_engine->pid() : 0;
}

bool ScriptControl::setLanguage(const QString& language) {
    const auto lang = languageOf(language);
    if (!lang)
        return false;
    m_language = *lang == Lang::VBScript ? QStringLiteral("VBScript") : QStringLiteral("JScript");
    return true;
}

QString ScriptControl::Language() const {
    return m_language;
}

void ScriptControl::setAllowUI(bool allow) {
    m_allowUI = allow;
}

bool ScriptControl::AddCode(const QString& code) {
    m_error = {};
    if (m_running) {
        m_error.Text = QStringLiteral("The script host is already running a script");
        m_error.Description = m_error.Text;
        m_error.Source = QStringLiteral("Script host");
        return false;
    }
    Message request;
    request.kind = Kind::Run;
    request.language = *languageOf(m_language) == Lang::JScript
                           ? scripthost::protocol::Language::JScript
                           : scripthost::protocol::Language::VBScript;
    request.allowUI = m_allowUI;
    request.code = code;
    m_error = exec(request);
    return m_error.isEmpty();
}

void ScriptControl::shutdown() {
    // Without a process nothing was given, or what was is gone already.
    if (m_running || !m_engine || !m_engine->running())
        return;
    m_error = {};
    Message request;
    request.kind = Kind::Teardown;
    request.allowUI = m_allowUI;
    m_error = exec(request);
    m_engine.reset();
}

void ScriptControl::stopNow() {
    if (m_run)
        m_run->stopNow();
}

ScriptHostError ScriptControl::exec(const Message& request) {
    m_running = true;
    // Ended between runs (from outside): the run goes to a fresh one.
    if (m_engine && !m_engine->running())
        m_engine.reset();
    if (!m_engine) {
        QStringList arguments = m_arguments;
        if (m_memoryLimit > 0)
            arguments << QStringLiteral("--memory-limit") << QString::number(m_memoryLimit);
        m_engine = std::make_unique<scripthost::EngineProcess>(m_program, arguments);
        m_engineBaseline = 0;
        QString why;
        if (!m_engine->start(why)) {
            m_engine.reset();
            m_running = false;
            ScriptHostError error;
            error.Number = scripthost::EngineStopped;
            error.Source = QStringLiteral("Script host");
            error.Text = QStringLiteral("The script engine stopped: %1").arg(why);
            error.Description = error.Text;
            return error;
        }
    }
    Run run(*this, *m_engine);
    m_run = &run;
    ScriptHostError result = run.exec(request);
    m_run = nullptr;
    // The next run starts a fresh process.
    if (run.engineEnded())
        m_engine.reset();
    m_running = false;
    return result;
}

ScriptHostError ScriptControl::Run::exec(const Message& request) {
    QObject::connect(&m_engine, &scripthost::EngineProcess::message, &m_context,
                     [this](const Message& m) { onMessage(m); });
    QObject::connect(&m_engine, &scripthost::EngineProcess::ended, &m_context,
                     [this](const QString& why) { onEnded(why); });
    m_watchdog.setSingleShot(true);
    QObject::connect(&m_watchdog, &QTimer::timeout, [this] { onWatchdog(); });
    m_whereWait.setSingleShot(true);
    QObject::connect(&m_whereWait, &QTimer::timeout,
                     [this] { m_engine.kill(QStringLiteral("it was stopped")); });
    m_grace.setSingleShot(true);
    QObject::connect(&m_grace, &QTimer::timeout, [this] {
        if (done())
            return;
        if (m_boxDepth > 0) {
            m_grace.start(ScriptControl::StopGraceMs);
            return;
        }
        m_unanswered = true;
        m_engine.kill(QStringLiteral("it did not stop the script when told to"));
    });
    QObject::connect(&m_memoryCheck, &QTimer::timeout, [this] { onMemoryCheck(); });
    if (m_host.m_memoryLimit > 0)
        m_memoryCheck.start(50);
    m_wall.start();
    m_sinceAnswer.start();
    armWatchdog();
    m_engine.send(request);
    // Painting, input, timers and the script's own boxes go on while the engine works.
    if (!done())
        m_loop.exec();
    if (!done()) {
        // The application is quitting: the process ends with the script.
        requestStop(Stop::Quit);
        m_ended = QString();
    }
    m_watchdog.stop();
    m_memoryCheck.stop();
    m_grace.stop();
    m_whereWait.stop();
    return outcome();
}

void ScriptControl::Run::onMessage(const Message& m) {
    if (done())
        return;
    Message reply;
    switch (m.kind) {
    case Kind::Ready:
        m_host.m_engineBaseline = scripthost::residentBytes(m_engine.pid());
        return;
    case Kind::MsgBox:
        reply.kind = Kind::Answer;
        reply.button = 2;
        if (m_host.m_ui.msgBox)
            reply.button = box(2, [&] { return m_host.m_ui.msgBox(m.prompt, m.style, m.title); });
        m_engine.send(reply);
        return;
    case Kind::InputBox:
        reply.kind = Kind::Input;
        if (m_host.m_ui.inputBox)
            reply.input = box(std::optional<QString>(), [&] {
                return m_host.m_ui.inputBox(m.prompt, m.title, m.defaultText);
            });
        m_engine.send(reply);
        return;
    case Kind::Done:
        m_result = m.error;
        m_loop.quit();
        return;
    case Kind::Position:
        // An answer without a place keeps one told before.
        if (m.error.Line > 0 || !m_position)
            m_position = m.error;
        // A stop at once waited for this only.
        if (m_whereWait.isActive()) {
            m_whereWait.stop();
            m_engine.kill(QStringLiteral("it was stopped"));
        }
        return;
    default:
        return;
    }
}

void ScriptControl::Run::onEnded(const QString& why) {
    if (m_ended)
        return;
    m_ended = why;
    m_loop.quit();
}

ScriptHostError ScriptControl::Run::outcome() const {
    ScriptHostError result;
    if (m_result)
        result = *m_result;
    const bool gone = !m_result;
    const bool soft = m_stop == Stop::ByUser || m_stop == Stop::ByLimit;
    const bool stopped = m_stop != Stop::None && (gone || !result.Text.isEmpty());
    if (stopped || gone) {
        result.Source = QStringLiteral("Script host");
        // A stopped script's place is the statement that was running, as the engine reported
        // it; for an engine that is gone, the place it told when asked, if it did.
        if (gone) {
            const ScriptHostError at = m_position.value_or(ScriptHostError());
            result.Line = at.Line;
            result.Column = at.Column;
            result.Unit = at.Unit;
            result.ExecutedLine = 0;
            result.ExecutedColumn = 0;
        }
    }
    if (stopped) {
        switch (m_stop) {
        case Stop::OutOfMemory:
            result.Number = scripthost::OutOfMemory;
            result.Text =
                QStringLiteral("The script engine stopped: the script used more than %1 MB of "
                               "memory")
                    .arg(m_host.m_memoryLimit >> 20);
            break;
        case Stop::ByLimit:
            result.Number = scripthost::TimeLimitReached;
            result.Text =
                QStringLiteral("Script stopped: it ran longer than the limit of %1 seconds")
                    .arg(seconds(m_host.m_timeout));
            break;
        default:
            result.Number = scripthost::StoppedByUser;
            result.Text = QStringLiteral("Script stopped by the user after running for %1 seconds")
                              .arg(seconds(m_stoppedAtMs));
            break;
        }
        if (soft && m_unanswered)
            result.Text = QStringLiteral("The script engine stopped: it did not answer when told "
                                         "to stop the script (%1)")
                              .arg(result.Text) +
                          moduleLost;
        else if (gone)
            result.Text += moduleLost;
    } else if (gone) {
        result.Number = scripthost::EngineStopped;
        result.Text = QStringLiteral("The script engine stopped: %1").arg(*m_ended) + moduleLost;
    }
    if (!result.Text.isEmpty())
        result.Description = scripthost::describe(result.Text, result.Line, result.ExecutedLine);
    return result;
}

void ScriptControl::Run::requestStop(Stop why) {
    const auto atOnce = [](Stop s) {
        return s == Stop::Now || s == Stop::Quit || s == Stop::OutOfMemory;
    };
    // Quitting or memory running out while a stop at once waits for the place: no more waiting.
    if (m_whereWait.isActive() && why != Stop::Now) {
        if (why == Stop::Quit || why == Stop::OutOfMemory) {
            m_whereWait.stop();
            m_engine.kill(QStringLiteral("it was stopped"));
        }
        return;
    }
    // A stop asked for already goes further only to ending the process at once.
    if (m_stop != Stop::None && (!atOnce(why) || atOnce(m_stop)))
        return;
    if (m_stop == Stop::None)
        m_stoppedAtMs = scriptMs();
    m_stop = why;
    m_watchdog.stop();
    // A person's stop first asks where the script is, for the report, and ends the process on
    // the answer or after a moment; memory running out and quitting do not wait.
    if (why == Stop::Now && !m_position && !m_ended) {
        Message where;
        where.kind = Kind::Where;
        m_engine.send(where);
        m_whereWait.start(WhereWaitMs);
        return;
    }
    if (atOnce(why)) {
        m_whereWait.stop();
        m_engine.kill(QStringLiteral("it was stopped"));
        return;
    }
    // Told to stop, the engine ends the script with an error and keeps its module.
    Message stop;
    stop.kind = Kind::Stop;
    m_engine.send(stop);
    m_grace.start(ScriptControl::StopGraceMs);
}

void ScriptControl::Run::armWatchdog() {
    if (m_host.m_timeout <= 0 || done() || m_boxDepth > 0 || m_asking || m_stop != Stop::None)
        return;
    m_watchdog.start(int(std::max<qint64>(0, m_deadline - scriptMs())));
}

void ScriptControl::Run::onWatchdog() {
    if (done() || m_boxDepth > 0 || m_asking || m_stop != Stop::None)
        return;
    const qint64 ms = scriptMs();
    if (ms < m_deadline) {
        armWatchdog();
        return;
    }
    // The script goes on running while the user decides.
    askKeepWaiting(ms);
}

bool ScriptControl::Run::mayShowBox() {
    if (m_stop != Stop::None)
        return false;
    // Box after box: the user's reading does not count while a box is open, but the question
    // comes before the next box once boxes and running together pass the limit.
    if (m_host.m_timeout > 0 && m_sinceAnswer.elapsed() >= m_host.m_timeout)
        return askKeepWaiting(m_wall.elapsed());
    return true;
}

bool ScriptControl::Run::askKeepWaiting(qint64 elapsedMs) {
    if (!m_host.m_ui.keepWaiting) {
        requestStop(Stop::ByLimit);
        return false;
    }
    m_asking = true;
    const bool keep = m_host.m_ui.keepWaiting(int(elapsedMs));
    m_asking = false;
    if (done() || m_stop != Stop::None)
        return false;
    if (!keep) {
        requestStop(Stop::ByUser);
        m_stoppedAtMs = elapsedMs;
        return false;
    }
    m_deadline = scriptMs() + m_host.m_timeout;
    m_sinceAnswer.restart();
    armWatchdog();
    return true;
}

void ScriptControl::Run::onMemoryCheck() {
    // A script waiting for its box allocates nothing.
    if (done() || m_boxDepth > 0 || m_stop == Stop::OutOfMemory)
        return;
    const qint64 used = scripthost::residentBytes(m_engine.pid()) - m_host.m_engineBaseline;
    if (used > m_host.m_memoryLimit)
        requestStop(Stop::OutOfMemory);
}
