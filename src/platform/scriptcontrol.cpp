#include "scriptcontrol.h"

#include "scriptcontrol_engine.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <map>

namespace scripthost {
QString describe(const QString& text, int line) {
    if (line <= 0)
        return text;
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

// The state of one AddCode while its script runs; lives on the caller's thread.
class ScriptControl::Run {
public:
    Run(ScriptControl& host, scripthost::LanguageEngine& engine)
        : m_host(host), m_engine(engine), m_deadline(host.m_timeout) {}

    ScriptHostError exec(const QString& code);
    // Shows one of the script's boxes; its time does not count as running time.
    template <typename F> auto inBox(F&& show) {
        ++m_boxDepth;
        QElapsedTimer box;
        box.start();
        auto answer = show();
        m_boxMs += box.elapsed();
        --m_boxDepth;
        armWatchdog();
        return answer;
    }
    // Set when the caller's event loop ended before the script: boxes then answer at once.
    bool abandoned() const { return m_abandoned; }

private:
    qint64 scriptMs() const { return m_wall.elapsed() - m_boxMs; }
    void armWatchdog();
    void onWatchdog();

    enum class Stop { None, ByUser, ByLimit };
    ScriptControl& m_host;
    scripthost::LanguageEngine& m_engine;
    QElapsedTimer m_wall;
    QTimer m_watchdog;
    QEventLoop m_loop;
    qint64 m_boxMs = 0;
    qint64 m_deadline;
    int m_boxDepth = 0;
    bool m_asking = false;
    bool m_abandoned = false;
    Stop m_stop = Stop::None;
    std::atomic<bool> m_done{false};
};

struct ScriptControl::Worker {
    QThread thread;
    QObject* context = nullptr; // lives on the worker thread
    QObject caller;             // lives on the thread that made the host
    std::map<Lang, std::unique_ptr<scripthost::LanguageEngine>> engines;
    std::atomic<bool> allowUI{false};
    scripthost::Boxes boxes;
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

ScriptControl::ScriptControl() : m_worker(std::make_unique<Worker>()) {
    Worker& w = *m_worker;
    w.thread.setObjectName(QStringLiteral("script host"));
    w.context = new QObject;
    w.context->moveToThread(&w.thread);
    QObject::connect(&w.thread, &QThread::finished, w.context, &QObject::deleteLater);
    w.thread.start();

    w.boxes.allowUI = &w.allowUI;
    w.boxes.msgBox = [this](const QString& prompt, int style, const QString& title) {
        int answer = 2;
        m_worker->onCaller([&] {
            Run* run = m_worker->current;
            if (!m_ui.msgBox || !run || run->abandoned())
                return;
            answer = run->inBox([&] { return m_ui.msgBox(prompt, style, title); });
        });
        return answer;
    };
    w.boxes.inputBox = [this](const QString& prompt, const QString& title,
                              const QString& defaultText) {
        std::optional<QString> answer;
        m_worker->onCaller([&] {
            Run* run = m_worker->current;
            if (!m_ui.inputBox || !run || run->abandoned())
                return;
            answer = run->inBox([&] { return m_ui.inputBox(prompt, title, defaultText); });
        });
        return answer;
    };
}

ScriptControl::~ScriptControl() {
    Worker& w = *m_worker;
    // The engines were made on the worker thread and end there.
    w.onWorker([&] { w.engines.clear(); });
    w.thread.quit();
    w.thread.wait();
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
    Run run(*this, *engine);
    w.current = &run;
    m_error = run.exec(code);
    w.current = nullptr;
    m_running = false;
    return m_error.isEmpty();
}

ScriptHostError ScriptControl::Run::exec(const QString& code) {
    ScriptHostError result;
    Worker& w = *m_host.m_worker;
    m_watchdog.setSingleShot(true);
    QObject::connect(&m_watchdog, &QTimer::timeout, [this] { onWatchdog(); });
    m_wall.start();
    armWatchdog();
    QMetaObject::invokeMethod(
        w.context,
        [&, this] {
            result = m_engine.run(code);
            m_done = true;
            QMetaObject::invokeMethod(
                &w.caller, [this] { m_loop.quit(); }, Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
    // Keys and clicks wait until the script has ended; painting, timers and the script's own
    // boxes go on.
    m_loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (!m_done) {
        // The application is quitting: end the script without asking anyone.
        m_abandoned = true;
        m_engine.stop();
        while (!m_done) {
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 10);
            QThread::msleep(1);
        }
    }
    // Once the worker is idle its last queued quit has been posted; it must not reach a loop
    // that no longer exists.
    w.onWorker([] {});
    QCoreApplication::removePostedEvents(&w.caller);
    m_watchdog.stop();

    if (m_stop != Stop::None && !result.Text.isEmpty()) {
        result.Number =
            m_stop == Stop::ByUser ? scripthost::StoppedByUser : scripthost::TimeLimitReached;
        result.Source = QStringLiteral("Script host");
        result.Text =
            m_stop == Stop::ByUser
                ? QStringLiteral("Script stopped by the user after running for %1 seconds")
                      .arg(seconds(scriptMs()))
                : QStringLiteral("Script stopped: it ran longer than the limit of %1 seconds")
                      .arg(seconds(m_host.m_timeout));
    }
    if (!result.Text.isEmpty())
        result.Description = scripthost::describe(result.Text, result.Line);
    return result;
}

void ScriptControl::Run::armWatchdog() {
    if (m_host.m_timeout <= 0 || m_done || m_boxDepth > 0 || m_asking || m_stop != Stop::None)
        return;
    m_watchdog.start(int(std::max<qint64>(0, m_deadline - scriptMs())));
}

void ScriptControl::Run::onWatchdog() {
    if (m_done || m_boxDepth > 0 || m_asking || m_stop != Stop::None)
        return;
    const qint64 ms = scriptMs();
    if (ms < m_deadline) {
        armWatchdog();
        return;
    }
    if (!m_host.m_ui.keepWaiting) {
        m_stop = Stop::ByLimit;
        m_engine.stop();
        return;
    }
    // The script goes on running while the user decides.
    m_asking = true;
    const bool keep = m_host.m_ui.keepWaiting(int(ms));
    m_asking = false;
    if (m_done)
        return;
    if (keep) {
        m_deadline = scriptMs() + m_host.m_timeout;
        armWatchdog();
    } else {
        m_stop = Stop::ByUser;
        m_engine.stop();
    }
}
