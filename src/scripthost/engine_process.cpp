/*
 * The editor's side of one engine process. It starts a QProcess in "/" with a trimmed environment,
 * cuts length-prefixed frames from its standard output, checks each decoded message against the
 * turns the editor has granted, and queues it. A queued call hands the queue out, so a message
 * handler never runs inside another one. The process's end takes the same path: processEnded
 * drains the output, records a reason once, and deliver emits ended after the last queued message.
 * m_why doubles as the ending flag: once it is set, running() is false, send drops messages and
 * kill does nothing.
 */
#include "engine_process.h"

#include <QProcessEnvironment>
#include <csignal>
#include <cstring>

namespace scripthost {

QStringList engineEnvironment(const QStringList& editorEnvironment) {
    QStringList kept;
    for (const QString& entry : editorEnvironment) {
        const QString name = entry.section(QLatin1Char('='), 0, 0);
        // An entry without '=' is matched on the whole entry as its name.
        if (name == QLatin1String("LANG") || name == QLatin1String("LANGUAGE") ||
            name.startsWith(QLatin1String("LC_")) || name == QLatin1String("TZ") ||
            name == QLatin1String("TZDIR") || name == QLatin1String("LD_LIBRARY_PATH"))
            kept << entry;
    }
    return kept;
}

QString endedInWords(int exitCode, bool crashed) {
    if (!crashed)
        return QStringLiteral("it ended with status %1").arg(exitCode);
    // For a crash, exitCode holds the signal number. SIGKILL and SIGTERM read as ended from
    // outside; any other signal reads as a crash.
    const char* name = strsignal(exitCode);
    const QString signal =
        name ? QString::fromLocal8Bit(name) : QStringLiteral("signal %1").arg(exitCode);
    if (exitCode == SIGKILL || exitCode == SIGTERM)
        return QStringLiteral("it was ended from outside (%1)").arg(signal);
    return QStringLiteral("it crashed (%1)").arg(signal);
}

EngineProcess::EngineProcess(const QString& program, const QStringList& arguments) {
    m_process.setProgram(program);
    m_process.setArguments(arguments);
    m_process.setEnvironment(engineEnvironment(QProcess::systemEnvironment()));
    m_process.setWorkingDirectory(QStringLiteral("/"));
    m_process.setProcessChannelMode(QProcess::SeparateChannels);
    connect(&m_process, &QProcess::readyReadStandardOutput, this, &EngineProcess::readOutput);
    // Only the last 4096 bytes of standard error are kept, however much the engine writes.
    connect(&m_process, &QProcess::readyReadStandardError, this, [this] {
        // Kept for the program's own log when the engine crashes (a fatal error says why).
        m_errorTail.append(m_process.readAllStandardError());
        if (m_errorTail.size() > 4096)
            m_errorTail = m_errorTail.right(4096);
    });
    connect(&m_process, &QProcess::finished, this, &EngineProcess::processEnded);
    // A process that fails to start emits no finished, so that case goes through processEnded too.
    // start() reports the failure through `why` and sets m_endDelivered, so no ended follows it.
    connect(&m_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            processEnded(-1, QProcess::CrashExit);
    });
}

EngineProcess::~EngineProcess() {
    // Disconnecting first keeps the kill's finished and output signals from reaching a
    // half-destroyed object.
    disconnect(&m_process, nullptr, this, nullptr);
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished(1000);
    }
}

bool EngineProcess::start(QString& why) {
    m_process.start();
    if (!m_process.waitForStarted(10000)) {
        why = QStringLiteral("it could not be started (%1: %2)")
                  .arg(m_process.program(), m_process.errorString());
        m_why = why;
        m_endDelivered = true;
        return false;
    }
    return true;
}

void EngineProcess::send(const protocol::Message& message) {
    if (!running())
        return;
    // Stop and Where are answered by Position, counted apart; every other message grants the
    // engine one reply.
    if (message.kind == protocol::Kind::Stop || message.kind == protocol::Kind::Where)
        ++m_placesAsked;
    else
        ++m_turns;
    m_process.write(protocol::encode(message));
}

// The first reason wins. A process that has already ended, with m_why set by processEnded, is left
// alone.
void EngineProcess::kill(const QString& why) {
    if (!m_why.isEmpty())
        return;
    m_why = why;
    m_killed = true;
    m_process.kill();
}

void EngineProcess::readOutput() {
    m_frames.append(m_process.readAllStandardOutput());
    // After a kill, output is still drained from the pipe but no longer decoded.
    if (m_killed)
        return;
    QString error;
    // next() returns nothing both when it needs more bytes and on a framing error; only a
    // non-empty `error` tells the two apart.
    while (const auto payload = m_frames.next(error)) {
        auto decoded = protocol::decode(*payload);
        if (auto* why = std::get_if<QString>(&decoded)) {
            error = *why;
            break;
        }
        auto& m = std::get<protocol::Message>(decoded);
        if (!protocol::fromEngine(m.kind)) {
            error = QStringLiteral("a request only the editor makes (kind %1)").arg(int(m.kind));
            break;
        }
        // The engine speaks once when it starts, then once for each request or answer it gets.
        if (m.kind == protocol::Kind::Ready) {
            if (m_readySeen) {
                error = QStringLiteral("started twice");
                break;
            }
            m_readySeen = true;
        } else if (m.kind == protocol::Kind::Position) {
            // Told beside the turns, and only when asked.
            if (m_placesAsked == 0) {
                error = QStringLiteral("a place nobody asked for");
                break;
            }
            --m_placesAsked;
        } else if (m_turns == 0) {
            error = QStringLiteral("a message out of turn");
            break;
        } else {
            --m_turns;
        }
        m_queue.push_back(std::move(m));
    }
    if (!error.isEmpty())
        kill(QStringLiteral("it sent a message that is not valid: %1").arg(error));
    schedule();
}

void EngineProcess::processEnded(int exitCode, QProcess::ExitStatus status) {
    // Guards against a second call, such as finished arriving after a start failure was already
    // handled.
    if (m_endQueued)
        return;
    // Reading first queues whatever the engine wrote before it ended, ahead of the end itself.
    readOutput();
    m_endQueued = true;
    if (m_why.isEmpty()) {
        m_why = endedInWords(exitCode, status == QProcess::CrashExit);
        if (m_frames.midMessage())
            m_why += QStringLiteral(" in the middle of a message");
        if (!m_errorTail.isEmpty())
            qWarning("script engine: %s", m_errorTail.trimmed().constData());
    }
    schedule();
}

// At most one deliver is queued at a time. While deliver runs, its own loop picks up messages
// added by a nested event loop.
void EngineProcess::schedule() {
    if (m_scheduled || m_delivering)
        return;
    m_scheduled = true;
    QMetaObject::invokeMethod(this, &EngineProcess::deliver, Qt::QueuedConnection);
}

void EngineProcess::deliver() {
    m_scheduled = false;
    // A handler that waits in a box runs a nested event loop, which may run a deliver queued
    // earlier; that deliver returns here.
    if (m_delivering)
        return;
    m_delivering = true;
    // Once the editor has ended the process, nothing more it sent counts.
    while (!m_queue.empty() && !m_killed) {
        protocol::Message m = std::move(m_queue.front());
        m_queue.pop_front();
        emit message(m);
    }
    if (m_killed)
        m_queue.clear();
    // ended is emitted once, only after m_delivering is cleared, so a handler of ended may
    // schedule again.
    const bool end = m_endQueued && !m_endDelivered;
    if (end)
        m_endDelivered = true;
    m_delivering = false;
    if (end)
        emit ended(m_why);
}

} // namespace scripthost
