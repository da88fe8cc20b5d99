#pragma once
// The messages between the editor and its script engine process, over the engine's standard
// input and output. Each message is a 4-byte little-endian length, then that many bytes: a kind
// byte and the kind's fields in a fixed order (32-bit little-endian integers, bytes, and texts
// as a 32-bit byte count followed by UTF-8). Every message is checked whole on receipt: a
// length past the limit, an unknown kind, a field cut short, bytes left over or a text that is
// not UTF-8 make it invalid.

#include "scriptcontrol.h"
#include <QByteArray>
#include <QString>
#include <optional>
#include <variant>

namespace scripthost::protocol {

enum class Kind : quint8 {
    // From the editor.
    Run = 1,      // language, allowUI, code: compile and run the code in that language
    Teardown = 2, // allowUI: release what both languages hold (Class_Terminate runs)
    Answer = 3,   // button: the answer to a MsgBox
    Input = 4,    // cancelled, text: the answer to an InputBox ("" and cancelled differ)
    Stop = 5,     // stop the running script with an error; its module stays
    Where = 6,    // say where the running script is (answered by Position, if one runs)
    // From the engine.
    Ready = 16,    // started, nothing run yet
    MsgBox = 17,   // style, prompt, title
    InputBox = 18, // prompt, title, default text
    Done = 19,     // the run ended: its error, empty when none
    // Line, column and unit (in `error`) of the statement running, sent at once on a Stop or a
    // Where: the place a stop that ends the process reports.
    Position = 20,
};

enum class Language : quint8 { VBScript = 0, JScript = 1 };

struct Message {
    Kind kind = Kind::Ready;
    Language language = Language::VBScript; // Run
    bool allowUI = false;                   // Run, Teardown
    QString code;                           // Run
    int button = 0;                         // Answer
    std::optional<QString> input;           // Input: nothing when cancelled
    int style = 0;                          // MsgBox
    QString prompt, title, defaultText;     // MsgBox, InputBox
    ScriptHostError error; // Done (Description is left for the editor to make), Position
};

// Longest message the engine may send; what it sends is short texts, each cut to MaxText.
constexpr qint64 MaxFromEngine = qint64(1) << 20;
constexpr int MaxText = 64 * 1024;
// Longest message the editor sends: the script, as long as a text box holds.
constexpr qint64 MaxToEngine = (qint64(1) << 31) - 1;

// Whether the kind is one the side that receives it may get.
bool fromEditor(Kind kind);
bool fromEngine(Kind kind);

// The whole message, length prefix included.
QByteArray encode(const Message& message);

// Parses one payload (no length prefix). Returns the message, or why it is not valid.
std::variant<Message, QString> decode(const QByteArray& payload);

// Collects bytes as they arrive and hands out whole payloads.
class FrameReader {
public:
    explicit FrameReader(qint64 maxPayload) : m_max(maxPayload) {}
    void append(const QByteArray& bytes) { m_buffer.append(bytes); }
    // The next whole payload, if one has arrived; sets `error` for a length that can never be
    // valid (then the stream cannot be trusted any further).
    std::optional<QByteArray> next(QString& error);
    // Bytes of a message that has begun but not ended.
    bool midMessage() const { return !m_buffer.isEmpty(); }

private:
    QByteArray m_buffer;
    qint64 m_max;
};

// Cuts a text the engine sends to MaxText characters, never inside a surrogate pair.
QString clipped(const QString& text);

} // namespace scripthost::protocol
