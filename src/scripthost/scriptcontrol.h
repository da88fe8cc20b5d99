#pragma once
// The script host: runs VBScript and JScript code in one global module per language, so what
// one AddCode defines stays for the next. Scripts run in a process of their own, the script
// engine, started with the first AddCode and kept for the next ones; the caller's thread waits
// in its event loop meanwhile: windows keep painting and take input, the script's message and
// input boxes are shown on the caller's thread, and a script that runs longer than Timeout can
// be stopped. A script that crashes, hangs or fills its process ends only that process: the
// host reports it and starts a fresh one for the next AddCode. The host shows nothing itself;
// every box reaches the window through ScriptUi.

#include "engine.h"
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

namespace scripthost {
class EngineProcess;
namespace protocol {
struct Message;
}
} // namespace scripthost

// The error of the last AddCode, empty when it raised none.
struct ScriptHostError {
    int Number = 0;      // VBScript error number or a stop's number; 0 for JScript errors
    QString Description; // the message with its line: "Expected 'End' (line 3)"
    QString Text;        // the message alone: "Expected 'End'"
    QString Source;      // "VBScript compilation error", "JScript runtime error", ...
    int Line = 0;        // 1-based line in the code given to AddCode, 0 if unknown
    int Column = 0;      // 1-based column, 0 if unknown
    // Which code the line is in (a procedure of earlier code may raise the error): the number
    // of that AddCode among those given to the same language, from 1; 0 if unknown.
    int Unit = 0;
    // Where inside code run by Execute, ExecuteGlobal or Eval the error happened; Line and
    // Column are then those of the statement that ran it. 0 for errors elsewhere.
    int ExecutedLine = 0;
    int ExecutedColumn = 0;
    bool isEmpty() const { return Description.isEmpty(); }
};

// What a running script may ask of the user. All three run on the thread that called AddCode;
// any of them may be left empty.
struct ScriptUi {
    // MsgBox, alert and confirm: the prompt, the box style (buttons and icon bits, as the
    // program's message boxes take them) and a title (empty: the application title).
    // Returns the answer (1 OK, 2 Cancel, 6 Yes, 7 No, ...).
    std::function<int(const QString& prompt, int style, const QString& title)> msgBox;
    // InputBox and prompt: the text entered, or nothing when cancelled.
    std::function<std::optional<QString>(const QString& prompt, const QString& title,
                                         const QString& defaultText)>
        inputBox;
    // The script has run past its limit: `elapsedMs` milliseconds of running, or, when it is
    // about to show a box, of running and boxes together. True keeps waiting for another
    // Timeout; false stops it. Without this, the script is stopped.
    std::function<bool(int elapsedMs)> keepWaiting;
};

class ScriptControl {
public:
    ScriptControl();
    ~ScriptControl();
    ScriptControl(const ScriptControl&) = delete;
    ScriptControl& operator=(const ScriptControl&) = delete;

    // "VBScript", or "JScript" (also accepted as "Javascript"); case does not matter. Code
    // added afterwards runs in that language. What each language was given stays defined
    // when switching back and forth. Returns false, changing nothing, for other names.
    bool setLanguage(const QString& language);
    QString Language() const; // "VBScript" or "JScript"

    // False: MsgBox, InputBox, alert, confirm and prompt raise an error instead of asking.
    void setAllowUI(bool allow);
    bool AllowUI() const { return m_allowUI; }

    // Milliseconds of running after which the user is asked whether to keep waiting. While a
    // box of the script is open nothing is asked, and its time does not count as running; but
    // a script that has taken longer than this, boxes included, is asked about before its next
    // box, so a script showing box after box can be stopped too. 0 or less: no limit.
    void setTimeout(int milliseconds) { m_timeout = milliseconds; }
    int Timeout() const { return m_timeout; }

    // Bytes of memory the scripts' process may take beyond what it held when it started; past
    // them the process is ended, and its memory goes back to the system. 0 or less: no cap.
    void setMemoryLimit(qint64 bytes) { m_memoryLimit = bytes; }
    qint64 MemoryLimit() const { return m_memoryLimit; }

    void setUi(ScriptUi ui) { m_ui = std::move(ui); }

    // Compiles the code into the module of the current language and runs its top-level
    // statements. Returns false when an error was raised (Error() tells which): a compile
    // error, a run-time error, or a stop after the time limit.
    bool AddCode(const QString& code);
    const ScriptHostError& Error() const { return m_error; }

    // Discards what both languages were given. VBScript objects still alive end here, and
    // their Class_Terminate runs like a script: its boxes are shown, the time limit and the
    // question apply. Error() tells how it ended. The destructor does this too.
    void shutdown();

    // True while AddCode or shutdown is running (its event loop may run other handlers).
    bool isRunning() const { return m_running; }

    // Ends the running script at once, with its process: what earlier runs defined is gone.
    // For a person who wants it stopped now (Escape, the close box). The process is first asked
    // where the script is, for the error's line, and ended on its answer (within 200 ms).
    // Nothing when none runs.
    void stopNow();

    // A script that does not end within this many milliseconds of being stopped has its process
    // ended; a fresh, empty one takes its place.
    static constexpr int StopGraceMs = 2000;

    // The program that runs the scripts and its arguments; by default `script-host` beside the
    // program (or in the build tree). Tests put a stand-in here.
    void setEngineCommand(const QString& program, const QStringList& arguments = {});
    static QString defaultEngineProgram();
    // The running engine process's id, 0 when there is none.
    qint64 enginePid() const;

private:
    class Run;
    friend class Run;

    ScriptHostError exec(const scripthost::protocol::Message& request);

    std::unique_ptr<scripthost::EngineProcess> m_engine;
    qint64 m_engineBaseline = 0; // the engine's resident bytes when it said it was ready
    QString m_program;
    QStringList m_arguments;
    Run* m_run = nullptr;
    ScriptUi m_ui;
    ScriptHostError m_error;
    QString m_language = QStringLiteral("VBScript");
    bool m_allowUI = false;
    int m_timeout = 10000;
    qint64 m_memoryLimit;
    bool m_running = false;
};

namespace scripthost {
// Error numbers of a stopped script, the same in both languages; OutOfMemory is VBScript's.
enum : int {
    OutOfMemory = vbs::err::OutOfMemory,
    TimeLimitReached = vbs::hosterr::Timeout,
    StoppedByUser = vbs::hosterr::Interrupted,
    EngineStopped = 3002 // the script engine's process crashed, was ended or broke the protocol
};

// "Expected 'End'", 3 -> "Expected 'End' (line 3)"; an unknown line (0) is left out. An error
// inside code run by Execute names both lines: "Division by zero (line 2 of the executed code,
// line 7)".
QString describe(const QString& text, int line, int executedLine = 0);
} // namespace scripthost
