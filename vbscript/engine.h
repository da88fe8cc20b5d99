#pragma once
// Public face of the VBScript language: one global module that code is added to.
// The engine knows no widgets; message and input boxes reach the host through callbacks.
// The other faces, for what tests the language's parts on their own: values/values.h,
// library/library.h.

#include "values/errors.h" // the numbers a ScriptError has

#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace vbs {

struct ScriptError {
    int number = 0;      // 0: no error
    QString description; // e.g. "Variable is undefined: 'x'"
    QString source;      // e.g. "Microsoft VBScript runtime error" style category text
    int line = 0;        // 1-based line in the text given to addCode, 0 if unknown
    int column = 0;      // 1-based column, 0 if unknown
    // Which addCode's text the line is in, counted from 1 over the engine's life: a procedure
    // of earlier code that raised the error names a line of that code.
    int unit = 0;
    // Where inside code run by Execute, ExecuteGlobal or Eval the error happened (line and
    // column are then those of the code that ran it); 0 for errors elsewhere.
    int executedLine = 0;
    int executedColumn = 0;
    bool isEmpty() const { return number == 0; }
};

struct HostCallbacks {
    // MsgBox(prompt, buttons, title): returns the button value (vbOK = 1, ...).
    std::function<int(const QString& prompt, int buttons, const QString& title)> msgBox;
    // InputBox(prompt, title, default): the text entered, or nullopt when cancelled.
    std::function<std::optional<QString>(const QString& prompt, const QString& title,
                                         const QString& defaultText)>
        inputBox;
    // Called on the running thread when a script has run longer than the timeout.
    // Return true to keep waiting for another timeout period, false to stop the script.
    std::function<bool()> timeoutReached;
};

class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Compiles the whole text (a compile error stops it before any statement runs), then runs
    // its top-level statements. Procedures, classes and variables stay defined for later calls.
    // Returns false when an error was raised; lastError() tells which.
    bool addCode(const QString& text);
    // Empties every variable of the module as the engine's end does, running Class_Terminate
    // of the objects that end, under the time limit and interrupt() like addCode. Only the
    // engine's end may follow.
    void releaseVariables();
    // The error raised by the last addCode, empty when it raised none.
    const ScriptError& lastError() const;

    void setAllowUI(bool allow); // false: MsgBox/InputBox raise an error instead
    void setCallbacks(HostCallbacks callbacks);
    void setTimeout(int milliseconds); // milliseconds of running; <= 0 means no limit
    // Thread-safe: asks a running script to stop at its next statement with an error.
    void interrupt();
    // Thread-safe: where the running script is, as an error there would be placed (line,
    // column and unit of the statement running; executed code is placed at its own lines).
    ScriptError position() const;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace vbs
