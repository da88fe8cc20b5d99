#pragma once
// Inside the script host: one engine per language, living on the host's worker thread.

#include "scriptcontrol.h"
#include <atomic>
#include <functional>
#include <memory>
#include <optional>

namespace scripthost {

// What an engine may ask while its script runs. Called on the worker thread; each call blocks
// until the caller's thread has answered. Empty functions mean the host offers no boxes.
struct Boxes {
    std::function<int(const QString& prompt, int style, const QString& title)> msgBox;
    std::function<std::optional<QString>(const QString& prompt, const QString& title,
                                         const QString& defaultText)>
        inputBox;
    // Read by the engine when a box is asked for; set by the host's thread.
    const std::atomic<bool>* allowUI = nullptr;
};

class LanguageEngine {
public:
    virtual ~LanguageEngine() = default;
    // Compiles and runs the code in the engine's one global module. Runs on the worker thread.
    // Returns the error raised, or an empty one.
    virtual ScriptHostError run(const QString& code) = 0;
    // Thread-safe: the running script stops soon with an error. A stop asked for when no
    // script runs must not reach the next run.
    virtual void stop() = 0;
    // Releases the module's objects, running whatever script code that takes (Class_Terminate)
    // as a run that stop() ends. Runs on the worker thread.
    virtual void teardown() {}
};

std::unique_ptr<LanguageEngine> makeJScriptEngine(const Boxes& boxes);
// JScript that defines ActiveXObject, VBArray and Enumerator on the global object.
QString activeXScript();
std::unique_ptr<LanguageEngine> makeVBScriptEngine(const Boxes& boxes);

} // namespace scripthost
