// libFuzzer entry: lexes, parses and runs arbitrary text with a short time limit, after objects
// that show boxes when they end. Any crash, sanitizer report or hang is a bug (the engine's
// end included); script errors are expected outcomes.

#include "engine.h"

#include <QString>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 64 * 1024)
        return 0;
    QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    vbs::Engine engine;
    vbs::HostCallbacks callbacks;
    callbacks.msgBox = [](const QString&, int, const QString&) { return 1; };
    callbacks.inputBox = [](const QString&, const QString&, const QString& def) {
        return std::optional<QString>(def);
    };
    engine.setCallbacks(callbacks);
    engine.setAllowUI(true);
    engine.setTimeout(200);
    // Objects alive at the end whose Class_Terminate shows boxes: the engine's end runs them
    // under the same time limit as a script. For one input in sixteen one of them shows boxes
    // endlessly (it costs the whole limit), and the end must still come.
    engine.addCode(QStringLiteral("Class FuzzEnd\n"
                                  "Public endless\n"
                                  "Sub Class_Terminate\n"
                                  "MsgBox \"end\"\n"
                                  "Do While endless : MsgBox \"again\" : Loop\n"
                                  "End Sub\n"
                                  "End Class\n"
                                  "Set fuzzEndOnce = New FuzzEnd\n"
                                  "Set fuzzEndless = New FuzzEnd\n"
                                  "fuzzEndless.endless = %1\n")
                       .arg(size % 16 == 0 ? QLatin1String("True") : QLatin1String("False")));
    // Two calls: what the first defines must stay usable by the second.
    qsizetype split = text.indexOf(QLatin1String("\n\n\n"));
    if (split > 0) {
        engine.addCode(text.left(split));
        engine.addCode(text.mid(split + 3));
    } else {
        engine.addCode(text);
    }
    (void)engine.lastError();
    return 0;
}
