#include "scriptcontrol.h"

#include "scriptcontrol_engine.h"
#include "scriptcontrol_guard.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <map>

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
} // namespace

// What a worker thread does for one Run; shared, because an abandoned thread may finish it
// long after the Run has gone.
struct Job {
    ScriptHostError result;
    std::atomic<bool> done{false};
    QEventLoop* loop = nullptr; // the caller's thread only
};

// One AddCode or shutdown while its work runs on the worker thread; lives on the caller's thread.
class ScriptControl::Run {
public:
    Run(ScriptControl& host, std::function<void()> stop)
        : m_host(host), m_stopEngine(std::move(stop)), m_deadline(host.m_timeout) {}

    ScriptHostError exec(std::function<ScriptHostError()> work);
    // Shows one of the script's boxes unless the script is being stopped (then `stopped` is the
    // answer). Its time does not count as running time.
    template <typename R, typename F> R box(R stopped, F&& show) {
        if (m_abandoned || !mayShowBox())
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
    bool abandoned() const { return m_abandoned; }

private:
    enum class Stop { None, ByUser, ByLimit, OutOfMemory, Quit };
    qint64 scriptMs() const { return m_wall.elapsed() - m_boxMs; }
    bool done() const { return m_job && m_job->done; }
    void armWatchdog();
    void onWatchdog();
    void onMemoryCheck();
    bool mayShowBox();
    bool askKeepWaiting(qint64 elapsedMs);
    void requestStop(Stop why);
    ScriptHostError outcome() const;

    ScriptControl& m_host;
    std::function<void()> m_stopEngine;
    std::shared_ptr<Job> m_job;
    QElapsedTimer m_wall;
    QElapsedTimer m_sinceAnswer; // boxes included, since the start or the last "keep waiting"
    QTimer m_watchdog;
    QTimer m_memoryCheck;
    QTimer m_grace;
    QEventLoop m_loop;
    qint64 m_boxMs = 0;
    qint64 m_deadline;
    qint64 m_baseline = 0;
    qint64 m_stoppedAtMs = 0;
    int m_boxDepth = 0;
    bool m_asking = false;
    bool m_abandoned = false;
    Stop m_stop = Stop::None;
};

struct ScriptControl::Worker {
    explicit Worker(ScriptControl* owner, bool allow);
    ~Worker();

    QThread thread;
    QObject* context = nullptr; // lives on the worker thread
    QObject caller;             // lives on the thread that made the host
    std::map<Lang, std::unique_ptr<scripthost::LanguageEngine>> engines;
    std::atomic<bool> allowUI{false};
    std::atomic<bool> freeze{false};
    scripthost::Boxes boxes;
    // The caller's thread only. Both are cleared when the worker is abandoned, so a thread that
    // wakes up later reaches nobody.
    ScriptControl* host = nullptr;
    Run* current = nullptr;

    // Runs f on the caller's thread and waits for it; the caller's thread is then waiting in
    // the event loop of Run::exec, so this cannot block for good.
    template <typename F> void onCaller(F&& f) {
        QMetaObject::invokeMethod(&caller, std::forward<F>(f), Qt::BlockingQueuedConnection);
    }
    template <typename F> void onWorker(F&& f) {
        QMetaObject::invokeMethod(context, std::forward<F>(f), Qt::BlockingQueuedConnection);
    }
};

ScriptControl::Worker::Worker(ScriptControl* owner, bool allow) : allowUI(allow), host(owner) {
    thread.setObjectName(QStringLiteral("script host"));
    context = new QObject;
    context->moveToThread(&thread);
    QObject::connect(&thread, &QThread::finished, context, &QObject::deleteLater);
    thread.start();
    QMetaObject::invokeMethod(context, [this] { scripthost::registerScriptThread(&freeze); });

    boxes.allowUI = &allowUI;
    boxes.msgBox = [this](const QString& prompt, int style, const QString& title) {
        int answer = 2;
        onCaller([&] {
            if (!host || !current || !host->m_ui.msgBox)
                return;
            answer = current->box(2, [&] { return host->m_ui.msgBox(prompt, style, title); });
        });
        return answer;
    };
    boxes.inputBox = [this](const QString& prompt, const QString& title,
                            const QString& defaultText) {
        std::optional<QString> answer;
        onCaller([&] {
            if (!host || !current || !host->m_ui.inputBox)
                return;
            answer = current->box(std::optional<QString>(),
                                  [&] { return host->m_ui.inputBox(prompt, title, defaultText); });
        });
        return answer;
    };
}

ScriptControl::Worker::~Worker() {
    // The engines were made on the worker thread and end there.
    onWorker([this] { engines.clear(); });
    thread.quit();
    thread.wait();
}

ScriptControl::ScriptControl()
    : m_worker(std::make_unique<Worker>(this, false)),
      m_memoryLimit(scripthost::defaultMemoryLimit()) {}

ScriptControl::~ScriptControl() {
    shutdown();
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
    m_worker->allowUI = allow;
}

bool ScriptControl::AddCode(const QString& code) {
    m_error = {};
    if (m_running) {
        m_error.Text = QStringLiteral("The script host is already running a script");
        m_error.Description = m_error.Text;
        m_error.Source = QStringLiteral("Script host");
        return false;
    }
    Worker& w = *m_worker;
    const Lang lang = *languageOf(m_language);
    scripthost::LanguageEngine* engine = nullptr;
    w.onWorker([&] {
        auto& slot = w.engines[lang];
        if (!slot) {
            slot = lang == Lang::VBScript ? scripthost::makeVBScriptEngine(w.boxes)
                                          : scripthost::makeJScriptEngine(w.boxes);
        }
        engine = slot.get();
    });

    m_running = true;
    Run run(*this, [engine] { engine->stop(); });
    w.current = &run;
    m_error = run.exec([engine, code] { return engine->run(code); });
    w.current = nullptr;
    if (run.abandoned())
        abandonWorker();
    m_running = false;
    return m_error.isEmpty();
}

void ScriptControl::shutdown() {
    if (m_running)
        return;
    Worker& w = *m_worker;
    if (w.engines.empty())
        return;
    m_error = {};
    m_running = true;
    // The map does not change while the teardown runs, so stopping may walk it meanwhile.
    auto stopAll = [&w] {
        for (auto& entry : w.engines)
            entry.second->stop();
    };
    Run run(*this, stopAll);
    w.current = &run;
    m_error = run.exec([&w] {
        for (auto& entry : w.engines)
            entry.second->teardown();
        return ScriptHostError();
    });
    w.current = nullptr;
    if (run.abandoned())
        abandonWorker();
    else
        w.onWorker([&w] { w.engines.clear(); });
    m_running = false;
}

void ScriptControl::abandonWorker() {
    // Left running on purpose: a thread cannot be ended from outside, and waiting for it is
    // what must not happen. It sleeps at its next request for memory and never reaches us.
    Worker* old = m_worker.release();
    old->host = nullptr;
    old->current = nullptr;
    old->freeze = true;
    scripthost::lowerPriority(old->thread);
    m_worker = std::make_unique<Worker>(this, m_allowUI);
}

ScriptHostError ScriptControl::Run::exec(std::function<ScriptHostError()> work) {
    Worker& w = *m_host.m_worker;
    m_job = std::make_shared<Job>();
    m_job->loop = &m_loop;
    m_watchdog.setSingleShot(true);
    QObject::connect(&m_watchdog, &QTimer::timeout, [this] { onWatchdog(); });
    m_grace.setSingleShot(true);
    QObject::connect(&m_grace, &QTimer::timeout, [this] {
        if (done())
            return;
        if (m_boxDepth > 0) {
            m_grace.start(ScriptControl::StopGraceMs);
            return;
        }
        m_abandoned = true;
        m_loop.quit();
    });
    QObject::connect(&m_memoryCheck, &QTimer::timeout, [this] { onMemoryCheck(); });
    m_baseline = scripthost::residentBytes();
    if (m_host.m_memoryLimit > 0)
        m_memoryCheck.start(50);
    m_wall.start();
    m_sinceAnswer.start();
    armWatchdog();
    QObject* caller = &w.caller;
    QMetaObject::invokeMethod(
        w.context,
        [job = m_job, work = std::move(work), caller] {
            job->result = work();
            job->done = true;
            QMetaObject::invokeMethod(
                caller,
                [job] {
                    if (job->loop)
                        job->loop->quit();
                },
                Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
    // Keys and clicks wait until the script has ended; painting, timers and the script's own
    // boxes go on.
    m_loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (!done() && !m_abandoned) {
        // The application is quitting: stop the script without asking anyone, and leave it
        // behind if it does not listen.
        requestStop(Stop::Quit);
        QElapsedTimer waited;
        waited.start();
        while (!done() && waited.elapsed() < ScriptControl::StopGraceMs) {
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 10);
            QThread::msleep(1);
        }
        m_abandoned = !done();
    }
    m_job->loop = nullptr;
    m_watchdog.stop();
    m_memoryCheck.stop();
    m_grace.stop();
    return outcome();
}

ScriptHostError ScriptControl::Run::outcome() const {
    ScriptHostError result;
    if (!m_abandoned)
        result = m_job->result;
    if (m_stop != Stop::None && (m_abandoned || !result.Text.isEmpty())) {
        // The place is the statement that was running when the script stopped; a script that
        // never stopped has none.
        result.Source = QStringLiteral("Script host");
        switch (m_stop) {
        case Stop::OutOfMemory:
            result.Number = scripthost::OutOfMemory;
            result.Text = QStringLiteral("Out of memory: the script used more than %1 MB")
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
    }
    if (m_abandoned)
        result.Text += QStringLiteral(
            ". It did not end when told to, so it was left behind and the host started afresh: "
            "what earlier runs defined is gone");
    if (!result.Text.isEmpty())
        result.Description = scripthost::describe(result.Text, result.Line, result.ExecutedLine);
    return result;
}

void ScriptControl::Run::requestStop(Stop why) {
    if (m_stop != Stop::None)
        return;
    m_stop = why;
    m_watchdog.stop();
    m_stopEngine();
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
        m_stoppedAtMs = elapsedMs;
        requestStop(Stop::ByUser);
        return false;
    }
    m_deadline = scriptMs() + m_host.m_timeout;
    m_sinceAnswer.restart();
    armWatchdog();
    return true;
}

void ScriptControl::Run::onMemoryCheck() {
    // A script waiting for its box allocates nothing.
    if (done() || m_boxDepth > 0 || m_stop != Stop::None)
        return;
    if (scripthost::residentBytes() - m_baseline > m_host.m_memoryLimit)
        requestStop(Stop::OutOfMemory);
}
