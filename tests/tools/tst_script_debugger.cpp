// The script host (both languages, the module that outlives each run, boxes, the time limit)
// and the Script Debugger window driven through the scripted platform.

#include "app/form1.h"
#include "key_table.h"
#include "pipe_guard.h"
#include "platform/textbox.h"
#include "scripted_platform.h"
#include "scripthost/scriptcontrol.h"
#include "tools/frm_script_debugger.h"
#include <QAction>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QtTest>
#include <csignal>
#include <unistd.h>

// Qt Test class whose private slots each run as one test; a slot ending in _data fills rows that
// the slot of the same name without the suffix reads back with QFETCH, once per row. The first
// group drives ScriptControl directly with a ScriptUi of lambdas; the second builds the Script
// Debugger window inside a Form1 on a ScriptedPlatform and clicks its buttons. QTEST_MAIN at the
// end runs every slot in declaration order.
class TestScriptDebugger : public QObject {
    Q_OBJECT
private slots:
    // The host.
    void errorDescriptions_data();
    void errorDescriptions();
    void moduleKeepsDefinitions_data();
    void moduleKeepsDefinitions();
    void languagesKeepTheirOwnModules();
    void languageNames_data();
    void languageNames();
    void boxesRunOnCallersThread_data();
    void boxesRunOnCallersThread();
    void confirmAndPrompt();
    void noUiMeansPermissionDenied_data();
    void noUiMeansPermissionDenied();
    void endlessLoopStoppedByUser_data();
    void endlessLoopStoppedByUser();
    void keepWaitingAsksAgain();
    void noQuestionStopsAtLimit();
    void boxTimeDoesNotCount();
    void boxLoopStopped_data();
    void boxLoopStopped();
    void stopHoldsInClassTerminate();
    void teardownRunsTerminateBoxes_data();
    void teardownRunsTerminateBoxes();
    void unresponsiveScriptAbandoned_data();
    void unresponsiveScriptAbandoned();
    void memoryCapped_data();
    void memoryCapped();
    void addCodeInsideABoxIsRefused();
    void crashesEndOnlyTheEngine_data();
    void crashesEndOnlyTheEngine();
    void promiseJobsRunUnderTheLimit_data();
    void promiseJobsRunUnderTheLimit();
    void stopNowEndsTheEngine();
    void abandonedScriptKeepsItsPlace_data();
    void abandonedScriptKeepsItsPlace();
    void engineKeptFromDisplayAndFiles();
    void brokenEngineEnded_data();
    void brokenEngineEnded();
    void engineEndsWhileABoxIsOpen();

    // The window.
    void loadState();
    void runListsErrors_data();
    void runListsErrors();
    void laterRunCallsEarlierFunction_data();
    void laterRunCallsEarlierFunction();
    void emptyScriptAddsNothing_data();
    void emptyScriptAddsNothing();
    void languageRule();
    void msgBoxAndAlertReachMessageBoxes_data();
    void msgBoxAndAlertReachMessageBoxes();
    void endlessScriptInWindow_data();
    void endlessScriptInWindow();
    void loadAppendsFile();
    void loadCancelAndUnreadable();
    void saveScript();
    void saveScriptNeverProposesThePage();
    void saveOverExistingAsks_data();
    void saveOverExistingAsks();
    void saveFailureKeepsOldFile();
    void sendToEditor_data();
    void sendToEditor();
    void reopeningStartsFresh();
    void holdingScriptsLeaveDocumentSaved_data();
    void holdingScriptsLeaveDocumentSaved();
    void scriptBoxWrapsLongLines();
    void tabLeavesScriptBox();
    void scriptBoxKeys_data();
    void scriptBoxKeys();
    void loadRefusesWhatIsNoTextFile_data();
    void loadRefusesWhatIsNoTextFile();
    void sendPastTheLimitIsRefused();
    void runKeepsWindowPaintedAndEscapeStops();
    void closeBoxStopsRunAndCloses();
    void loadedScriptKeepsItsEncoding_data();
    void loadedScriptKeepsItsEncoding();
    void inputBoxCancelIsEmpty();
};

namespace {

// Stands in for the person at the boxes: every message prompt is appended to boxes in the order
// shown and answered with 1, and every input box is answered with no value.
struct Recorder {
    QStringList boxes;
    // The msgBox lambda captures this, so prompts reach this Recorder's list only while it lives;
    // copies of the returned ScriptUi still write into the same Recorder.
    ScriptUi ui() {
        ScriptUi u;
        // Answering 1 reads as OK: in confirmAndPrompt the answers 1 then 2 turn into confirm
        // results true then false.
        u.msgBox = [this](const QString& prompt, int, const QString&) {
            boxes << prompt;
            return 1;
        };
        // An empty optional is the cancelled input box; a JScript prompt sees it as null, as
        // confirmAndPrompt checks.
        u.inputBox = [](const QString&, const QString&, const QString&) {
            return std::optional<QString>();
        };
        return u;
    }
};

// The window as the Tools menu makes it, shown but not run modally.
struct Window {
    ScriptedPlatform p;
    Form1 form{*p.platform};
    frm_script_debugger w{form.context()};
    // Shown with show() rather than run modally, so the test keeps control and can click buttons
    // and read results at once.
    Window() { w.show(); }
    // Puts the code in the script box and clicks Run; the callers read errors and boxes straight
    // after, so the run has finished when click() returns.
    void run(const QString& code) {
        w.se->setText(code);
        w.cmd_run->click();
    }
};

} // namespace

// --- the host ---------------------------------------------------------------------------------

void TestScriptDebugger::errorDescriptions_data() {
    // One row per error: the language, the code, the exact description the host reports and the
    // line it names.
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("description");
    QTest::addColumn<int>("line");
    // Line counting takes both CRLF and a bare LF as a line break, as the third row shows with LF
    // only.
    QTest::newRow("js undefined name") << "JScript"
                                       << "var a = 1;\r\nx + 1;"
                                       << "ReferenceError: x is not defined (line 2)" << 2;
    QTest::newRow("js syntax") << "JScript"
                               << "var a = 1;\r\nif (a {\r\n}"
                               << "SyntaxError: Expected token `)' (line 2)" << 2;
    QTest::newRow("js inside a function") << "JScript"
                                          << "function g() {\n  return y;\n}\ng();"
                                          << "ReferenceError: y is not defined (line 2)" << 2;
    // A thrown plain value gets the "Exception thrown and not caught" wording, while a thrown
    // Error object (next row) shows its own name and message.
    QTest::newRow("js thrown value") << "JScript"
                                     << "\n\nthrow 5;"
                                     << "Exception thrown and not caught: 5 (line 3)" << 3;
    QTest::newRow("js thrown error") << "JScript"
                                     << "throw new TypeError('bad');"
                                     << "TypeError: bad (line 1)" << 1;
    QTest::newRow("js endless recursion")
        << "JScript"
        << "var depth = 0;\nfunction r() { return r() + 1; }\nr();"
        << "RangeError: Maximum call stack size exceeded. (line 2)" << 2;
    QTest::newRow("vbs missing End") << "VBScript"
                                     << "Sub s\r\n  x = 1\r\n"
                                     << "Expected 'End' (line 3)" << 3;
    QTest::newRow("vbs undefined under Option Explicit")
        << "VBScript"
        << "Option Explicit\r\nDim a\r\nb = 1"
        << "Variable is undefined: 'b' (line 3)" << 3;
    QTest::newRow("vbs division by zero") << "VBScript"
                                          << "a = 1\r\nb = a / 0"
                                          << "Division by zero (line 2)" << 2;
    // Execute runs a string built at run time; the description names both the line inside the
    // executed text (2, the division) and the outer line of the Execute statement (3), and Line
    // holds the outer one.
    QTest::newRow("vbs inside Execute: both lines")
        << "VBScript"
        << "a = 1\r\n\r\nExecute \"b = 2\" & vbCrLf & \"c = b / 0\""
        << "Division by zero (line 2 of the executed code, line 3)" << 3;
}

void TestScriptDebugger::errorDescriptions() {
    QFETCH(QString, language);
    QFETCH(QString, code);
    QFETCH(QString, description);
    QFETCH(int, line);
    // A fresh host per row, so no error or definition carries over from an earlier row.
    ScriptControl sc;
    QVERIFY(sc.setLanguage(language));
    // AddCode returns false when the code raises an error, and the error is then read through
    // Error().
    QVERIFY(!sc.AddCode(code));
    QCOMPARE(sc.Error().Description, description);
    QCOMPARE(sc.Error().Line, line);
    // The next call that raises nothing clears it.
    QVERIFY(sc.AddCode(QStringLiteral("a = 2")));
    QCOMPARE(sc.Error().Description, QString());
}

void TestScriptDebugger::moduleKeepsDefinitions_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("define");
    QTest::addColumn<QString>("use");
    QTest::newRow("JScript") << "JScript"
                             << "var n = 20;\r\nfunction twice(a) { return a * 2; }"
                             << "n = n + 1;\r\nalert(twice(n));";
    QTest::newRow("VBScript") << "VBScript"
                              << "n = 20\r\nFunction Twice(a)\r\n  Twice = a * 2\r\nEnd Function"
                              << "n = n + 1\r\nMsgBox Twice(n)";
}

// The first run defines n and Twice; each later run reuses the same module. Worked through: n is
// 20, the first use makes it 21 and shows 42; the second makes it 22 and shows 44.
void TestScriptDebugger::moduleKeepsDefinitions() {
    QFETCH(QString, language);
    QFETCH(QString, define);
    QFETCH(QString, use);
    ScriptControl sc;
    Recorder r;
    sc.setUi(r.ui());
    // Without AllowUI the boxes are refused, as noUiMeansPermissionDenied shows, so every test
    // that expects boxes turns it on.
    sc.setAllowUI(true);
    sc.setLanguage(language);
    // QVERIFY2 prints the host's error description when a run fails, so a failure shows the
    // script's own error.
    QVERIFY2(sc.AddCode(define), qPrintable(sc.Error().Description));
    // Top-level statements run on every call: n grows each time.
    QVERIFY2(sc.AddCode(use), qPrintable(sc.Error().Description));
    QVERIFY2(sc.AddCode(use), qPrintable(sc.Error().Description));
    QCOMPARE(r.boxes, QStringList({"42", "44"}));
}

// Each language keeps a module of its own: the VBScript assignment to who does not touch the
// JScript variable, so switching back shows "js", then "vbs".
void TestScriptDebugger::languagesKeepTheirOwnModules() {
    ScriptControl sc;
    Recorder r;
    sc.setUi(r.ui());
    sc.setAllowUI(true);
    // "Javascript" is accepted as another name for JScript, as languageNames checks.
    sc.setLanguage(QStringLiteral("Javascript"));
    QVERIFY(sc.AddCode(QStringLiteral("var who = 'js';")));
    sc.setLanguage(QStringLiteral("VBScript"));
    QVERIFY(sc.AddCode(QStringLiteral("who = \"vbs\"")));
    sc.setLanguage(QStringLiteral("Javascript"));
    QVERIFY(sc.AddCode(QStringLiteral("alert(who);")));
    sc.setLanguage(QStringLiteral("VBScript"));
    QVERIFY(sc.AddCode(QStringLiteral("MsgBox who")));
    QCOMPARE(r.boxes, QStringList({"js", "vbs"}));
}

void TestScriptDebugger::languageNames_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("language");
    QTest::newRow("Javascript") << "Javascript" << true << "JScript";
    QTest::newRow("JScript") << "JScript" << true << "JScript";
    QTest::newRow("lower case") << "javascript" << true << "JScript";
    QTest::newRow("VBScript") << "VBScript" << true << "VBScript";
    QTest::newRow("upper case") << "VBSCRIPT" << true << "VBScript";
    QTest::newRow("unknown") << "Python" << false << "JScript";
    QTest::newRow("empty") << "" << false << "JScript";
}

// Language names are matched without regard to case, and every accepted name is reported under its
// canonical spelling.
void TestScriptDebugger::languageNames() {
    QFETCH(QString, name);
    QFETCH(bool, accepted);
    QFETCH(QString, language);
    ScriptControl sc;
    // A new host starts in VBScript.
    QCOMPARE(sc.Language(), QStringLiteral("VBScript"));
    // Setting JScript first makes a refused name visible: the language then stays JScript, which
    // could not be told apart from a reset to the VBScript default.
    sc.setLanguage(QStringLiteral("JScript"));
    QCOMPARE(sc.setLanguage(name), accepted);
    QCOMPARE(sc.Language(), language);
}

void TestScriptDebugger::boxesRunOnCallersThread_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("code");
    QTest::newRow("JScript") << "JScript"
                             << "alert('a'); var t = prompt('b', 'c');";
    QTest::newRow("VBScript") << "VBScript"
                              << "MsgBox \"a\"\r\nt = InputBox(\"b\", \"\", \"c\")";
}

// Both callbacks record the thread they run on; the engine runs in a process of its own, yet its
// boxes must reach the caller on the thread that called AddCode.
void TestScriptDebugger::boxesRunOnCallersThread() {
    QFETCH(QString, language);
    QFETCH(QString, code);
    ScriptControl sc;
    QList<QThread*> threads;
    ScriptUi ui;
    ui.msgBox = [&](const QString&, int, const QString&) {
        threads << QThread::currentThread();
        return 1;
    };
    // The answer is prompt plus default, "b" + "c" here, so a value reaches the script either way;
    // only the thread is checked.
    ui.inputBox = [&](const QString& prompt, const QString&, const QString& defaultText) {
        threads << QThread::currentThread();
        return std::optional<QString>(prompt + defaultText);
    };
    sc.setUi(ui);
    sc.setAllowUI(true);
    sc.setLanguage(language);
    QVERIFY2(sc.AddCode(code), qPrintable(sc.Error().Description));
    // Exactly two callbacks, one box and one input box, both on the test's own thread.
    QCOMPARE(threads.size(), 2);
    QCOMPARE(threads[0], QThread::currentThread());
    QCOMPARE(threads[1], QThread::currentThread());
}

// confirm goes through msgBox and prompt through inputBox; answers and inputs are consumed front
// first, one per box, so their order is the order of the calls in the script.
void TestScriptDebugger::confirmAndPrompt() {
    ScriptControl sc;
    QList<int> styles;
    QList<int> answers = {1, 2};
    // The first prompt gets "typed", the second gets no value, which the script sees as null.
    QList<std::optional<QString>> inputs = {QStringLiteral("typed"), std::nullopt};
    QStringList defaults;
    ScriptUi ui;
    ui.msgBox = [&](const QString& prompt, int style, const QString&) {
        Q_UNUSED(prompt);
        styles << style;
        return answers.takeFirst();
    };
    ui.inputBox = [&](const QString&, const QString&, const QString& defaultText) {
        defaults << defaultText;
        return inputs.takeFirst();
    };
    QStringList results;
    sc.setUi(ui);
    sc.setAllowUI(true);
    sc.setLanguage(QStringLiteral("JScript"));
    // Four calls in one array: confirm('a') takes 1 and gives true, confirm('b') takes 2 and gives
    // false, prompt('c','d') gives "typed", prompt('e') gives null.
    QVERIFY(sc.AddCode(QStringLiteral("var r = [confirm('a'), confirm('b'), prompt('c', 'd'), "
                                      "prompt('e')];")));
    // Turning the array into text in a separate run shows r outlived the run that made it.
    QVERIFY(sc.AddCode(QStringLiteral("var s = JSON.stringify(r);")));
    // msgBox is replaced before alert runs, because the first lambda would call takeFirst on an
    // answers list that is already empty.
    ui.msgBox = [&](const QString& prompt, int, const QString&) {
        results << prompt;
        return 1;
    };
    sc.setUi(ui);
    QVERIFY(sc.AddCode(QStringLiteral("alert(s);")));
    // The JSON of the array as the script built it.
    QCOMPARE(results, QStringList({R"([true,false,"typed",null])"}));
    // confirm asks with OK and Cancel and the question icon.
    QCOMPARE(styles, QList<int>({0x21, 0x21}));
    // A prompt without a default passes an empty default text, not a missing one.
    QCOMPARE(defaults, QStringList({"d", ""}));
}

void TestScriptDebugger::noUiMeansPermissionDenied_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("description");
    QTest::newRow("alert") << "var a = 1;\nalert('x');"
                           << "Error: Permission denied: 'alert' (line 2)";
    QTest::newRow("prompt") << "prompt('x');"
                            << "Error: Permission denied: 'prompt' (line 1)";
}

// AllowUI is left off, so boxes in the script fail with a permission error naming the call and its
// line, and the UI callbacks are never reached.
void TestScriptDebugger::noUiMeansPermissionDenied() {
    QFETCH(QString, code);
    QFETCH(QString, description);
    ScriptControl sc;
    Recorder r;
    sc.setUi(r.ui());
    sc.setLanguage(QStringLiteral("JScript"));
    QVERIFY(!sc.AddCode(code));
    QCOMPARE(sc.Error().Description, description);
    // The Recorder's list stays empty: the refusal happens before any box is shown.
    QVERIFY(r.boxes.isEmpty());
}

void TestScriptDebugger::endlessLoopStoppedByUser_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("define");
    QTest::addColumn<QString>("loop");
    QTest::addColumn<QString>("after");
    // Each row has a definition run, a loop run that never ends on its own, and a check run that
    // uses the definition afterwards.
    QTest::newRow("while(true){}") << "JScript"
                                   << "var kept = 'still here';"
                                   << "var i = 0;\nwhile (true) { i++; }"
                                   << "alert(kept + ' ' + (i > 0));";
    // The loop sits inside a function; after the stop the check cannot read i, so it shows a
    // literal true.
    QTest::newRow("for(;;){} in a function") << "JScript"
                                             << "var kept = 'still here';"
                                             << "function spin() { for (;;) {} }\nspin();"
                                             << "alert(kept + ' ' + true);";
    // In VBScript the colon separates statements on one line, so Do : i = i + 1 : Loop is an
    // endless loop.
    QTest::newRow("Do : Loop") << "VBScript"
                               << "kept = \"still here\""
                               << "i = 0\r\nDo : i = i + 1 : Loop"
                               << "MsgBox kept & \" \" & (i > 0)";
}

// With a 300 ms limit and keepWaiting answering No, the host asks once after about 300 ms and
// stops the script; the module's definitions survive the stop.
void TestScriptDebugger::endlessLoopStoppedByUser() {
    QFETCH(QString, language);
    QFETCH(QString, define);
    QFETCH(QString, loop);
    QFETCH(QString, after);
    ScriptControl sc;
    Recorder r;
    ScriptUi ui = r.ui();
    QList<int> asked;
    int ticks = 0;
    // A 20 ms timer counts event loop passes during the run; five ticks or more mean the caller's
    // loop kept running for at least about 100 ms while the script did.
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
    ticker.start(20);
    // keepWaiting receives the milliseconds the script has run; returning false is the answer No.
    ui.keepWaiting = [&](int elapsedMs) {
        asked << elapsedMs;
        return false;
    };
    sc.setUi(ui);
    sc.setAllowUI(true);
    sc.setLanguage(language);
    sc.setTimeout(300);
    QVERIFY(sc.AddCode(define));
    QElapsedTimer clock;
    clock.start();
    QVERIFY(!sc.AddCode(loop));
    // Five seconds is far above the 300 ms limit, so the check fails only if the stop never came
    // through.
    QVERIFY2(clock.elapsed() < 5000, "the stop took too long");
    QCOMPARE(asked.size(), 1);
    QVERIFY(asked[0] >= 300);
    QVERIFY2(sc.Error().Description.startsWith(
                 QLatin1String("Script stopped by the user after running for ")),
             qPrintable(sc.Error().Description));
    // The caller's event loop ran while the script did.
    QVERIFY(ticks >= 5);
    // The module survives the stop and the host works as before.
    QVERIFY2(sc.AddCode(after), qPrintable(sc.Error().Description));
    // VBScript writes a Boolean as True and JScript as true, so the expected text depends on the
    // row's language.
    const QString expected =
        language == QLatin1String("VBScript") ? "still here True" : "still here true";
    QCOMPARE(r.boxes, QStringList({expected}));
}

// keepWaiting returns true while fewer than three questions were asked: Yes at the first two, No
// at the third, so the host asks exactly three times.
void TestScriptDebugger::keepWaitingAsksAgain() {
    ScriptControl sc;
    QList<int> asked;
    ScriptUi ui;
    ui.keepWaiting = [&](int elapsedMs) {
        asked << elapsedMs;
        return asked.size() < 3;
    };
    sc.setUi(ui);
    sc.setLanguage(QStringLiteral("JScript"));
    sc.setTimeout(200);
    QVERIFY(!sc.AddCode(QStringLiteral("while (true) {}")));
    QCOMPARE(asked.size(), 3);
    // Each further wait lasts a whole limit again.
    QVERIFY(asked[1] >= asked[0] + 200);
    QVERIFY(asked[2] >= asked[1] + 200);
    QVERIFY(sc.Error().Description.startsWith(QLatin1String("Script stopped by the user")));
}

// With no keepWaiting callback the host asks nothing and stops at the limit itself.
void TestScriptDebugger::noQuestionStopsAtLimit() {
    ScriptControl sc;
    sc.setLanguage(QStringLiteral("JScript"));
    sc.setTimeout(200);
    QElapsedTimer clock;
    clock.start();
    QVERIFY(!sc.AddCode(QStringLiteral("for (;;) {}")));
    QVERIFY(clock.elapsed() >= 200);
    // The limit is written in seconds: 200 ms becomes 0.2 seconds.
    QCOMPARE(sc.Error().Description,
             QStringLiteral("Script stopped: it ran longer than the limit of 0.2 seconds"));
    // A script that ends within the limit is left alone.
    QVERIFY(sc.AddCode(QStringLiteral("var t = Date.now(); while (Date.now() - t < 50) {}")));
}

// Time spent in a box is left out of the script's running time: 800 ms in the box plus 150 ms of
// running would pass the 400 ms limit only if the box counted.
void TestScriptDebugger::boxTimeDoesNotCount() {
    ScriptControl sc;
    int asked = 0;
    ScriptUi ui;
    ui.msgBox = [](const QString&, int, const QString&) {
        // The user reads the box for a while; the event loop runs meanwhile.
        QElapsedTimer reading;
        reading.start();
        // qWait keeps the event loop running while the box is open, as it would while a real box
        // waits for the person.
        while (reading.elapsed() < 800)
            QTest::qWait(20);
        return 1;
    };
    ui.keepWaiting = [&](int) {
        ++asked;
        return true;
    };
    sc.setUi(ui);
    sc.setAllowUI(true);
    sc.setLanguage(QStringLiteral("JScript"));
    sc.setTimeout(400);
    // 150 ms of running after 800 ms in a box: over the limit only if reading counted.
    QVERIFY2(sc.AddCode(QStringLiteral("alert('one');\n"
                                       "var t = Date.now(); while (Date.now() - t < 150) {}")),
             qPrintable(sc.Error().Description));
    // No question at all: only the 150 ms of running counted.
    QCOMPARE(asked, 0);
}

void TestScriptDebugger::boxLoopStopped_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("loop");
    // i is never increased, so the condition i < 3 always holds and the MsgBox repeats forever.
    QTest::newRow("MsgBox, the increment forgotten")
        << "VBScript"
        << "i = 0\r\nDo While i < 3 : MsgBox \"Row \" & i : Loop";
    QTest::newRow("InputBox") << "VBScript"
                              << "Do : s = InputBox(\"Name?\") : Loop";
    QTest::newRow("alert") << "JScript"
                           << "for (;;) alert('again');";
    // Each call shows a box and then calls itself, so boxes come one after another with no loop
    // written.
    QTest::newRow("prompt in a recursion") << "JScript"
                                           << "function ask() { prompt('Name?'); ask(); } ask();";
    // Each pass of the loop replaces x with a new T, which ends the previous object and runs its
    // Class_Terminate with its box.
    QTest::newRow("MsgBox in Class_Terminate")
        << "VBScript"
        << "Class T\r\nSub Class_Terminate : MsgBox \"bye\" : End Sub\r\nEnd Class\r\n"
           "Do : Set x = New T : Loop";
}

// Box after box, each answered at once: the question comes once the limit has passed, boxes
// included, and No ends the script without another box.
void TestScriptDebugger::boxLoopStopped() {
    // Boxes take about 2 ms each, so with a 300 ms limit many boxes come before the first
    // question.
    QFETCH(QString, language);
    QFETCH(QString, loop);
    ScriptControl sc;
    int boxes = 0;
    int boxesWhenAsked = -1;
    QList<int> asked;
    ScriptUi ui;
    ui.msgBox = [&](const QString&, int, const QString&) {
        ++boxes;
        QTest::qWait(2); // the user answers quickly
        return 1;
    };
    ui.inputBox = [&](const QString&, const QString&, const QString&) {
        ++boxes;
        QTest::qWait(2);
        return std::optional<QString>(QStringLiteral("x"));
    };
    // Records when the question came and how many boxes had been shown by then; Yes the first
    // time, No the second.
    ui.keepWaiting = [&](int elapsedMs) {
        asked << elapsedMs;
        boxesWhenAsked = boxes;
        return asked.size() < 2; // Yes once, then No
    };
    sc.setUi(ui);
    sc.setAllowUI(true);
    sc.setLanguage(language);
    sc.setTimeout(300);
    QElapsedTimer clock;
    clock.start();
    QVERIFY(!sc.AddCode(loop));
    QVERIFY2(clock.elapsed() < 3000, "the stop took too long");
    QCOMPARE(asked.size(), 2);
    QVERIFY(asked[0] >= 300);
    QVERIFY(asked[1] >= asked[0] + 300);
    // Equal counts prove that after No the script showed no further box.
    QCOMPARE(boxes, boxesWhenAsked);
    QVERIFY2(sc.Error().Description.startsWith(
                 QLatin1String("Script stopped by the user after running for ")),
             qPrintable(sc.Error().Description));
    // Besides the wording, the error number marks a stop by the user.
    QCOMPARE(sc.Error().Number, int(scripthost::StoppedByUser));
    // Nothing of the stopped script runs any more, and the host works as before.
    const int before = boxes;
    QVERIFY2(sc.AddCode(language == QLatin1String("VBScript") ? "MsgBox 1" : "alert(1)"),
             qPrintable(sc.Error().Description));
    QCOMPARE(boxes, before + 1);
}

// Every pass ends an object whose Class_Terminate turns on On Error Resume Next and then loops, so
// the stop usually arrives inside that handler; it must end the whole script, not just the handler
// it lands in.
void TestScriptDebugger::stopHoldsInClassTerminate() {
    ScriptControl sc;
    int asked = 0;
    ScriptUi ui;
    ui.keepWaiting = [&](int) {
        ++asked;
        return false;
    };
    sc.setUi(ui);
    // No setLanguage here: the host starts in VBScript.
    sc.setTimeout(300);
    // Every pass ends an object whose Class_Terminate loops for a while; the stop comes while
    // one of them runs and must end the whole script.
    QElapsedTimer clock;
    clock.start();
    QVERIFY(!sc.AddCode(QStringLiteral("Class T\r\n"
                                       "Sub Class_Terminate\r\n"
                                       "On Error Resume Next\r\n"
                                       "For j = 1 To 200000 : Next\r\n"
                                       "End Sub\r\n"
                                       "End Class\r\n"
                                       "Do : Set x = New T : Loop")));
    // The script would never end on its own, so taking 3 seconds or more means the stop was lost
    // inside the handler.
    QVERIFY2(clock.elapsed() < 3000, "the stop was swallowed");
    QCOMPARE(asked, 1);
    QVERIFY(sc.Error().Description.startsWith(QLatin1String("Script stopped by the user")));
    // The module is kept: this stop did not end the engine's process, which would add the phrase
    // about what earlier runs defined.
    QVERIFY(!sc.Error().Description.contains(QLatin1String("what earlier runs defined is gone")));
}

void TestScriptDebugger::teardownRunsTerminateBoxes_data() {
    QTest::addColumn<QString>("handler");
    QTest::addColumn<int>("questions");
    // A handler that shows one box finishes by itself, so no question is asked; the endless rows
    // each get one question, answered No.
    QTest::newRow("one box") << "MsgBox \"bye \" & name" << 0;
    QTest::newRow("endless boxes") << "Do : MsgBox \"bye \" & name : Loop" << 1;
    QTest::newRow("endless loop") << "MsgBox \"bye \" & name : Do : Loop" << 1;
}

// Objects alive when the host goes: their Class_Terminate runs with its boxes, under the limit
// and its question, and the host's end never waits for good.
void TestScriptDebugger::teardownRunsTerminateBoxes() {
    // Two objects a and b are alive when the host ends; their Class_Terminate handlers run then,
    // with boxes, the limit and the question.
    QFETCH(QString, handler);
    QFETCH(int, questions);
    Recorder r;
    int asked = 0;
    ScriptUi ui = r.ui();
    ui.keepWaiting = [&](int) {
        ++asked;
        return false;
    };
    QElapsedTimer clock;
    {
        ScriptControl sc;
        sc.setUi(ui);
        sc.setAllowUI(true);
        sc.setTimeout(300);
        QVERIFY2(sc.AddCode(QStringLiteral("Class T\r\nPublic name\r\n"
                                           "Sub Class_Terminate : %1 : End Sub\r\n"
                                           "End Class\r\n"
                                           "Set a = New T : a.name = \"a\"\r\n"
                                           "Set b = New T : b.name = \"b\"")
                                .arg(handler)),
                 qPrintable(sc.Error().Description));
        // The definition run shows no box; every box recorded later comes from the teardown.
        QVERIFY(r.boxes.isEmpty());
        clock.start();
    }
    QVERIFY2(clock.elapsed() < 3000, "the teardown took too long");
    QCOMPARE(asked, questions);
    QVERIFY(!r.boxes.isEmpty());
    // a's handler runs first; only for the one-box row are both boxes known for certain, since in
    // the endless rows the No ends everything after the first handler starts.
    QCOMPARE(r.boxes.first(), QStringLiteral("bye a"));
    if (questions == 0)
        QCOMPARE(r.boxes, QStringList({"bye a", "bye b"}));
}

void TestScriptDebugger::unresponsiveScriptAbandoned_data() {
    QTest::addColumn<QString>("code");
    // Whether the memory cap may end it before the stop's deadline does (as the machine goes).
    QTest::addColumn<bool>("mayPassCap");
    // A recursion whose finally blocks call again keeps the engine busy in a way it does not check
    // for a stop; mayPassCap is false because it allocates little memory.
    QTest::newRow("recursion with finally")
        << "function f(){ try { f(); } finally { f(); } } f();" << false;
    // A billion-element array filled with zeros may reach the memory cap before the stop's
    // deadline, so either report is accepted.
    QTest::newRow("array bomb") << "new Array(1e9).fill(0);" << true;
}

// The JScript engine does not look at a stop inside these; the host ends the engine's process
// and starts afresh instead of waiting.
void TestScriptDebugger::unresponsiveScriptAbandoned() {
    QFETCH(QString, code);
    QFETCH(bool, mayPassCap);
    ScriptControl sc;
    Recorder r;
    ScriptUi ui = r.ui();
    ui.keepWaiting = [](int) { return false; };
    sc.setUi(ui);
    sc.setAllowUI(true);
    sc.setLanguage(QStringLiteral("JScript"));
    sc.setTimeout(300);
    // Defines a variable so the later run can tell a fresh engine from the old one.
    QVERIFY(sc.AddCode(QStringLiteral("var defined = 1;")));
    QElapsedTimer clock;
    clock.start();
    QVERIFY(!sc.AddCode(code));
    QVERIFY2(clock.elapsed() < 300 + ScriptControl::StopGraceMs + 2000, "waited for the script");
    const QString description = sc.Error().Description;
    // The abandoned case quotes the stop message inside the engine-stopped message.
    const bool unanswered = description.startsWith(
        QLatin1String("The script engine stopped: it did not answer when told to stop the script "
                      "(Script stopped by the user after running for "));
    const bool capped = mayPassCap && description.startsWith(QLatin1String(
                                          "The script engine stopped: the script used more than "));
    // Either way, the description ends by saying the earlier definitions are gone, since a new
    // process starts with an empty module.
    QVERIFY2((unanswered || capped) &&
                 description.endsWith(QLatin1String("what earlier runs defined is gone")),
             qPrintable(description));
    // A fresh host: what the earlier run defined is gone, and scripts run again.
    QVERIFY(!sc.AddCode(QStringLiteral("alert(typeof defined === 'undefined' ? 'fresh' : 'old');"
                                       "undefinedName;")));
    QCOMPARE(r.boxes, QStringList({"fresh"}));
    QVERIFY(sc.AddCode(QStringLiteral("alert('works');")));
}

void TestScriptDebugger::memoryCapped_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("code");
    // Each row keeps allocating until the cap ends it: a growing Dictionary, a large array of long
    // strings, a JScript array of strings, and one huge array.
    QTest::newRow("VBScript Dictionary") << "VBScript"
                                         << "Set d = CreateObject(\"Scripting.Dictionary\")\r\n"
                                            "Do : d.Add i, Space(1000) & i : i = i + 1 : Loop";
    QTest::newRow("VBScript strings in an array")
        << "VBScript"
        << "ReDim a(1000000)\r\nFor i = 0 To 1000000 : a(i) = Space(2000) & i : Next";
    QTest::newRow("JScript array of strings")
        << "JScript"
        << "var a = []; for (;;) a.push('x'.repeat(1000) + a.length);";
    QTest::newRow("JScript array bomb") << "JScript"
                                        << "new Array(1e9).fill(0);";
}

void TestScriptDebugger::memoryCapped() {
    QFETCH(QString, language);
    QFETCH(QString, code);
    ScriptControl sc;
    sc.setLanguage(language);
    // A 60 s limit keeps the time limit out of the way, so only the memory cap can end these
    // scripts.
    sc.setTimeout(60000);
    // 200 shifted left by 20 is 209715200 bytes, which the description states as 200 MB.
    sc.setMemoryLimit(qint64(200) << 20);
    QVERIFY(!sc.AddCode(code));
    QCOMPARE(sc.Error().Number, int(scripthost::OutOfMemory));
    QVERIFY2(sc.Error().Description.startsWith(
                 QLatin1String("The script engine stopped: the script used more than 200 MB")),
             qPrintable(sc.Error().Description));
    // After the cap the host runs code again.
    QVERIFY(sc.AddCode(language == QLatin1String("VBScript") ? "x = 1" : "var x = 1;"));
}

// A run started from inside a box of a running script is refused with its own message, and the
// outer run goes on and succeeds.
void TestScriptDebugger::addCodeInsideABoxIsRefused() {
    ScriptControl sc;
    QString inner;
    bool innerResult = true;
    ScriptUi ui;
    ui.msgBox = [&](const QString&, int, const QString&) {
        // Called while the outer alert is still open, so the host is in the middle of a run.
        innerResult = sc.AddCode(QStringLiteral("var z = 1;"));
        inner = sc.Error().Description;
        return 1;
    };
    sc.setUi(ui);
    sc.setAllowUI(true);
    sc.setLanguage(QStringLiteral("JScript"));
    QVERIFY(sc.AddCode(QStringLiteral("alert('x');")));
    QVERIFY(!innerResult);
    QCOMPARE(inner, QStringLiteral("The script host is already running a script"));
}

void TestScriptDebugger::crashesEndOnlyTheEngine_data() {
    QTest::addColumn<QString>("code");
    // Builds an array nested 30000 levels deep, each level an array holding the one before, for
    // the rows that walk it recursively.
    const QString nested = QStringLiteral("var a = []; for (var i = 0; i < 30000; i++) a = [a];\n");
    QTest::newRow("deep array to text") << nested + "String(a);";
    QTest::newRow("deep array join") << nested + "a.join();";
    QTest::newRow("deep array toLocaleString") << nested + "a.toLocaleString();";
    QTest::newRow("deep array flat") << nested + "a.flat(Infinity);";
    // A chain of 100000 proxies, each wrapping the one before; reading p.x goes down the whole
    // chain.
    QTest::newRow("100k Proxy chain")
        << "var p = {}; for (var i = 0; i < 100000; i++) p = new Proxy(p, {});\np.x;";
    // A pattern of 100000 nested groups around a single 'a'.
    QTest::newRow("RegExp with 100k nested groups")
        << "var s = '(' .repeat(100000) + 'a' + ')'.repeat(100000);\nnew RegExp(s).test('a');";
    // A million chained then callbacks queued as promise jobs.
    QTest::newRow("1e6 promise chain")
        << "var p = Promise.resolve(0);\n"
           "for (var i = 0; i < 1000000; i++) p = p.then(function (v) { return v + 1; });";
}

// Scripts that take the JScript engine down: only its process ends; the host says so in the
// program's words and the next run gets a fresh process.
void TestScriptDebugger::crashesEndOnlyTheEngine() {
    // A 60 s limit so the crash, not the time limit, ends the run.
    QFETCH(QString, code);
    ScriptControl sc;
    Recorder r;
    sc.setUi(r.ui());
    sc.setAllowUI(true);
    sc.setLanguage(QStringLiteral("JScript"));
    sc.setTimeout(60000);
    QVERIFY(sc.AddCode(QStringLiteral("var defined = 1;")));
    // enginePid gives the engine's process id while one runs, 0 when there is none.
    const qint64 first = sc.enginePid();
    QVERIFY(first > 0);
    // Most of these crash the engine; one that it survives on this machine must end cleanly.
    if (sc.AddCode(code)) {
        QCOMPARE(sc.enginePid(), first);
        return;
    }
    QCOMPARE(sc.Error().Number, int(scripthost::EngineStopped));
    QVERIFY2(
        sc.Error().Description.startsWith(QLatin1String("The script engine stopped: it ")) &&
            sc.Error().Description.endsWith(QLatin1String("what earlier runs defined is gone")),
        qPrintable(sc.Error().Description));
    // After the crash no engine process exists until the next run starts one.
    QCOMPARE(sc.enginePid(), 0);
    // typeof defined shows "undefined": the new process began with an empty module, and its pid
    // differs from the first.
    QVERIFY(sc.AddCode(QStringLiteral("alert(typeof defined);")));
    QVERIFY(sc.enginePid() != first);
    QCOMPARE(r.boxes, QStringList({"undefined"}));
}

void TestScriptDebugger::promiseJobsRunUnderTheLimit_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("stops");
    // A job that loops forever and jobs that queue themselves again never end; the third sets kept
    // to 20 + 1 and ends.
    QTest::newRow("a job that loops")
        << "Promise.resolve().then(function () { for (;;) {} });" << true;
    QTest::newRow("jobs that queue jobs for good")
        << "function again() { Promise.resolve().then(again); } again();" << true;
    QTest::newRow("a job that ends")
        << "Promise.resolve(20).then(function (v) { kept = v + 1; });" << false;
}

// Promise reactions belong to the run that queued them: they run before it ends, under its time
// limit, and a stop ends them like any loop, the module kept.
void TestScriptDebugger::promiseJobsRunUnderTheLimit() {
    QFETCH(QString, code);
    QFETCH(bool, stops);
    ScriptControl sc;
    Recorder r;
    ScriptUi ui = r.ui();
    int asked = 0;
    ui.keepWaiting = [&](int) {
        ++asked;
        return false;
    };
    sc.setUi(ui);
    sc.setAllowUI(true);
    sc.setLanguage(QStringLiteral("JScript"));
    sc.setTimeout(300);
    QVERIFY(sc.AddCode(QStringLiteral("var kept = 'module';")));
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(sc.AddCode(code), !stops);
    QVERIFY2(clock.elapsed() < 3000, "the stop took too long");
    QCOMPARE(asked, stops ? 1 : 0);
    if (stops)
        QVERIFY2(sc.Error().Description.startsWith(QLatin1String("Script stopped by the user")) &&
                     !sc.Error().Description.contains(QLatin1String("gone")),
                 qPrintable(sc.Error().Description));
    QVERIFY(sc.AddCode(QStringLiteral("alert(kept);")));
    // For the ending row the job already ran inside its own run, so the next run sees 21.
    QCOMPARE(r.boxes, QStringList({stops ? "module" : "21"}));
}

// Escape and the close box: the script and its process end at once, whatever the script does.
void TestScriptDebugger::stopNowEndsTheEngine() {
    ScriptControl sc;
    sc.setLanguage(QStringLiteral("JScript"));
    sc.setTimeout(60000);
    QVERIFY(sc.AddCode(QStringLiteral("var a = 1;")));
    const qint64 pid = sc.enginePid();
    // The single shot fires from the caller's event loop, which keeps running during AddCode, 300
    // ms into the run.
    QTimer::singleShot(300, [&] { sc.stopNow(); });
    QElapsedTimer clock;
    clock.start();
    // A loop the engine cannot be told to leave, and the plain kind.
    QVERIFY(!sc.AddCode(QStringLiteral("function f(){ try { f(); } finally { f(); } } f();")));
    QVERIFY2(clock.elapsed() < 1500, "the stop was not at once");
    QVERIFY2(
        sc.Error().Description.startsWith(QLatin1String("Script stopped by the user")) &&
            sc.Error().Description.endsWith(QLatin1String("what earlier runs defined is gone")),
        qPrintable(sc.Error().Description));
    // The process is gone, its memory with it.
    QVERIFY(!QFileInfo::exists(QStringLiteral("/proc/%1").arg(pid)));
    QVERIFY(sc.AddCode(QStringLiteral("var b = 2;")));
    // An engine ended from outside between two runs: the next run gets a fresh one.
    ::kill(pid_t(sc.enginePid()), SIGKILL);
    QTest::qWait(100);
    // The next run starts a new engine rather than writing to the dead one and failing.
    QVERIFY2(sc.AddCode(QStringLiteral("var c = typeof b;")), qPrintable(sc.Error().Description));
}

void TestScriptDebugger::abandonedScriptKeepsItsPlace_data() {
    // atOnce true stops the run with stopNow after 300 ms; false lets the 200 ms limit pass and
    // answers No.
    QTest::addColumn<bool>("atOnce"); // Escape or the close box; otherwise No at the limit
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("unit");
    // A loop in a procedure of the first run, called by the second: the place is in the first.
    QTest::newRow("stopped at once in earlier code")
        << true << "x = 1\r\nSub Spin()\r\n  Do\r\n    n = n + 1\r\n  Loop\r\nEnd Sub" << 4 << 1;
    // Long string work with no loop between (600 statements, seconds of work): the engine
    // does not see the stop in time and is ended; the place is the statement it was in.
    QString work = QStringLiteral("s = Space(5000000)");
    for (int i = 0; i < 600; ++i)
        work += QStringLiteral("\r\nt = Replace(s, \" \", \"ab\")");
    QTest::newRow("unanswered stop at the limit") << false << work << 0 << 2;
}

// A script whose process the host ends still reports the line it was running and the run that
// line belongs to.
void TestScriptDebugger::abandonedScriptKeepsItsPlace() {
    QFETCH(bool, atOnce);
    QFETCH(QString, code);
    QFETCH(int, line);
    QFETCH(int, unit);
    ScriptControl sc;
    ScriptUi ui;
    ui.keepWaiting = [](int) { return false; };
    sc.setUi(ui);
    // The stop-at-once row needs a limit that never comes in its 300 ms; the other needs the short
    // limit.
    sc.setTimeout(atOnce ? 60000 : 200);
    const bool inEarlierCode = atOnce;
    // For the at-once row the loop goes in the first run and the call in the second; otherwise the
    // first run only sets x.
    QVERIFY(sc.AddCode(inEarlierCode ? code : QStringLiteral("x = 1")));
    if (atOnce)
        QTimer::singleShot(300, [&] { sc.stopNow(); });
    QVERIFY(!sc.AddCode(inEarlierCode ? QStringLiteral("y = 2\r\nSpin") : code));
    const ScriptHostError& e = sc.Error();
    QVERIFY2(e.Description.contains(QLatin1String("what earlier runs defined is gone")),
             qPrintable(e.Description));
    QCOMPARE(e.Unit, unit);
    if (line > 0) {
        QCOMPARE(e.Line, line);
    } else {
        // Which Replace runs when the stop comes depends on the machine: one of them.
        QVERIFY2(e.Line >= 2 && e.Line <= int(code.count(QLatin1Char('\n'))) + 1,
                 qPrintable(e.Description));
    }
    // The place is also written at the end of the description.
    QVERIFY2(e.Description.endsWith(QStringLiteral(" (line %1)").arg(e.Line)),
             qPrintable(e.Description));
}

namespace {
// Reads a file from /proc/<pid>; gives an empty array when it cannot be opened.
QByteArray procFile(qint64 pid, const char* name) {
    QFile f(QStringLiteral("/proc/%1/%2").arg(pid).arg(QLatin1String(name)));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

// The engine's process gets its pipes and nothing else of the editor's: no display, no session
// bus, no other open file, the root folder as its working folder, no way to more privileges.
void TestScriptDebugger::engineKeptFromDisplayAndFiles() {
    qputenv("DISPLAY", ":99");
    qputenv("WAYLAND_DISPLAY", "wayland-9");
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nowhere");
    QTemporaryDir dir;
    // dup gives a new descriptor without close-on-exec, so it would pass into a child process
    // unless the host closes it.
    QFile open(dir.filePath(QStringLiteral("held.txt"))); // an fd without close-on-exec
    QVERIFY(open.open(QIODevice::WriteOnly));
    const int leaked = ::dup(open.handle());
    ScriptControl sc;
    QVERIFY(sc.AddCode(QStringLiteral("x = 1")));
    const qint64 pid = sc.enginePid();
    QVERIFY(pid > 0);
    // environ holds NUL-separated NAME=value entries.
    const QList<QByteArray> environment = procFile(pid, "environ").split('\0');
    for (const QByteArray& entry : environment) {
        QVERIFY2(!entry.startsWith("DISPLAY=") && !entry.startsWith("WAYLAND_DISPLAY=") &&
                     !entry.startsWith("DBUS_SESSION_BUS_ADDRESS=") && !entry.startsWith("HOME="),
                 entry.constData());
    }
    // Its standard input, output and error are pipes to the editor; anything else open is its
    // own (the event loop's eventfd), never a file, socket or pipe the editor held.
    const QDir fds(QStringLiteral("/proc/%1/fd").arg(pid));
    // Every open descriptor appears as a symbolic link in /proc/<pid>/fd; QDir::System is needed
    // to list them.
    const QStringList names = fds.entryList(QDir::NoDotAndDotDot | QDir::System);
    QVERIFY(names.size() >= 3);
    for (const QString& name : names) {
        const QString target = QFile::symLinkTarget(fds.filePath(name));
        // Descriptors 0, 1 and 2 must point to pipes; any higher one must be an anonymous inode,
        // so the duplicated file must not appear.
        if (name.toInt() <= 2)
            QVERIFY2(target.contains(QLatin1String("pipe:")), qPrintable(name + " " + target));
        else
            QVERIFY2(target.contains(QLatin1String("anon_inode:")),
                     qPrintable(name + " " + target));
    }
    // It can never gain privileges, and on this architecture the calls that reach the network,
    // other processes or programs are refused.
    const QByteArray status = procFile(pid, "status");
    // NoNewPrivs 1 means the process can never gain privileges through exec.
    QVERIFY(status.contains("NoNewPrivs:\t1"));
#if defined(__x86_64__)
    // Seccomp 2 in /proc status is filter mode: a system call filter is installed. Checked only on
    // x86_64.
    QVERIFY(status.contains("Seccomp:\t2"));
#endif
    // The working folder must be the root folder.
    QCOMPARE(QFileInfo(QStringLiteral("/proc/%1/cwd").arg(pid)).symLinkTarget(),
             QStringLiteral("/"));
    ::close(leaked);
    qunsetenv("DISPLAY");
    qunsetenv("WAYLAND_DISPLAY");
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
}

void TestScriptDebugger::brokenEngineEnded_data() {
    // Each row starts a fake engine in a mode that breaks the message rules one way, with the
    // reason the host must give.
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("why");
    QTest::newRow("unknown kind") << "unknown-kind"
                                  << "it sent a message that is not valid: unknown message kind 99";
    QTest::newRow("a kind only the editor sends")
        << "editor-kind"
        << "it sent a message that is not valid: a request only the editor makes";
    QTest::newRow("bytes left over") << "bytes-left-over"
                                     << "it sent a message that is not valid: 3 bytes follow";
    QTest::newRow("text past the end")
        << "text-past-the-end"
        << "it sent a message that is not valid: the message ends inside";
    QTest::newRow("not UTF-8") << "not-utf8"
                               << "it sent a message that is not valid: a text is not UTF-8";
    QTest::newRow("negative line") << "negative-line"
                                   << "it sent a message that is not valid: a count or line is";
    QTest::newRow("oversized") << "oversized"
                               << "it sent a message that is not valid: a message of 1073741824 "
                                  "bytes, more than the 1048576 allowed";
    QTest::newRow("empty") << "empty"
                           << "it sent a message that is not valid: an empty message";
    QTest::newRow("box after box without waiting")
        << "flood"
        << "it sent a message that is not valid: a message out of turn";
    QTest::newRow("place nobody asked for")
        << "unasked-position"
        << "it sent a message that is not valid: a place nobody asked for";
    QTest::newRow("started twice") << "started-twice"
                                   << "it sent a message that is not valid: started twice";
    // Unlike the rows above, these two end the process: one exits with status 0 mid-message, one
    // crashes after showing a box.
    QTest::newRow("truncated") << "truncated"
                               << "it ended with status 0 in the middle of a message";
    QTest::newRow("crash after a box") << "crash"
                                       << "it crashed (Segmentation fault)";
}

// An engine that breaks the protocol is ended and reported; the host and its caller go on, and
// the next run gets a proper engine.
void TestScriptDebugger::brokenEngineEnded() {
    QFETCH(QString, mode);
    QFETCH(QString, why);
    ScriptControl sc;
    Recorder r;
    sc.setUi(r.ui());
    sc.setAllowUI(true);
    sc.setTimeout(60000);
    // FAKE_SCRIPT_ENGINE names the fake engine program; the mode goes to it as its argument.
    sc.setEngineCommand(QStringLiteral(FAKE_SCRIPT_ENGINE), {mode});
    QElapsedTimer clock;
    clock.start();
    QVERIFY(!sc.AddCode(QStringLiteral("x = 1")));
    // A 60 s limit is set, so ending within 3 s shows the host ended the broken engine on its own.
    QVERIFY2(clock.elapsed() < 3000, "waited for a broken engine");
    const QString expected = QStringLiteral("The script engine stopped: ") + why;
    QVERIFY2(sc.Error().Description.startsWith(expected), qPrintable(sc.Error().Description));
    QCOMPARE(sc.Error().Number, int(scripthost::EngineStopped));
    QCOMPARE(sc.enginePid(), 0);
    // No box shows a message the host could not read.
    QVERIFY(r.boxes.size() <= 1);
    // Back to the real engine: the next run must succeed with a proper process.
    sc.setEngineCommand(ScriptControl::defaultEngineProgram());
    QVERIFY(sc.AddCode(QStringLiteral("MsgBox \"works\"")));
    QCOMPARE(r.boxes.last(), QStringLiteral("works"));
}

// The engine ends while its box is open: the box is answered as usual, the answer reaches
// nobody, and the run ends with the report.
void TestScriptDebugger::engineEndsWhileABoxIsOpen() {
    ScriptControl sc;
    QStringList shown;
    ScriptUi ui;
    ui.msgBox = [&](const QString& prompt, int, const QString&) {
        shown << prompt;
        QTest::qWait(300); // the person reads; the engine is gone meanwhile
        return 1;
    };
    sc.setUi(ui);
    sc.setAllowUI(true);
    sc.setEngineCommand(QStringLiteral(FAKE_SCRIPT_ENGINE), {QStringLiteral("exit-mid-box")});
    QVERIFY(!sc.AddCode(QStringLiteral("MsgBox \"hello\"")));
    QCOMPARE(shown, QStringList({"hello"}));
    // Exit status 0 is reported as such; the module is gone with the process.
    QCOMPARE(sc.Error().Description,
             QStringLiteral("The script engine stopped: it ended with status 0; what earlier "
                            "runs defined is gone"));
}

// --- the window -------------------------------------------------------------------------------

void TestScriptDebugger::loadState() {
    // Sizes and positions are given in twips and divided by 15 to get pixels: the window is
    // 7905/15 = 527 by 5730/15 = 382.
    Window t;
    frm_script_debugger& w = t.w;
    QCOMPARE(w.windowTitle(), QStringLiteral("Script Debugger"));
    QCOMPARE(w.size(), QSize(7905 / 15, 5730 / 15));
    QCOMPARE(w.font().family(), QStringLiteral("Segoe UI"));
    QCOMPARE(w.font().pointSizeF(), 8.25);
    // Neither minimize nor maximize button is in the window flags.
    QVERIFY(!(w.windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(w.windowFlags() & Qt::WindowMaximizeButtonHint));

    struct Control {
        QWidget* widget;
        QRect twips;
    };
    const QList<Control> controls = {
        {w.se, {0, 0, 5535, 5655}},
        {w.Frame1, {5640, 120, 2175, 1335}},
        {w.jscript, {480, 360, 1455, 255}},
        {w.vbscript, {480, 840, 975, 255}},
        {w.cmd_run, {5640, 1560, 2175, 375}},
        {w.Frame2, {5640, 2040, 2175, 1935}},
        {w.cmd_load_script, {120, 360, 1935, 375}},
        {w.cmd_save_script, {120, 840, 1935, 375}},
        {w.cmd_send_to_editor, {120, 1320, 1935, 375}},
        {w.List1, {5640, 4080, 2175, 1620}},
    };
    // Integer division truncates: the script box 5655 twips high becomes 377 px; the option
    // buttons lie inside Frame1, so their positions are relative to it (480 twips is 32 px).
    for (const Control& c : controls) {
        const QRect px(c.twips.x() / 15, c.twips.y() / 15, c.twips.width() / 15,
                       c.twips.height() / 15);
        QCOMPARE(c.widget->geometry(), px);
    }
    QCOMPARE(w.Frame1->title(), QStringLiteral("Script Type"));
    QCOMPARE(w.Frame2->title(), QStringLiteral("Script"));
    QCOMPARE(w.jscript->text(), QStringLiteral("Javascript"));
    QCOMPARE(w.vbscript->text(), QStringLiteral("VBScript"));
    QCOMPARE(w.cmd_run->text(), QStringLiteral("Run"));
    QCOMPARE(w.cmd_load_script->text(), QStringLiteral("Load Script"));
    QCOMPARE(w.cmd_save_script->text(), QStringLiteral("Save Script"));
    QCOMPARE(w.cmd_send_to_editor->text(), QStringLiteral("Send to HTML Editor"));
    // The option buttons sit in the Script Type frame and the three script buttons in the Script
    // frame.
    QCOMPARE(w.jscript->parentWidget(), w.Frame1);
    QCOMPARE(w.cmd_send_to_editor->parentWidget(), w.Frame2);

    QCOMPARE(w.se->Text(), QString());
    QCOMPARE(w.se->FontName(), QStringLiteral("Consolas"));
    QCOMPARE(w.se->FontSize(), 9.75);
    QCOMPARE(w.se->FontWeight(), 700);
    QCOMPARE(w.se->BackColor(), 0x00000000u);
    QCOMPARE(w.se->ForeColor(), 0x80000005u);
    QCOMPARE(w.List1->count(), 0);
    QVERIFY(!w.List1->isSortingEnabled());
    // The window starts with VBScript chosen, UI allowed and a 10 s limit.
    QVERIFY(w.vbscript->isChecked());
    QVERIFY(!w.jscript->isChecked());
    QCOMPARE(w.sc.Language(), QStringLiteral("VBScript"));
    QVERIFY(w.sc.AllowUI());
    QCOMPARE(w.sc.Timeout(), 10000);
}

void TestScriptDebugger::runListsErrors_data() {
    QTest::addColumn<bool>("javascript");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("description");
    QTest::newRow("Javascript") << true << "var a = 1;\r\nif (a {\r\n}"
                                << "SyntaxError: Expected token `)' (line 2)";
    QTest::newRow("VBScript") << false << "If a Then\r\n  b = 1\r\n"
                              << "Expected 'End' (line 3)";
}

// Each click of Run that fails adds its description to the list, so two runs of the same code give
// two equal entries.
void TestScriptDebugger::runListsErrors() {
    QFETCH(bool, javascript);
    QFETCH(QString, code);
    QFETCH(QString, description);
    Window t;
    if (javascript)
        t.w.jscript->click();
    t.run(code);
    QCOMPARE(t.w.errors(), QStringList({description}));
    t.w.cmd_run->click();
    QCOMPARE(t.w.errors(), QStringList({description, description}));
    // The script stays for correction and no box was shown.
    QCOMPARE(t.w.se->Text(), code);
    QVERIFY(t.p.messages->shown.isEmpty());
}

void TestScriptDebugger::laterRunCallsEarlierFunction_data() {
    QTest::addColumn<bool>("javascript");
    QTest::addColumn<QString>("define");
    QTest::addColumn<QString>("call");
    QTest::newRow("Javascript") << true << "function greet(n) {\r\n  alert('Hello ' + n);\r\n}"
                                << "greet('page');";
    QTest::newRow("VBScript") << false << "Sub Greet(n)\r\n  MsgBox \"Hello \" & n\r\nEnd Sub"
                              << "Greet \"page\"";
}

// The window keeps one host while it is open, so a procedure defined by one Run can be called by
// the next.
void TestScriptDebugger::laterRunCallsEarlierFunction() {
    QFETCH(bool, javascript);
    QFETCH(QString, define);
    QFETCH(QString, call);
    Window t;
    if (javascript)
        t.w.jscript->click();
    t.run(define);
    t.run(call);
    QCOMPARE(t.w.errors(), QStringList());
    QCOMPARE(t.p.messages->texts(), QStringList({"Hello page"}));
}

void TestScriptDebugger::emptyScriptAddsNothing_data() {
    QTest::addColumn<bool>("javascript");
    QTest::newRow("Javascript") << true;
    QTest::newRow("VBScript") << false;
}

// An empty script and one of blank lines both run without error and add nothing to the list.
void TestScriptDebugger::emptyScriptAddsNothing() {
    QFETCH(bool, javascript);
    Window t;
    if (javascript)
        t.w.jscript->click();
    t.run(QString());
    t.run(QStringLiteral("\r\n\r\n"));
    QCOMPARE(t.w.List1->count(), 0);
}

// Switching language never clears the script or the list; the language follows the chosen option
// button, by mouse or keyboard.
void TestScriptDebugger::languageRule() {
    Window t;
    frm_script_debugger& w = t.w;
    w.se->setText(QStringLiteral("x"));
    w.List1->addItem(QStringLiteral("earlier"));
    w.jscript->click();
    QCOMPARE(w.sc.Language(), QStringLiteral("JScript"));
    // The keyboard selects too: arrow keys move between the two buttons.
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    w.jscript->setFocus();
    // Down moves from the JScript button to the VBScript one and checks it, and the host follows.
    QTest::keyClick(w.jscript, Qt::Key_Down);
    QVERIFY(w.vbscript->isChecked());
    QCOMPARE(w.sc.Language(), QStringLiteral("VBScript"));
    w.jscript->click();
    w.vbscript->click();
    QCOMPARE(w.sc.Language(), QStringLiteral("VBScript"));
    QCOMPARE(w.se->Text(), QStringLiteral("x"));
    QCOMPARE(w.errors(), QStringList({"earlier"}));
    // Code run after switching back runs as VBScript: a JScript-only line fails there.
    w.se->setText(QStringLiteral("var a = [1];"));
    // JScript array syntax is invalid VBScript, so the run adds an error to the earlier entry: two
    // in all.
    w.cmd_run->click();
    QCOMPARE(w.List1->count(), 2);
}

void TestScriptDebugger::msgBoxAndAlertReachMessageBoxes_data() {
    QTest::addColumn<bool>("javascript");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("title");
    // alert has no title of its own, so the box's title is empty; MsgBox passes its third argument
    // as the title.
    QTest::newRow("alert") << true << "alert('Hello from JScript');"
                           << "Hello from JScript"
                           << "";
    QTest::newRow("MsgBox") << false << "MsgBox \"Hello from VBScript\", 0, \"Greeting\""
                            << "Hello from VBScript"
                            << "Greeting";
}

void TestScriptDebugger::msgBoxAndAlertReachMessageBoxes() {
    QFETCH(bool, javascript);
    QFETCH(QString, code);
    QFETCH(QString, text);
    QFETCH(QString, title);
    Window t;
    if (javascript)
        t.w.jscript->click();
    t.run(code);
    QCOMPARE(t.p.messages->shown.size(), 1);
    QCOMPARE(t.p.messages->shown[0].text, text);
    QCOMPARE(t.p.messages->shown[0].title, title);
    // A box is no error: the list stays empty.
    QCOMPARE(t.w.List1->count(), 0);
}

void TestScriptDebugger::endlessScriptInWindow_data() {
    QTest::addColumn<bool>("javascript");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("check");
    QTest::newRow("while(true){}") << true << "while (true) {}"
                                   << "alert('works');";
    QTest::newRow("Do : Loop") << false << "Do : Loop"
                               << "MsgBox \"works\"";
}

// A 250 ms limit so the question comes quickly; the scripted message boxes answer Yes the first
// time and No the second.
void TestScriptDebugger::endlessScriptInWindow() {
    QFETCH(bool, javascript);
    QFETCH(QString, code);
    QFETCH(QString, check);
    Window t;
    if (javascript)
        t.w.jscript->click();
    t.w.sc.setTimeout(250);
    // Yes once, then No.
    t.p.messages->answers = {msgbox::Yes, msgbox::No};
    t.run(code);
    // Two questions: one answered Yes, which grants another limit, then one answered No.
    QCOMPARE(t.p.messages->shown.size(), 2);
    for (const auto& box : t.p.messages->shown) {
        // Yes and No, No (the stop) the default button: Enter never keeps a script running.
        QCOMPARE(box.style, msgbox::YesNo | msgbox::Question | 0x100);
        QCOMPARE(box.title, QStringLiteral("Script still running"));
        QVERIFY(box.text.startsWith(QLatin1String("The script has been running for ")));
    }
    // The stop is listed once as an error.
    QCOMPARE(t.w.List1->count(), 1);
    QVERIFY2(t.w.errors()[0].startsWith(QLatin1String("Script stopped by the user")),
             qPrintable(t.w.errors()[0]));
    // The window, its script and the document are as they were, and Run works again.
    QCOMPARE(t.w.se->Text(), code);
    QVERIFY(t.w.isVisible());
    t.p.messages->shown.clear();
    // Clears the record so only the check run's boxes are compared.
    t.run(check);
    QCOMPARE(t.p.messages->texts(), QStringList({"works"}));
    // The check run adds no entry: the list still holds only the stop.
    QCOMPARE(t.w.List1->count(), 1);
}

void TestScriptDebugger::loadAppendsFile() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.js"));
    // The file mixes LF and CRLF line ends.
    writeBytes(path, QByteArray("alert(1);\nvar b;\r\n"));
    Window t;
    t.w.se->setText(QStringLiteral("// top\r\n"));
    // Each file dialog takes the next entry of files, one per click.
    t.p.dialogs->files = {path, path};
    t.w.cmd_load_script->click();
    t.w.cmd_load_script->click();
    // The file is appended after what the box holds, its bytes and line ends unchanged, once per
    // load.
    QCOMPARE(QByteArray(t.w.se->bytes()),
             QByteArray("// top\r\nalert(1);\nvar b;\r\nalert(1);\nvar b;\r\n"));
    QCOMPARE(t.p.dialogs->calls.size(), 2);
    QCOMPARE(t.p.dialogs->calls[0].kind, QStringLiteral("open"));
    // The filter is a pipe-separated list of description and pattern pairs; qtNameFilters converts
    // it to what the dialog is given.
    QCOMPARE(t.p.dialogs->calls[0].filters,
             qtNameFilters(
                 QStringLiteral("Java Script Files (*.js)|*.js|VBScript Files (*.vbs)|*.vbs|")));
    // The form's common dialog object keeps the filter the window set.
    QCOMPARE(t.form.cmndlg.Filter,
             QStringLiteral("Java Script Files (*.js)|*.js|VBScript Files (*.vbs)|*.vbs|"));
    QVERIFY(t.p.messages->shown.isEmpty());
}

void TestScriptDebugger::loadCancelAndUnreadable() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.vbs"));
    writeBytes(path, QByteArray("MsgBox 1"));
    Window t;
    t.w.se->setText(QStringLiteral("kept"));
    // A cancelled dialog loads nothing, even with the name of an earlier use still there.
    t.form.cmndlg.FileName = path;
    // An empty optional stands for Cancel in the file dialog.
    t.p.dialogs->files = {std::nullopt};
    t.w.cmd_load_script->click();
    QCOMPARE(t.w.se->Text(), QStringLiteral("kept"));
    QVERIFY(t.p.messages->shown.isEmpty());
    // A file that cannot be read is named in a message; the script box is left alone.
    const QString missing = dir.filePath(QStringLiteral("missing.js"));
    t.p.dialogs->files = {missing};
    t.w.cmd_load_script->click();
    QCOMPARE(t.w.se->Text(), QStringLiteral("kept"));
    QCOMPARE(t.p.messages->shown.size(), 1);
    // The message names the file, and its style is Critical.
    QVERIFY(t.p.messages->shown[0].text.contains(QLatin1String("missing.js")));
    QCOMPARE(t.p.messages->shown[0].style, int(msgbox::Critical));
}

void TestScriptDebugger::saveScript() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("s.vbs"));
    Window t;
    // é is saved as the two UTF-8 bytes C3 A9, and the save adds a CRLF after the last line.
    t.w.se->setText(QStringLiteral("MsgBox \"\u00e9\"\r\nx = 1"));
    t.p.dialogs->files = {path};
    t.w.cmd_save_script->click();
    QCOMPARE(readBytes(path), QByteArray("MsgBox \"\xc3\xa9\"\r\nx = 1\r\n"));
    QCOMPARE(t.p.dialogs->calls[0].kind, QStringLiteral("save"));
    // The save filter differs from the load filter: it spells JavaScript as one word and adds All
    // Files.
    QCOMPARE(t.form.cmndlg.Filter,
             QStringLiteral("JavaScript Files (*.js)|*.js|VBScript Files (*.vbs)|*.vbs|All Files "
                            "(*.*)|*.*|"));
    QVERIFY(t.p.messages->shown.isEmpty());
    // Cancel writes nothing, whatever name the dialog held.
    QFile::remove(path);
    t.p.dialogs->files = {std::nullopt};
    t.w.cmd_save_script->click();
    QVERIFY(!QFile::exists(path));
}

// After the page was saved as page.htm, Save Script proposes the page's name with the selected
// language's extension; Enter, Enter then makes a new script file and leaves the page alone.
void TestScriptDebugger::saveScriptNeverProposesThePage() {
    QTemporaryDir dir;
    const QString page = dir.filePath(QStringLiteral("page.htm"));
    Window t;
    // The document gets text and is saved as page.htm through the menu, which leaves page.htm as
    // the dialog's last file name.
    t.form.txtscript->appendText(QStringLiteral("<p>page</p>"));
    t.p.dialogs->files = {page};
    t.form.menuItem(QStringLiteral("mnusave"))->trigger();
    QCOMPARE(readBytes(page), QByteArray("<p>page</p>\r\n"));
    t.w.se->setText(QStringLiteral("x = 1"));
    // Once as VBScript, once as JScript.
    for (bool javascript : {false, true}) {
        if (javascript)
            t.w.jscript->click();
        // Enter takes the name the dialog proposes.
        t.form.cmndlg.FileName = page;
        const QString script = dir.filePath(javascript ? "page.js" : "page.vbs");
        t.p.dialogs->files = {script};
        t.w.cmd_save_script->click();
        // The dialog was given page.vbs or page.js as its file name, so Enter saves a script
        // beside the page rather than over it.
        QCOMPARE(t.p.dialogs->calls.last().fileName, script);
        QCOMPARE(readBytes(script), QByteArray("x = 1\r\n"));
    }
    // The page keeps its content after both script saves.
    QCOMPARE(readBytes(page), QByteArray("<p>page</p>\r\n"));
    QVERIFY(t.p.messages->shown.isEmpty());
}

void TestScriptDebugger::saveOverExistingAsks_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("boxes");
    // Yes replaces the file with the script and its added line end; No keeps "old" and shows a
    // second box saying the save was stopped.
    QTest::newRow("Yes") << int(msgbox::Yes) << QByteArray("new\r\n")
                         << QStringList({"File already exist, overwrite ?"});
    QTest::newRow("No") << int(msgbox::No) << QByteArray("old")
                        << QStringList(
                               {"File already exist, overwrite ?", "Aborted saving operation."});
}

void TestScriptDebugger::saveOverExistingAsks() {
    QFETCH(int, answer);
    QFETCH(QByteArray, content);
    QFETCH(QStringList, boxes);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("s.js"));
    writeBytes(path, QByteArray("old"));
    Window t;
    t.w.se->setText(QStringLiteral("new"));
    t.p.dialogs->files = {path};
    t.p.messages->answers = {answer};
    t.w.cmd_save_script->click();
    QCOMPARE(readBytes(path), content);
    // The question ends with a line break and the path, known only once the temporary folder
    // exists.
    boxes[0] += QLatin1Char('\n') + path;
    QCOMPARE(t.p.messages->texts(), boxes);
    QCOMPARE(t.p.messages->shown[0].style, 0x124); // Yes, No; No the default
    QCOMPARE(t.p.messages->shown[0].title, QStringLiteral("Save scene"));
}

// The platform's file layer is told to fail the write; with Yes to the overwrite question, the old
// content must survive, a second box must name the file, and the script must stay in the box.
void TestScriptDebugger::saveFailureKeepsOldFile() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("s.js"));
    writeBytes(path, QByteArray("old"));
    Window t;
    t.w.se->setText(QStringLiteral("a longer new script"));
    t.p.files->failWriteAfter = 4;
    t.p.dialogs->files = {path};
    t.p.messages->answers = {msgbox::Yes};
    t.w.cmd_save_script->click();
    QCOMPARE(readBytes(path), QByteArray("old"));
    QCOMPARE(t.p.messages->shown.size(), 2);
    QVERIFY(t.p.messages->shown[1].text.contains(QLatin1String("s.js")));
    QCOMPARE(t.w.se->Text(), QStringLiteral("a longer new script"));
}

void TestScriptDebugger::sendToEditor_data() {
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<QString>("script");
    QTest::addColumn<QByteArray>("result");
    // An empty document still gets a CRLF before the script.
    QTest::newRow("empty document") << QByteArray() << "alert(1);" << QByteArray("\r\nalert(1);");
    // An empty script still adds the CRLF.
    QTest::newRow("empty script") << QByteArray("<p>") << "" << QByteArray("<p>\r\n");
    // A document already ending in CRLF gets another, leaving an empty line before the script.
    QTest::newRow("document ending in a line end")
        << QByteArray("<p>\r\n") << "a\r\nb" << QByteArray("<p>\r\n\r\na\r\nb");
}

void TestScriptDebugger::sendToEditor() {
    QFETCH(QByteArray, document);
    QFETCH(QString, script);
    QFETCH(QByteArray, result);
    Window t;
    // The caret and a one-character selection are put at the start, to show the script is added at
    // the end whatever is selected.
    t.form.txtscript->appendBytes(document);
    // Where the caret or selection is does not matter: the script goes to the end.
    t.form.txtscript->setSelStart(0);
    t.form.txtscript->setSelLength(1);
    // Emptying the undo buffer keeps the document's own loading out of undo, so one undo must
    // bring back exactly the document.
    t.form.txtscript->SendScintilla(TextBox::SCI_EMPTYUNDOBUFFER);
    t.w.se->setText(script);
    t.w.cmd_send_to_editor->click();
    QCOMPARE(t.form.txtscript->bytes(), result);
    // Sending marks the document modified and leaves the window open.
    QCOMPARE(t.form.modified(), VbTrue);
    QVERIFY(t.w.isVisible());
    // One insertion: one undo step takes it all back.
    t.form.txtscript->undo();
    QCOMPARE(t.form.txtscript->bytes(), document);
}

// The menu item opens the window modally, so trigger() returns only after it closes; act is queued
// beforehand and polls every 20 ms until the modal widget is the debugger window.
void TestScriptDebugger::reopeningStartsFresh() {
    ScriptedPlatform p;
    Form1 form(*p.platform);
    form.show();
    QStringList seen;
    int opened = 0;
    // Each opening: look at the fresh window, change it all, then close it.
    std::function<void()> act = [&] {
        auto* w = qobject_cast<frm_script_debugger*>(QApplication::activeModalWidget());
        if (!w) {
            QTimer::singleShot(20, act);
            return;
        }
        ++opened;
        // Records the script text, list count, whether VBScript is checked and the host's
        // language, separated by |.
        seen << QStringLiteral("%1|%2|%3|%4")
                    .arg(w->se->Text())
                    .arg(w->List1->count())
                    .arg(w->vbscript->isChecked())
                    .arg(w->sc.Language());
        // Changes everything the window holds: language, a failed run that adds an error, and a
        // run that defines a variable.
        w->jscript->click();
        w->se->setText(QStringLiteral("var defined = 1;\r\nif ("));
        w->cmd_run->click();
        w->se->setText(QStringLiteral("var defined = 1;"));
        w->cmd_run->click();
        w->close();
    };
    // Each pass queues act before opening, because the trigger blocks until the window closes.
    for (int i = 0; i < 2; ++i) {
        QTimer::singleShot(0, act);
        form.menuItem(QStringLiteral("mnu_script_debugger"))->trigger();
    }
    QCOMPARE(opened, 2);
    // Both openings saw an empty script, an empty list and VBScript: nothing carried over from the
    // first.
    QCOMPARE(seen, QStringList({"|0|1|VBScript", "|0|1|VBScript"}));
    // No modal widget is left open, and the document was not changed.
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    QCOMPARE(form.txtscript->Text(), QString());
}

void TestScriptDebugger::holdingScriptsLeaveDocumentSaved_data() {
    QTest::addColumn<bool>("javascript");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QString>("error");
    // The start of the still-running question, matched against the box texts.
    const QString question = QStringLiteral("The script has been running for ");
    // An object is left in Keep, so its Class_Terminate runs when the window closes and ends its
    // host; its box text is compared as plain text.
    QTest::newRow("closed with a Class_Terminate box pending")
        << false
        << "Class T\r\nSub Class_Terminate : MsgBox \"<b>bye</b>\" : End Sub\r\nEnd Class\r\n"
           "Set keep = New T"
        << QStringList({"<b>bye</b>"}) << "";
    // The handler shows boxes without end, so the question comes once the limit passes, and No
    // ends it.
    QTest::newRow("closed with endless Class_Terminate boxes")
        << false
        << "Class T\r\nSub Class_Terminate : Do : MsgBox \"bye\" : Loop : End Sub\r\n"
           "End Class\r\nSet keep = New T"
        << QStringList({"bye", question}) << "";
    QTest::newRow("closed with an endless loop in Class_Terminate")
        << false
        << "Class T\r\nSub Class_Terminate : Do : Loop : End Sub\r\nEnd Class\r\n"
           "Set keep = New T"
        << QStringList({question}) << "";
    // These JScript rows show no box of their own; the question is answered No and the engine, not
    // heeding the stop, is ended and listed.
    QTest::newRow("recursion with finally")
        << true << "function f(){ try { f(); } finally { f(); } } f();" << QStringList({question})
        << "The script engine stopped: it did not answer";
    // The memory cap or the deadline of the stop may end this one first, as the machine goes.
    QTest::newRow("array bomb") << true << "new Array(1e9).fill(0);" << QStringList({question})
                                << "The script engine stopped: ";
}

// Through the menu as a person does it: run, close the window, save the document.
void TestScriptDebugger::holdingScriptsLeaveDocumentSaved() {
    QFETCH(bool, javascript);
    QFETCH(QString, code);
    QFETCH(QStringList, boxes);
    QFETCH(QString, error);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("page.htm"));
    ScriptedPlatform p;
    Form1 form(*p.platform);
    form.show();
    form.txtscript->setText(QStringLiteral("<p>unsaved</p>"));
    QStringList errors;
    bool closed = false;
    std::function<void()> act = [&] {
        auto* w = qobject_cast<frm_script_debugger*>(QApplication::activeModalWidget());
        if (!w) {
            QTimer::singleShot(20, act);
            return;
        }
        // A 300 ms limit so the question comes quickly.
        w->sc.setTimeout(300);
        if (javascript)
            w->jscript->click();
        w->se->setText(code);
        w->cmd_run->click();
        // The errors are read before closing, as closing ends the window.
        errors = w->errors();
        // Boxes as they come; a keep-waiting question gets the answer No.
        p.messages->answers = {msgbox::Ok, msgbox::No};
        // close() returns whether the window accepted the close.
        closed = w->close();
    };
    QTimer::singleShot(0, act);
    QElapsedTimer clock;
    clock.start();
    form.menuItem(QStringLiteral("mnu_script_debugger"))->trigger();
    // The bound allows the limit, the grace given to an engine that does not stop, and 3 s of
    // slack.
    QVERIFY2(clock.elapsed() < 300 + ScriptControl::StopGraceMs + 3000, "the window held on");
    QVERIFY(closed);
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    QCOMPARE(errors.size(), error.isEmpty() ? 0 : 1);
    if (!error.isEmpty())
        QVERIFY2(errors[0].startsWith(error), qPrintable(errors[0]));
    // The first box and the last (box after box may come between).
    QVERIFY(!p.messages->shown.isEmpty());
    QVERIFY2(p.messages->shown.first().text.startsWith(boxes.first()),
             qPrintable(p.messages->shown.first().text));
    QVERIFY2(p.messages->shown.last().text.startsWith(boxes.last()),
             qPrintable(p.messages->shown.last().text));
    // Rows listing one box must show exactly one; the others may show more boxes between the first
    // and the last.
    if (boxes.size() == 1)
        QCOMPARE(p.messages->shown.size(), 1);
    p.dialogs->files = {path};
    form.menuItem(QStringLiteral("mnusave"))->trigger();
    // The document saves with its text and the added line end, untouched by the script.
    QCOMPARE(readBytes(path), QByteArray("<p>unsaved</p>\r\n"));
}

void TestScriptDebugger::scriptBoxWrapsLongLines() {
    Window t;
    QVERIFY(QTest::qWaitForWindowExposed(&t.w));
    // Each line is MsgBox with 80 copies of "word " in quotes, 409 characters, so it must wrap; 60
    // such lines overflow the box vertically.
    const QString words = QStringLiteral("MsgBox \"") +
                          QString(QStringLiteral("word ")).repeated(80) + QStringLiteral("\"");
    QString text;
    for (int i = 0; i < 60; ++i)
        text += words + QStringLiteral("\r\n");
    t.w.se->setText(text);
    t.w.se->setFocus();
    // The caret at the end of the first long line: its start stays in view, nothing slides.
    t.w.se->setSelStart(words.size());
    QTest::keyClick(t.w.se, Qt::Key_End);
    QApplication::processEvents();
    // With word wrap the box never scrolls sideways: the horizontal offset stays 0 and the first
    // line takes more than one screen line.
    QCOMPARE(t.w.se->SendScintilla(TextBox::SCI_GETXOFFSET), 0L);
    QVERIFY(t.w.se->SendScintilla(TextBox::SCI_WRAPCOUNT, 0UL) > 1);
    QCOMPARE(t.w.se->SendScintilla(TextBox::SCI_GETWRAPMODE), long(TextBox::SC_WRAP_WORD));
    // Going down past the last visible line scrolls vertically.
    QCOMPARE(t.w.se->SendScintilla(TextBox::SCI_GETFIRSTVISIBLELINE), 0L);
    // Ctrl+End goes to the end of the text, which must scroll the first visible line down while
    // the sideways offset stays 0.
    QTest::keyClick(t.w.se, Qt::Key_End, Qt::ControlModifier);
    QApplication::processEvents();
    QVERIFY(t.w.se->SendScintilla(TextBox::SCI_GETFIRSTVISIBLELINE) > 0);
    QCOMPARE(t.w.se->SendScintilla(TextBox::SCI_GETXOFFSET), 0L);
}

void TestScriptDebugger::tabLeavesScriptBox() {
    Window t;
    t.w.activateWindow();
    t.w.se->setFocus();
    QVERIFY(QTest::qWaitForWindowActive(&t.w));
    // Tab leaves the box without typing anything.
    QTest::keyClick(t.w.se, Qt::Key_Tab);
    QCOMPARE(t.w.se->Text(), QString());
    // Focus goes to the selected option button; Up selects the other one; Tab goes on to Run.
    QCOMPARE(QApplication::focusWidget(), t.w.vbscript);
    // Up checks the JScript button, and the host's language follows.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    QVERIFY(t.w.jscript->isChecked());
    QCOMPARE(t.w.sc.Language(), QStringLiteral("JScript"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), t.w.cmd_run);
    // Ctrl+Tab in the script box types a tab.
    t.w.se->setFocus();
    // Ctrl+Tab is the way to type a tab into the script box.
    QTest::keyClick(t.w.se, Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(t.w.se->Text(), QStringLiteral("\t"));
}

void TestScriptDebugger::scriptBoxKeys_data() {
    // The shared key_table helpers add the columns, the plain editing rows and the rows for keys
    // that must do nothing; the rows below are this box's own.
    key_table::addColumns();
    key_table::addPlainRows();
    key_table::addNothingRows();
    // The window has no menu: the box answers the editing keys itself.
    using key_table::addRow;
    // Builds a two-key sequence from two combinations.
    const auto then = [](QKeyCombination first, QKeyCombination second) {
        return QKeySequence(first, second);
    };
    addRow("Ctrl+A selects all", QKeySequence(Qt::CTRL | Qt::Key_A), "#");
    addRow("Del", QKeySequence(Qt::Key_Delete), "one two\r\nth#ee four\r\nfive");
    addRow("Shift+Del cuts", then(Qt::SHIFT | Qt::Key_Right, Qt::SHIFT | Qt::Key_Delete),
           "one two\r\nth#ee four\r\nfive");
    // The selection is cut once and pasted twice, so the cut text appears doubled.
    addRow("Ctrl+X cuts and Ctrl+V pastes",
           QKeySequence(Qt::SHIFT | Qt::Key_Right, Qt::CTRL | Qt::Key_X, Qt::CTRL | Qt::Key_V,
                        Qt::CTRL | Qt::Key_V),
           "one two\r\nthrr#ee four\r\nfive");
    // Two backspaces, then one undo and one redo.
    addRow("Ctrl+Z undoes, Ctrl+Y redoes",
           QKeySequence(QKeyCombination(Qt::Key_Backspace), QKeyCombination(Qt::Key_Backspace),
                        Qt::CTRL | Qt::Key_Z, Qt::CTRL | Qt::Key_Y),
           "one two\r\n#ree four\r\nfive");
    addRow("Ctrl+Tab types a tab", QKeySequence(Qt::CTRL | Qt::Key_Tab),
           "one two\r\nth\t#ree four\r\nfive");
}

// runRow sends the current row's keys to the script box once it has focus in an active window.
void TestScriptDebugger::scriptBoxKeys() {
    Window t;
    t.w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&t.w));
    t.w.se->setFocus();
    key_table::runRow(*t.w.se);
}

// Load Script takes regular files only, never waits on a pipe, never reads an endless device,
// and refuses a file the box cannot hold; the script box is left as it was each time.
void TestScriptDebugger::loadRefusesWhatIsNoTextFile_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("reason");
    QTest::newRow("a pipe without a writer") << "pipe.vbs"
                                             << "It is a pipe, not a regular file.";
    QTest::newRow("/dev/zero") << "/dev/zero"
                               << "It is a device, not a regular file.";
    QTest::newRow("a 2.5 GB file") << "huge.vbs"
                                   << "The text would grow past 2 GB";
}

// The pipe, the sparse file and /dev/zero are all made for every row; the row's name picks the one
// to load.
void TestScriptDebugger::loadRefusesWhatIsNoTextFile() {
    QFETCH(QString, name);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    // PipeGuard makes a FIFO at that path with no writer, so opening it for reading would block.
    PipeGuard pipe(dir.filePath(QStringLiteral("pipe.vbs")));
    QFile huge(dir.filePath(QStringLiteral("huge.vbs")));
    // 5 shifted left by 29 is 2684354560 bytes, 2.5 GiB; resize makes the file that long without
    // writing its blocks.
    QVERIFY(huge.open(QIODevice::WriteOnly) && huge.resize(qint64(5) << 29)); // sparse
    huge.close();
    Window t;
    t.w.se->setText(QStringLiteral("kept"));
    QElapsedTimer timer;
    timer.start();
    // absoluteFilePath leaves an absolute name such as /dev/zero as it is.
    const QString path = QDir(dir.path()).absoluteFilePath(name);
    t.p.dialogs->files = {path};
    t.w.cmd_load_script->click();
    // The load must not block: the pipe guard must not have had to step in, and the click must end
    // within 4 s.
    QVERIFY2(!pipe.rescued() && timer.elapsed() < 4000, "waited on the pipe");
    QCOMPARE(t.w.se->Text(), QStringLiteral("kept"));
    QCOMPARE(t.p.messages->shown.size(), 1);
    const QString shown = t.p.messages->shown[0].text;
    // The single message names the path and the reason.
    QVERIFY2(shown.contains(path) && shown.contains(reason), qPrintable(shown));
}

// A script the document cannot take is not sent: the message says why and neither text
// changes. The limits are lowered so the test needs kilobytes, not gigabytes.
void TestScriptDebugger::sendPastTheLimitIsRefused() {
    Window t;
    // The limits are 1000 bytes for the whole text and 100 bytes for one line, as the messages
    // below state.
    t.form.txtscript->setLimits({1000, 100});
    // Ten lines of 80 d's plus CRLF: 10 × 82 = 820 bytes.
    const QByteArray document = QByteArray(80, 'd').append("\r\n").repeated(10); // 820 bytes
    t.form.txtscript->appendBytes(document);
    QSignalSpy changes(t.form.txtscript, &TextBox::changed);
    struct Case {
        QString script;
        QString message;
    };
    // 200 s's: 820 + 2 + 200 = 1022 bytes, past the 1000 total. 101 s's: the total 923 fits, but
    // the new last line is 101 bytes, past 100.
    const Case refused[] = {
        {QString(200, QLatin1Char('s')),
         "The text would grow past 1000 bytes, the most the editor holds. Nothing was changed."},
        {QString(101, QLatin1Char('s')),
         "A line would grow past 100 bytes, the most one line holds. Nothing was changed."},
    };
    for (const Case& c : refused) {
        t.p.messages->shown.clear();
        t.w.se->setText(c.script);
        t.w.cmd_send_to_editor->click();
        QCOMPARE(t.form.txtscript->bytes(), document);
        // The spy shows no change signal at all for a refused send, not even one later undone.
        QCOMPARE(changes.count(), 0);
        QCOMPARE(t.p.messages->texts(), QStringList{c.message});
        QCOMPARE(t.w.se->Text(), c.script);
    }
    // What fits goes.
    t.w.se->setText(QString(100, QLatin1Char('s')));
    t.w.cmd_send_to_editor->click();
    QCOMPARE(t.form.txtscript->bytes(), document + "\r\n" + QByteArray(100, 's'));
}

// While a script runs the window paints and shows the busy cursor; typing into it changes
// nothing, and Escape stops the script at once.
void TestScriptDebugger::runKeepsWindowPaintedAndEscapeStops() {
    Window t;
    t.w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&t.w));
    t.w.jscript->click();
    // A 60 s limit so only Escape can stop the loop.
    t.w.sc.setTimeout(60000);
    int paints = 0;
    Qt::CursorShape cursor = Qt::ArrowCursor;
    // Counts paint events on the list while returning false, so the list still paints.
    struct PaintCounter : QObject {
        int* count;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Paint)
                ++*count;
            return false;
        }
    } counter;
    counter.count = &paints;
    // Timers fire during the run: at 200 ms the counter goes on the list and a repaint is asked
    // for.
    QTimer::singleShot(200, [&] {
        t.w.List1->installEventFilter(&counter);
        t.w.List1->update();
    });
    // At 400 ms another repaint, the override cursor is read, text is typed into the script box,
    // and Escape is pressed.
    QTimer::singleShot(400, [&] {
        t.w.List1->update();
        if (QApplication::overrideCursor())
            cursor = QApplication::overrideCursor()->shape();
        QTest::keyClicks(t.w.se, QStringLiteral("typed"));
        QTest::keyClick(t.w.se, Qt::Key_Escape);
    });
    QElapsedTimer clock;
    clock.start();
    t.run(QStringLiteral("for (;;) {}"));
    QVERIFY2(clock.elapsed() < 2000, "Escape did not stop the script");
    QVERIFY(paints >= 1);
    // The busy cursor was set during the run and taken off after it.
    QCOMPARE(cursor, Qt::BusyCursor);
    QVERIFY(!QApplication::overrideCursor());
    // Typing during the run left the script as it was.
    QCOMPARE(t.w.se->Text(), QStringLiteral("for (;;) {}"));
    QCOMPARE(t.w.List1->count(), 1);
    QVERIFY2(t.w.errors()[0].startsWith(QLatin1String("Script stopped by the user")),
             qPrintable(t.w.errors()[0]));
    QVERIFY(t.w.isVisible());
    // Escape when nothing runs leaves the window alone.
    QTest::keyClick(t.w.se, Qt::Key_Escape);
    QVERIFY(t.w.isVisible());
}

// The close box while a script runs: the script stops at once and the window closes; the
// document is untouched.
void TestScriptDebugger::closeBoxStopsRunAndCloses() {
    Window t;
    t.form.txtscript->appendBytes(QByteArray("<p>kept</p>"));
    t.w.sc.setTimeout(60000);
    // The close comes 300 ms into a run that would otherwise last up to the 60 s limit.
    QTimer::singleShot(300, [&] { t.w.close(); });
    QElapsedTimer clock;
    clock.start();
    t.run(QStringLiteral("Do : Loop"));
    QVERIFY2(clock.elapsed() < 2000, "the close box did not stop the script");
    QVERIFY(!t.w.isVisible());
    // The document is not changed by the stopped run or the close.
    QCOMPARE(t.form.txtscript->bytes(), QByteArray("<p>kept</p>"));
}

namespace {
// UTF-16 with its mark, written unit by unit.
QByteArray utf16(const QString& text, bool bigEndian) {
    QByteArray out;
    for (QChar c : QStringLiteral("\uFEFF") + text) {
        const char high = char(c.unicode() >> 8), low = char(c.unicode() & 0xFF);
        out.append(bigEndian ? high : low).append(bigEndian ? low : high);
    }
    return out;
}
} // namespace

// A script is read as Windows reads script files, runs with its accented text whole, and is
// saved in the encoding it came in: loaded and saved unchanged, it keeps its bytes (and gets the
// line end every save adds, in that encoding).
void TestScriptDebugger::loadedScriptKeepsItsEncoding_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("lineEnd");
    // é and the euro sign are both outside ASCII, so each encoding writes them differently.
    const QString script = QStringLiteral("MsgBox \"caf\u00e9 \u20ac\"");
    QTest::newRow("UTF-8") << script.toUtf8() << QByteArray("\r\n");
    // The UTF-8 byte order mark EF BB BF before the text.
    QTest::newRow("UTF-8 with its mark") << "\xef\xbb\xbf" + script.toUtf8() << QByteArray("\r\n");
    // UTF-16 line ends are two bytes per character too: CR then LF, each with its zero byte on the
    // side the byte order puts it.
    QTest::newRow("UTF-16 LE") << utf16(script, false) << QByteArray("\r\0\n\0", 4);
    QTest::newRow("UTF-16 BE") << utf16(script, true) << QByteArray("\0\r\0\n", 4);
    // Bytes E9 and 80 are é and the euro sign in Windows-1252.
    QTest::newRow("Windows-1252") << QByteArray("MsgBox \"caf\xe9 \x80\"") << QByteArray("\r\n");
}

// Loading must decode the file to the same text, running must pass the accented text whole to the
// box, and saving must write the original bytes plus the line end in the file's encoding.
void TestScriptDebugger::loadedScriptKeepsItsEncoding() {
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, lineEnd);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("s.vbs"));
    writeBytes(path, file);
    Window t;
    t.p.dialogs->files = {path};
    t.w.cmd_load_script->click();
    QCOMPARE(t.w.se->Text(), QStringLiteral("MsgBox \"caf\u00e9 \u20ac\""));
    t.w.cmd_run->click();
    QCOMPARE(t.p.messages->texts(), QStringList({QStringLiteral("caf\u00e9 \u20ac")}));
    QCOMPARE(t.w.List1->count(), 0);
    const QString saved = dir.filePath(QStringLiteral("saved.vbs"));
    t.p.dialogs->files = {saved};
    t.w.cmd_save_script->click();
    QCOMPARE(readBytes(saved), file + lineEnd);
}

// The script's InputBox reaches the platform's input box: Cancel there (Escape and the close
// box cancel too) gives the script Empty, OK on an empty box "".
void TestScriptDebugger::inputBoxCancelIsEmpty() {
    Window t;
    // Three answers in order: "typed", OK on an empty box, then Cancel.
    t.p.inputs->answers = {QStringLiteral("typed"), QString(), std::nullopt};
    // InputBox returns a String for the first two and Empty for the cancelled third; Empty + 1
    // gives 1, so the last part of the message is 1.
    t.run(QStringLiteral("a = InputBox(\"one\")\r\nb = InputBox(\"two\", \"T\", \"d\")\r\n"
                         "c = InputBox(\"three\")\r\nMsgBox TypeName(a) & \" \" & TypeName(b) & "
                         "\" \" & TypeName(c) & \" \" & IsEmpty(c) & \" \" & (c + 1)"));
    QCOMPARE(t.w.errors(), QStringList());
    QCOMPARE(t.p.messages->texts(), QStringList({"String String Empty True 1"}));
    QCOMPARE(t.p.inputs->shown.size(), 3);
    QCOMPARE(t.p.inputs->shown[1].title, QStringLiteral("T"));
    // The second call passes its title and default text through to the platform's input box.
    QCOMPARE(t.p.inputs->shown[1].defaultText, QStringLiteral("d"));
}

// QTEST_MAIN provides main: it builds the application object and runs every test slot.
QTEST_MAIN(TestScriptDebugger)
#include "tst_script_debugger.moc"
