#pragma once
// Inside the script engine process: one engine per language, on the process's main thread.

#include "scripthost/scriptcontrol.h"
#include <functional>
#include <memory>
#include <optional>

namespace scripthost {

// What an engine may ask while its script runs. Each call waits for the editor's answer.
struct Boxes {
    std::function<int(const QString& prompt, int style, const QString& title)> msgBox;
    std::function<std::optional<QString>(const QString& prompt, const QString& title,
                                         const QString& defaultText)>
        inputBox;
    // Whether the current run may ask at all; set before each run.
    const bool* allowUI = nullptr;
};

class LanguageEngine {
public:
    virtual ~LanguageEngine() = default;
    // Compiles and runs the code in the engine's one global module. Returns the error raised,
    // or an empty one.
    virtual ScriptHostError run(const QString& code) = 0;
    // May be called from another thread: the running script stops soon with an error. A run
    // clears it when it starts, so it is asked again until the run has ended.
    virtual void stop() = 0;
    // May be called from another thread while a run goes on: the line, column and unit of the
    // statement running, or nothing when the language cannot tell.
    virtual std::optional<ScriptHostError> position() const { return std::nullopt; }
    // Releases the module's objects, running whatever script code that takes (Class_Terminate)
    // as a run that stop() ends.
    virtual void teardown() {}
};

std::unique_ptr<LanguageEngine> makeJScriptEngine(const Boxes& boxes);
// JScript that defines ActiveXObject, VBArray and Enumerator on the global object.
QString activeXScript();
std::unique_ptr<LanguageEngine> makeVBScriptEngine(const Boxes& boxes);

} // namespace scripthost
