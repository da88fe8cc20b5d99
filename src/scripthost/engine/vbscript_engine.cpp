// VBScript on the program's own engine. Its time limit is left to the host, which also knows
// how long the script's boxes were open.

#include "language_engine.h"

#include "engine.h"

namespace scripthost {
namespace {

// Adapts vbs::Engine to LanguageEngine. The callbacks capture `this`, so the object must stay
// where it was built, which the unique_ptr from makeVBScriptEngine ensures.
class VBScriptEngine : public LanguageEngine {
public:
    // m_boxes is a reference: the Boxes passed in must outlive this engine.
    explicit VBScriptEngine(const Boxes& boxes) : m_boxes(boxes) {
        vbs::HostCallbacks callbacks;
        callbacks.msgBox = [this](const QString& prompt, int buttons, const QString& title) {
            return m_boxes.msgBox(prompt, buttons, title);
        };
        callbacks.inputBox = [this](const QString& prompt, const QString& title,
                                    const QString& defaultText) {
            return m_boxes.inputBox(prompt, title, defaultText);
        };
        m_engine.setCallbacks(std::move(callbacks));
        m_engine.setTimeout(0);
    }

    ScriptHostError run(const QString& code) override {
        // allowUI is read at every run, because its target changes before each run. A null pointer
        // means no boxes.
        m_engine.setAllowUI(m_boxes.allowUI && *m_boxes.allowUI);
        ScriptHostError error;
        // On success the error stays empty; only a failed addCode fills it from lastError().
        if (m_engine.addCode(code))
            return error;
        const vbs::ScriptError& raised = m_engine.lastError();
        error.Number = raised.number;
        error.Text = raised.description;
        // An error without a description still gets text, for example number 13 becomes "Error
        // 13".
        if (error.Text.isEmpty())
            error.Text = QStringLiteral("Error %1").arg(raised.number);
        error.Source = raised.source;
        error.Line = raised.line;
        error.Column = raised.column;
        error.Unit = raised.unit;
        error.ExecutedLine = raised.executedLine;
        error.ExecutedColumn = raised.executedColumn;
        return error;
    }

    void stop() override { m_engine.interrupt(); }

    // Only line, column and unit are filled; the rest of the error stays empty.
    std::optional<ScriptHostError> position() const override {
        const vbs::ScriptError where = m_engine.position();
        ScriptHostError at;
        at.Line = where.line;
        at.Column = where.column;
        at.Unit = where.unit;
        return at;
    }

    // Releasing variables can run script code that shows boxes, so allowUI is applied here just as
    // in run().
    void teardown() override {
        m_engine.setAllowUI(m_boxes.allowUI && *m_boxes.allowUI);
        m_engine.releaseVariables();
    }

private:
    const Boxes& m_boxes;
    vbs::Engine m_engine;
};

} // namespace

std::unique_ptr<LanguageEngine> makeVBScriptEngine(const Boxes& boxes) {
    return std::make_unique<VBScriptEngine>(boxes);
}

} // namespace scripthost
