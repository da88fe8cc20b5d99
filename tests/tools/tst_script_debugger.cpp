// The script host (both languages, the module that outlives each run, boxes, the time limit)
// and the Script Debugger window driven through the scripted platform.

#include "app/form1.h"
#include "platform/scriptcontrol.h"
#include "platform/textbox.h"
#include "scripted_platform.h"
#include "tools/frm_script_debugger.h"
#include <QAction>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QtTest>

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
    void addCodeInsideABoxIsRefused();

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
    void saveOverExistingAsks_data();
    void saveOverExistingAsks();
    void saveFailureKeepsOldFile();
    void sendToEditor_data();
    void sendToEditor();
    void reopeningStartsFresh();
    void tabLeavesScriptBox();
};

namespace {

struct Recorder {
    QStringList boxes;
    ScriptUi ui() {
        ScriptUi u;
        u.msgBox = [this](const QString& prompt, int, const QString&) {
            boxes << prompt;
            return 1;
        };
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
    Window() { w.show(); }
    void run(const QString& code) {
        w.se->setText(code);
        w.cmd_run->click();
    }
};

} // namespace

// --- the host ---------------------------------------------------------------------------------

void TestScriptDebugger::errorDescriptions_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("description");
    QTest::addColumn<int>("line");
    QTest::newRow("js undefined name") << "JScript"
                                       << "var a = 1;\r\nx + 1;"
                                       << "ReferenceError: x is not defined (line 2)" << 2;
    QTest::newRow("js syntax") << "JScript"
                               << "var a = 1;\r\nif (a {\r\n}"
                               << "SyntaxError: Expected token `)' (line 2)" << 2;
    QTest::newRow("js inside a function") << "JScript"
                                          << "function g() {\n  return y;\n}\ng();"
                                          << "ReferenceError: y is not defined (line 2)" << 2;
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
}

void TestScriptDebugger::errorDescriptions() {
    QFETCH(QString, language);
    QFETCH(QString, code);
    QFETCH(QString, description);
    QFETCH(int, line);
    ScriptControl sc;
    QVERIFY(sc.setLanguage(language));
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

void TestScriptDebugger::moduleKeepsDefinitions() {
    QFETCH(QString, language);
    QFETCH(QString, define);
    QFETCH(QString, use);
    ScriptControl sc;
    Recorder r;
    sc.setUi(r.ui());
    sc.setAllowUI(true);
    sc.setLanguage(language);
    QVERIFY2(sc.AddCode(define), qPrintable(sc.Error().Description));
    // Top-level statements run on every call: n grows each time.
    QVERIFY2(sc.AddCode(use), qPrintable(sc.Error().Description));
    QVERIFY2(sc.AddCode(use), qPrintable(sc.Error().Description));
    QCOMPARE(r.boxes, QStringList({"42", "44"}));
}

void TestScriptDebugger::languagesKeepTheirOwnModules() {
    ScriptControl sc;
    Recorder r;
    sc.setUi(r.ui());
    sc.setAllowUI(true);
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

void TestScriptDebugger::languageNames() {
    QFETCH(QString, name);
    QFETCH(bool, accepted);
    QFETCH(QString, language);
    ScriptControl sc;
    QCOMPARE(sc.Language(), QStringLiteral("VBScript"));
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
    ui.inputBox = [&](const QString& prompt, const QString&, const QString& defaultText) {
        threads << QThread::currentThread();
        return std::optional<QString>(prompt + defaultText);
    };
    sc.setUi(ui);
    sc.setAllowUI(true);
    sc.setLanguage(language);
    QVERIFY2(sc.AddCode(code), qPrintable(sc.Error().Description));
    QCOMPARE(threads.size(), 2);
    QCOMPARE(threads[0], QThread::currentThread());
    QCOMPARE(threads[1], QThread::currentThread());
}

void TestScriptDebugger::confirmAndPrompt() {
    ScriptControl sc;
    QList<int> styles;
    QList<int> answers = {1, 2};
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
    QVERIFY(sc.AddCode(QStringLiteral("var r = [confirm('a'), confirm('b'), prompt('c', 'd'), "
                                      "prompt('e')];")));
    QVERIFY(sc.AddCode(QStringLiteral("var s = JSON.stringify(r);")));
    ui.msgBox = [&](const QString& prompt, int, const QString&) {
        results << prompt;
        return 1;
    };
    sc.setUi(ui);
    QVERIFY(sc.AddCode(QStringLiteral("alert(s);")));
    QCOMPARE(results, QStringList({R"([true,false,"typed",null])"}));
    // confirm asks with OK and Cancel and the question icon.
    QCOMPARE(styles, QList<int>({0x21, 0x21}));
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

void TestScriptDebugger::noUiMeansPermissionDenied() {
    QFETCH(QString, code);
    QFETCH(QString, description);
    ScriptControl sc;
    Recorder r;
    sc.setUi(r.ui());
    sc.setLanguage(QStringLiteral("JScript"));
    QVERIFY(!sc.AddCode(code));
    QCOMPARE(sc.Error().Description, description);
    QVERIFY(r.boxes.isEmpty());
}

void TestScriptDebugger::endlessLoopStoppedByUser_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("define");
    QTest::addColumn<QString>("loop");
    QTest::addColumn<QString>("after");
    QTest::newRow("while(true){}") << "JScript"
                                   << "var kept = 'still here';"
                                   << "var i = 0;\nwhile (true) { i++; }"
                                   << "alert(kept + ' ' + (i > 0));";
    QTest::newRow("for(;;){} in a function") << "JScript"
                                             << "var kept = 'still here';"
                                             << "function spin() { for (;;) {} }\nspin();"
                                             << "alert(kept + ' ' + true);";
    QTest::newRow("Do : Loop") << "VBScript"
                               << "kept = \"still here\""
                               << "i = 0\r\nDo : i = i + 1 : Loop"
                               << "MsgBox kept & \" \" & (i > 0)";
}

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
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
    ticker.start(20);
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
    const QString expected =
        language == QLatin1String("VBScript") ? "still here True" : "still here true";
    QCOMPARE(r.boxes, QStringList({expected}));
}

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

void TestScriptDebugger::noQuestionStopsAtLimit() {
    ScriptControl sc;
    sc.setLanguage(QStringLiteral("JScript"));
    sc.setTimeout(200);
    QElapsedTimer clock;
    clock.start();
    QVERIFY(!sc.AddCode(QStringLiteral("for (;;) {}")));
    QVERIFY(clock.elapsed() >= 200);
    QCOMPARE(sc.Error().Description,
             QStringLiteral("Script stopped: it ran longer than the limit of 0.2 seconds"));
    // A script that ends within the limit is left alone.
    QVERIFY(sc.AddCode(QStringLiteral("var t = Date.now(); while (Date.now() - t < 50) {}")));
}

void TestScriptDebugger::boxTimeDoesNotCount() {
    ScriptControl sc;
    int asked = 0;
    ScriptUi ui;
    ui.msgBox = [](const QString&, int, const QString&) {
        // The user reads the box for a while; the event loop runs meanwhile.
        QElapsedTimer reading;
        reading.start();
        while (reading.elapsed() < 500)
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
    // 150 ms of running, 1000 ms in boxes: over the limit only if the boxes counted.
    QVERIFY2(sc.AddCode(QStringLiteral("alert('one');\n"
                                       "var t = Date.now(); while (Date.now() - t < 150) {}\n"
                                       "alert('two');")),
             qPrintable(sc.Error().Description));
    QCOMPARE(asked, 0);
}

void TestScriptDebugger::addCodeInsideABoxIsRefused() {
    ScriptControl sc;
    QString inner;
    bool innerResult = true;
    ScriptUi ui;
    ui.msgBox = [&](const QString&, int, const QString&) {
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

// --- the window -------------------------------------------------------------------------------

void TestScriptDebugger::loadState() {
    Window t;
    frm_script_debugger& w = t.w;
    QCOMPARE(w.windowTitle(), QStringLiteral("Script Debugger"));
    QCOMPARE(w.size(), QSize(7905 / 15, 5730 / 15));
    QCOMPARE(w.font().family(), QStringLiteral("Segoe UI"));
    QCOMPARE(w.font().pointSizeF(), 8.25);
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

void TestScriptDebugger::emptyScriptAddsNothing() {
    QFETCH(bool, javascript);
    Window t;
    if (javascript)
        t.w.jscript->click();
    t.run(QString());
    t.run(QStringLiteral("\r\n\r\n"));
    QCOMPARE(t.w.List1->count(), 0);
}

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
    w.cmd_run->click();
    QCOMPARE(w.List1->count(), 2);
}

void TestScriptDebugger::msgBoxAndAlertReachMessageBoxes_data() {
    QTest::addColumn<bool>("javascript");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("title");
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
    QCOMPARE(t.p.messages->shown.size(), 2);
    for (const auto& box : t.p.messages->shown) {
        QCOMPARE(box.style, msgbox::YesNo | msgbox::Question);
        QCOMPARE(box.title, QStringLiteral("Script still running"));
        QVERIFY(box.text.startsWith(QLatin1String("The script has been running for ")));
    }
    QCOMPARE(t.w.List1->count(), 1);
    QVERIFY2(t.w.errors()[0].startsWith(QLatin1String("Script stopped by the user")),
             qPrintable(t.w.errors()[0]));
    // The window, its script and the document are as they were, and Run works again.
    QCOMPARE(t.w.se->Text(), code);
    QVERIFY(t.w.isVisible());
    t.p.messages->shown.clear();
    t.run(check);
    QCOMPARE(t.p.messages->texts(), QStringList({"works"}));
    QCOMPARE(t.w.List1->count(), 1);
}

void TestScriptDebugger::loadAppendsFile() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.js"));
    writeBytes(path, QByteArray("alert(1);\nvar b;\r\n"));
    Window t;
    t.w.se->setText(QStringLiteral("// top\r\n"));
    t.p.dialogs->files = {path, path};
    t.w.cmd_load_script->click();
    t.w.cmd_load_script->click();
    QCOMPARE(QByteArray(t.w.se->bytes().toByteArray()),
             QByteArray("// top\r\nalert(1);\nvar b;\r\nalert(1);\nvar b;\r\n"));
    QCOMPARE(t.p.dialogs->calls.size(), 2);
    QCOMPARE(t.p.dialogs->calls[0].kind, QStringLiteral("open"));
    QCOMPARE(t.p.dialogs->calls[0].filters,
             qtNameFilters(
                 QStringLiteral("Java Script Files (*.js)|*.js|VBScript Files (*.vbs)|*.vbs|")));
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
    QVERIFY(t.p.messages->shown[0].text.contains(QLatin1String("missing.js")));
    QCOMPARE(t.p.messages->shown[0].style, int(msgbox::Critical));
}

void TestScriptDebugger::saveScript() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("s.vbs"));
    Window t;
    t.w.se->setText(QStringLiteral("MsgBox \"\u00e9\"\r\nx = 1"));
    t.p.dialogs->files = {path};
    t.w.cmd_save_script->click();
    QCOMPARE(readBytes(path), QByteArray("MsgBox \"\xc3\xa9\"\r\nx = 1\r\n"));
    QCOMPARE(t.p.dialogs->calls[0].kind, QStringLiteral("save"));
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

void TestScriptDebugger::saveOverExistingAsks_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("boxes");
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
    QCOMPARE(t.p.messages->texts(), boxes);
    QCOMPARE(t.p.messages->shown[0].style, 0x24);
    QCOMPARE(t.p.messages->shown[0].title, QStringLiteral("Save scene"));
}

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
    QTest::newRow("empty document") << QByteArray() << "alert(1);" << QByteArray("\r\nalert(1);");
    QTest::newRow("empty script") << QByteArray("<p>") << "" << QByteArray("<p>\r\n");
    QTest::newRow("document ending in a line end")
        << QByteArray("<p>\r\n") << "a\r\nb" << QByteArray("<p>\r\n\r\na\r\nb");
}

void TestScriptDebugger::sendToEditor() {
    QFETCH(QByteArray, document);
    QFETCH(QString, script);
    QFETCH(QByteArray, result);
    Window t;
    t.form.txtscript->appendBytes(document);
    // Where the caret or selection is does not matter: the script goes to the end.
    t.form.txtscript->setSelStart(0);
    t.form.txtscript->setSelLength(1);
    t.form.txtscript->SendScintilla(TextBox::SCI_EMPTYUNDOBUFFER);
    t.w.se->setText(script);
    t.w.cmd_send_to_editor->click();
    QCOMPARE(t.form.txtscript->bytes().toByteArray(), result);
    QCOMPARE(t.form.modified(), VbTrue);
    QVERIFY(t.w.isVisible());
    // One insertion: one undo step takes it all back.
    t.form.txtscript->undo();
    QCOMPARE(t.form.txtscript->bytes().toByteArray(), document);
}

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
        seen << QStringLiteral("%1|%2|%3|%4")
                    .arg(w->se->Text())
                    .arg(w->List1->count())
                    .arg(w->vbscript->isChecked())
                    .arg(w->sc.Language());
        w->jscript->click();
        w->se->setText(QStringLiteral("var defined = 1;\r\nif ("));
        w->cmd_run->click();
        w->se->setText(QStringLiteral("var defined = 1;"));
        w->cmd_run->click();
        w->close();
    };
    for (int i = 0; i < 2; ++i) {
        QTimer::singleShot(0, act);
        form.menuItem(QStringLiteral("mnu_script_debugger"))->trigger();
    }
    QCOMPARE(opened, 2);
    QCOMPARE(seen, QStringList({"|0|1|VBScript", "|0|1|VBScript"}));
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    QCOMPARE(form.txtscript->Text(), QString());
}

void TestScriptDebugger::tabLeavesScriptBox() {
    Window t;
    t.w.activateWindow();
    t.w.se->setFocus();
    QVERIFY(QTest::qWaitForWindowActive(&t.w));
    QTest::keyClick(t.w.se, Qt::Key_Tab);
    QCOMPARE(t.w.se->Text(), QString());
    // Focus goes to the selected option button; Up selects the other one; Tab goes on to Run.
    QCOMPARE(QApplication::focusWidget(), t.w.vbscript);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    QVERIFY(t.w.jscript->isChecked());
    QCOMPARE(t.w.sc.Language(), QStringLiteral("JScript"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), t.w.cmd_run);
    // Ctrl+Tab in the script box types a tab.
    t.w.se->setFocus();
    QTest::keyClick(t.w.se, Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(t.w.se->Text(), QStringLiteral("\t"));
}

QTEST_MAIN(TestScriptDebugger)
#include "tst_script_debugger.moc"
