#include "engine_host.h"

#include "language_engine.h"
#include "scripthost/protocol.h"
#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <poll.h>
#include <thread>
#include <unistd.h>

namespace scripthost {

namespace {
using protocol::Kind;
using protocol::Message;

// A request the editor sent that this process cannot take: nothing it says can be trusted any
// more, and the editor reports the end of the process.
[[noreturn]] void giveUp() {
    _exit(3);
}

void writeAll(int fd, const QByteArray& bytes) {
    qsizetype at = 0;
    while (at < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + at, size_t(bytes.size() - at));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            _exit(0); // the editor has gone
        at += n;
    }
}

// The requests read so far, and the run the editor may ask to stop. The reader thread fills it;
// the main thread, which runs the scripts, takes from it.
class Inbox {
public:
    void push(Message m) {
        std::lock_guard lock(m_mutex);
        if (m.kind == Kind::Run || m.kind == Kind::Teardown)
            ++m_runsAhead;
        m_queue.push_back(std::move(m));
        m_arrived.notify_one();
    }
    Message take() {
        std::unique_lock lock(m_mutex);
        m_arrived.wait(lock, [this] { return !m_queue.empty(); });
        Message m = std::move(m_queue.front());
        m_queue.pop_front();
        return m;
    }
    // The main thread, around a run: which engines a stop reaches.
    void running(std::vector<LanguageEngine*> engines) {
        std::lock_guard lock(m_mutex);
        m_running = std::move(engines);
    }
    void ended() {
        std::lock_guard lock(m_mutex);
        m_running.clear();
        --m_runsAhead;
        m_stopWanted = false;
    }
    bool stopWanted() {
        std::lock_guard lock(m_mutex);
        return m_stopWanted;
    }
    // The reader thread: a stop holds for the run it came in, read or not yet begun; a stop
    // after the run has ended reaches nothing.
    void stop() {
        std::lock_guard lock(m_mutex);
        if (m_runsAhead > 0)
            m_stopWanted = true;
        repeatStop();
    }
    // An engine clears its stop as its run starts, so a stop is told again until the run ends.
    void repeatStop() {
        if (!m_stopWanted)
            return;
        for (LanguageEngine* e : m_running)
            e->stop();
    }
    bool stopPending() {
        std::lock_guard lock(m_mutex);
        repeatStop();
        return m_stopWanted;
    }
    // The reader thread: where the running script is, when one runs and its language can tell.
    std::optional<ScriptHostError> position() {
        std::lock_guard lock(m_mutex);
        for (LanguageEngine* e : m_running)
            if (auto at = e->position())
                return at;
        return std::nullopt;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_arrived;
    std::deque<Message> m_queue;
    std::vector<LanguageEngine*> m_running;
    int m_runsAhead = 0;
    bool m_stopWanted = false;
};

// Sends the editor a message; both threads send, one message at a time.
class Outbox {
public:
    explicit Outbox(int out) : m_out(out) {}
    void send(const Message& m) {
        const QByteArray bytes = protocol::encode(m);
        std::lock_guard lock(m_mutex);
        writeAll(m_out, bytes);
    }

private:
    std::mutex m_mutex;
    int m_out;
};

// Answers a Stop or a Where at once with the place of the running script, so that the editor
// has it even if it must end the process before the script stops. A Where is always answered
// (line 0 when no place is known), as the editor waits for it.
void tellPosition(Inbox& inbox, Outbox& outbox, bool always) {
    const auto at = inbox.position();
    if (!at && !always)
        return;
    Message m;
    m.kind = Kind::Position;
    if (at) {
        m.error.Line = std::max(0, at->Line);
        m.error.Column = std::max(0, at->Column);
        m.error.Unit = std::max(0, at->Unit);
    }
    outbox.send(m);
}

void readRequests(int in, Inbox& inbox, Outbox& outbox) {
    protocol::FrameReader frames(protocol::MaxToEngine);
    char buffer[64 * 1024];
    for (;;) {
        // While a stop is pending, look at it every 50 ms.
        pollfd p{in, POLLIN, 0};
        const int ready = ::poll(&p, 1, inbox.stopPending() ? 50 : -1);
        if (ready == 0 || (ready < 0 && errno == EINTR))
            continue;
        const ssize_t n = ::read(in, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            _exit(0); // the editor closed its end or is gone
        frames.append(QByteArray(buffer, n));
        QString error;
        while (const auto payload = frames.next(error)) {
            auto decoded = protocol::decode(*payload);
            auto* message = std::get_if<Message>(&decoded);
            if (!message || !protocol::fromEditor(message->kind))
                giveUp();
            if (message->kind == Kind::Stop) {
                inbox.stop();
                tellPosition(inbox, outbox, false);
            } else if (message->kind == Kind::Where) {
                tellPosition(inbox, outbox, true);
            } else {
                inbox.push(std::move(*message));
            }
        }
        if (!error.isEmpty())
            giveUp();
    }
}

class Host {
public:
    Host(int in, int out)
        : m_outbox(out), m_reader(readRequests, in, std::ref(m_inbox), std::ref(m_outbox)) {
        m_reader.detach();
        m_boxes.allowUI = &m_allowUI;
        m_boxes.msgBox = [this](const QString& prompt, int style, const QString& title) {
            if (m_inbox.stopWanted())
                return 2;
            Message ask;
            ask.kind = Kind::MsgBox;
            ask.style = style;
            ask.prompt = protocol::clipped(prompt);
            ask.title = protocol::clipped(title);
            return answer(ask, Kind::Answer).button;
        };
        m_boxes.inputBox = [this](const QString& prompt, const QString& title,
                                  const QString& defaultText) -> std::optional<QString> {
            if (m_inbox.stopWanted())
                return std::nullopt;
            Message ask;
            ask.kind = Kind::InputBox;
            ask.prompt = protocol::clipped(prompt);
            ask.title = protocol::clipped(title);
            ask.defaultText = protocol::clipped(defaultText);
            return answer(ask, Kind::Input).input;
        };
    }

    int serve() {
        send(Message{Kind::Ready});
        for (;;) {
            Message request = m_inbox.take();
            Message done;
            done.kind = Kind::Done;
            m_allowUI = request.allowUI;
            if (request.kind == Kind::Run) {
                LanguageEngine& engine = engineFor(request.language);
                m_inbox.running({&engine});
                done.error = engine.run(request.code);
            } else if (request.kind == Kind::Teardown) {
                std::vector<LanguageEngine*> all;
                for (auto& entry : m_engines)
                    all.push_back(entry.second.get());
                m_inbox.running(all);
                for (LanguageEngine* e : all)
                    e->teardown();
            } else {
                giveUp(); // an answer nobody asked for
            }
            m_inbox.ended();
            done.error.Text = protocol::clipped(done.error.Text);
            done.error.Source = protocol::clipped(done.error.Source);
            send(done);
        }
    }

private:
    LanguageEngine& engineFor(protocol::Language language) {
        auto& slot = m_engines[language];
        if (!slot) {
            slot = language == protocol::Language::JScript ? makeJScriptEngine(m_boxes)
                                                           : makeVBScriptEngine(m_boxes);
        }
        return *slot;
    }

    Message answer(const Message& ask, Kind expected) {
        send(ask);
        Message reply = m_inbox.take();
        if (reply.kind != expected)
            giveUp();
        return reply;
    }

    void send(const Message& m) { m_outbox.send(m); }

    Inbox m_inbox;
    Outbox m_outbox;
    std::thread m_reader;
    Boxes m_boxes;
    bool m_allowUI = false;
    std::map<protocol::Language, std::unique_ptr<LanguageEngine>> m_engines;
};

} // namespace

int serveEditor(int in, int out) {
    Host host(in, out);
    return host.serve();
}

} // namespace scripthost
