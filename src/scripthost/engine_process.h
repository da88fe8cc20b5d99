#pragma once
// The editor's handle on one script engine process: starts it with nothing of the editor's but
// its pipes, sends it messages, hands out what it sends one message at a time, and ends it.

#include "protocol.h"
#include <QObject>
#include <QProcess>
#include <deque>

namespace scripthost {

class EngineProcess : public QObject {
    Q_OBJECT
public:
    EngineProcess(const QString& program, const QStringList& arguments);
    ~EngineProcess() override;

    // Starts the process. False, with the reason, when it cannot be started.
    bool start(QString& why);
    bool running() const { return m_process.state() != QProcess::NotRunning && m_why.isEmpty(); }
    qint64 pid() const { return m_process.processId(); }
    void send(const protocol::Message& message);
    // Ends the process at once; `ended` follows with this reason.
    void kill(const QString& why);

signals:
    // One message, never while a handler of an earlier one still runs (it may show a box and
    // wait in it); then, once, the end of the process.
    void message(const scripthost::protocol::Message& message);
    // Why the process ended, in words for the error list: "it crashed (Segmentation fault)".
    void ended(const QString& why);

private:
    void readOutput();
    void processEnded(int exitCode, QProcess::ExitStatus status);
    void schedule();
    void deliver();

    QProcess m_process;
    protocol::FrameReader m_frames{protocol::MaxFromEngine};
    std::deque<protocol::Message> m_queue;
    QString m_why;         // set once the process has ended or is being ended
    int m_turns = 0;       // messages the engine may send now
    int m_placesAsked = 0; // Stops and Wheres sent: each may be answered by a Position
    bool m_readySeen = false;
    bool m_killed = false;
    bool m_endQueued = false;
    bool m_endDelivered = false;
    bool m_scheduled = false;
    bool m_delivering = false;
    QByteArray m_errorTail;
};

// The environment the engine process gets: the locale and time zone, nothing that reaches a
// display, a session bus or the user's files.
QStringList engineEnvironment(const QStringList& editorEnvironment);

// "it crashed (Segmentation fault)", "it ended with status 3", ...
QString endedInWords(int exitCode, bool crashed);

} // namespace scripthost
