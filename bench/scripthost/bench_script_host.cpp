// Start-up cost of a Script Debugger's first run and the cost of one MsgBox round trip: the
// engine process of the script host against the same engine made in this process, as the host
// ran scripts before it had a process of its own.
// Usage: bench_script_host [RUNS]

#include "scripthost/engine/language_engine.h"
#include "scripthost/scriptcontrol.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

struct Language {
    const char* name;
    const char* first; // the first run's script
    const char* boxes; // 10,000 boxes
};
const Language languages[] = {
    {"VBScript", "a = 1", "For i = 1 To 10000 : MsgBox i : Next"},
    {"JScript", "var a = 1;", "for (var i = 0; i < 10000; i++) alert(i);"},
};
constexpr int boxCount = 10000;

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

std::unique_ptr<scripthost::LanguageEngine> makeEngine(const QString& language,
                                                       const scripthost::Boxes& boxes) {
    return language == QLatin1String("JScript") ? scripthost::makeJScriptEngine(boxes)
                                                : scripthost::makeVBScriptEngine(boxes);
}

// Milliseconds to make the engine in this process and run the first script.
double inProcessFirstRun(const Language& l, const scripthost::Boxes& boxes) {
    QElapsedTimer t;
    t.start();
    auto engine = makeEngine(QLatin1String(l.name), boxes);
    engine->run(QLatin1String(l.first));
    return double(t.nsecsElapsed()) / 1e6;
}

// Milliseconds from a fresh host to the end of its first run: the process starts, its engine
// is made, the script runs and the answer comes back.
double hostFirstRun(const Language& l) {
    QElapsedTimer t;
    t.start();
    ScriptControl sc;
    sc.setLanguage(QLatin1String(l.name));
    sc.AddCode(QLatin1String(l.first));
    const double ms = double(t.nsecsElapsed()) / 1e6;
    return ms;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    bool ok = false;
    scripthost::Boxes boxes;
    bool allow = true;
    boxes.allowUI = &allow;
    boxes.msgBox = [](const QString&, int, const QString&) { return 1; };
    boxes.inputBox = [](const QString&, const QString&, const QString&) {
        return std::optional<QString>();
    };
    // One first run in a process of its own, for the in-process figure of a first opening.
    if (args.size() == 3 && args[1] == QLatin1String("--first-in-process")) {
        for (const Language& l : languages) {
            if (args[2] == QLatin1String(l.name))
                std::printf("%.3f\n", inProcessFirstRun(l, boxes));
        }
        return 0;
    }
    const int runs = args.size() > 1 ? std::max(3, args[1].toInt(&ok)) : 15;

    std::printf(
        "| language | first run, in process (first engine of the process) | first run, "
        "in process (a later engine) | first run, engine process | MsgBox round "
        "trip, in process | MsgBox round trip, engine process |\n|---|---|---|---|---|---|\n");
    for (const Language& l : languages) {
        std::vector<double> firstInProcess, laterInProcess, host;
        for (int i = 0; i < runs; ++i) {
            QProcess self;
            self.start(app.applicationFilePath(),
                       {QStringLiteral("--first-in-process"), QLatin1String(l.name)});
            self.waitForFinished();
            firstInProcess.push_back(self.readAllStandardOutput().trimmed().toDouble());
            laterInProcess.push_back(inProcessFirstRun(l, boxes));
            host.push_back(hostFirstRun(l));
        }

        auto engine = makeEngine(QLatin1String(l.name), boxes);
        QElapsedTimer t;
        t.start();
        engine->run(QLatin1String(l.boxes));
        const double inProcessBox = double(t.nsecsElapsed()) / 1e3 / boxCount;

        ScriptControl sc;
        ScriptUi ui;
        ui.msgBox = [](const QString&, int, const QString&) { return 1; };
        sc.setUi(ui);
        sc.setAllowUI(true);
        sc.setLanguage(QLatin1String(l.name));
        sc.AddCode(QLatin1String(l.first)); // the process is up
        t.restart();
        sc.AddCode(QLatin1String(l.boxes));
        const double hostBox = double(t.nsecsElapsed()) / 1e3 / boxCount;
        if (!sc.Error().isEmpty())
            std::printf("error: %s\n", qPrintable(sc.Error().Description));

        std::printf("| %s | %.1f ms | %.1f ms | %.1f ms | %.1f µs | %.1f µs |\n", l.name,
                    median(firstInProcess), median(laterInProcess), median(host), inProcessBox,
                    hostBox);
    }
    std::printf("\nmedians of %d runs; a round trip is one box of %d in one script, the box "
                "answered at once\n",
                runs, boxCount);
    return 0;
}
