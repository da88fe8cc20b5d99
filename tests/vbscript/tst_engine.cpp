// The engine's public face: one module across addCode calls, lastError, AllowUI, the time
// limit (dialog time not counted), interrupt from another thread.

#include "engine.h"

#include <QElapsedTimer>
#include <QThread>
#include <QtTest>
#include <atomic>

// Every test drives a fresh engine only through addCode, setters, callbacks and what lastError or
// position report.
class EngineTest : public QObject {
    Q_OBJECT
private slots:
    void moduleKeepsDefinitions();
    void lastErrorClearedBySuccess();
    void compileErrorRunsNothing();
    void compileErrors_data();
    void compileErrors();
    void runtimeErrorPosition_data();
    void runtimeErrorPosition();
    void allowUIFalseRaises();
    void inputBoxAnswer_data();
    void inputBoxAnswer();
    void timeoutStopsLoop_data();
    void timeoutStopsLoop();
    void timeoutCallbackCanExtend();
    void dialogTimeNotCounted();
    void interruptFromAnotherThread();
    void onErrorDoesNotCatchTimeout();
    void timeoutStopsFewLongRounds();
};

// All three addCode calls share one module: Add 2 makes total 2, Add 3 makes it 5, and Add(0)
// returns 5 into obj.V, so the third call shows "5 5".
void EngineTest::moduleKeepsDefinitions() {
    vbs::Engine e;
    QStringList shown;
    vbs::HostCallbacks cb;
    cb.msgBox = [&](const QString& p, int, const QString&) {
        shown << p;
        return 1;
    };
    e.setCallbacks(cb);
    // AllowUI has to be on, or MsgBox raises instead of reaching the callback, as
    // allowUIFalseRaises shows.
    e.setAllowUI(true);
    QVERIFY(e.addCode("Dim total\nFunction Add(n)\n total = total + n\n Add = total\nEnd Function\n"
                      "Class K\n Public V\nEnd Class"));
    QVERIFY(e.addCode("Add 2\nAdd 3\nSet obj = New K\nobj.V = Add(0)"));
    QVERIFY(e.addCode("MsgBox total & \" \" & obj.V"));
    QCOMPARE(shown, QStringList{"5 5"});
}

void EngineTest::lastErrorClearedBySuccess() {
    vbs::Engine e;
    // A failing run returns false and fills lastError with its number, description and line.
    QVERIFY(!e.addCode("x = 1 / 0"));
    QCOMPARE(e.lastError().number, 11);
    QCOMPARE(e.lastError().description, QStringLiteral("Division by zero"));
    QCOMPARE(e.lastError().line, 1);
    // A later call that succeeds resets lastError to empty, description included.
    QVERIFY(e.addCode("y = 2"));
    QVERIFY(e.lastError().isEmpty());
    QVERIFY(e.lastError().description.isEmpty());
}

void EngineTest::compileErrorRunsNothing() {
    vbs::Engine e;
    int calls = 0;
    vbs::HostCallbacks cb;
    cb.msgBox = [&](const QString&, int, const QString&) {
        ++calls;
        return 1;
    };
    e.setCallbacks(cb);
    e.setAllowUI(true);
    // The unclosed If stops the whole text from compiling, so the MsgBox on its first line never
    // runs.
    QVERIFY(!e.addCode("MsgBox 1\nSub Defined\nEnd Sub\nIf True Then\nMsgBox 2\n"));
    QCOMPARE(calls, 0);
    QCOMPARE(e.lastError().number, 1014);
    // nothing of the failed text was defined
    QVERIFY(!e.addCode("Defined"));
    QCOMPARE(e.lastError().number, 35);
}

void EngineTest::compileErrors_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("column");
    // For a missing closer the line is one past the last, since the text ends with a newline.
    QTest::newRow("missing Next") << "For i = 1 To 2\nx = 1\n" << 1020 << 3 << 1;
    QTest::newRow("missing Loop") << "Do\n" << 1019 << 2 << 1;
    QTest::newRow("End If expected") << "If a Then\nEnd Sub" << 1012 << 2 << 5;
    QTest::newRow("Then expected") << "If a\nEnd If" << 1017 << 1 << 5;
    QTest::newRow("statement expected") << "x = 1\n)" << 1024 << 2 << 1;
    QTest::newRow("end of statement") << "x = 1 2" << 1025 << 1 << 7;
    // x = "abc is eight characters long, so column 9 is just past the end of the line where the
    // string stops.
    QTest::newRow("unterminated string: at its end") << "x = \"abc\ny = 1" << 1033 << 1 << 9;
    QTest::newRow("invalid character") << "x = 1 ? 2" << 1032 << 1 << 7;
    QTest::newRow("parentheses on sub call") << "f 1\nf(1, 2)" << 1044 << 2 << 2;
    QTest::newRow("name redefined") << "Dim a\nDim b, a" << 1041 << 2 << 8;
    QTest::newRow("name redefined: Sub after Dim") << "Dim a\n\nSub  a\nEnd Sub" << 1041 << 3 << 6;
    QTest::newRow("name redefined: Const") << "Const a = 1\nConst b = 2, a = 3" << 1041 << 2 << 14;
    QTest::newRow("name redefined: class")
        << "Class A\nEnd Class\nClass   A\nEnd Class" << 1041 << 3 << 9;
    QTest::newRow("name redefined: parameter") << "Sub S(a, a)\nEnd Sub" << 1041 << 1 << 10;
    QTest::newRow("name redefined: local Dim")
        << "Sub S(a)\n  If a Then\n    Dim a\n  End If\nEnd Sub" << 1041 << 3 << 9;
    QTest::newRow("name redefined: member")
        << "Class C\n  Public v\n  Sub v\n  End Sub\nEnd Class" << 1041 << 3 << 7;
    // "x = " takes columns 1 to 4 and the 256 letters take 5 to 260, so column 261 is just after
    // the name.
    QTest::newRow("identifier too long: at its end")
        << QString("x = ") + QString(256, 'a') + " + 1" << 1030 << 1 << 261;
    QTest::newRow("non-ASCII letter in a name") << "Dim caf\u00e9" << 1032 << 1 << 8;
    QTest::newRow("Set Me") << "Class C\nSub S\n  Set Me = Nothing\nEnd Sub\nEnd Class" << 1037 << 3
                            << 3;
    QTest::newRow("Property Let with the Get's argument count")
        << "Class C\nProperty Get P(a)\nEnd Property\nProperty Let P(v)\nEnd Property\nEnd Class"
        << 1051 << 4 << 14;
    QTest::newRow("Sub after a statement on its line")
        << "x = 1 : Sub S\nEnd Sub" << 1042 << 1 << 9;
    QTest::newRow("Class after a statement on its line")
        << "x = 1: Class C\nEnd Class" << 1042 << 1 << 8;
    QTest::newRow("Dim bound not a number") << "Dim x(\"a\")" << 1026 << 1 << 7;
    QTest::newRow("Dim bound an expression") << "Dim x(2 + 1)" << 1026 << 1 << 9;
    QTest::newRow("End If alone after a statement") << "x = 1 End If" << 1024 << 1 << 7;
    QTest::newRow("Loop without Do after a statement") << "x = 1 Loop" << 1038 << 1 << 7;
    QTest::newRow("Me outside class") << "x = Me" << 1037 << 1 << 5;
    QTest::newRow("exit outside loop") << "Exit Do" << 1039 << 1 << 6;
    QTest::newRow("const not literal") << "Const c = x" << 1045 << 1 << 11;
    QTest::newRow("nesting too deep")
        << QString("x = ") + QString(400, '(') + "1" + QString(400, ')') << 1001 << 1 << 0;
}

void EngineTest::compileErrors() {
    QFETCH(QString, code);
    QFETCH(int, number);
    QFETCH(int, line);
    QFETCH(int, column);
    vbs::Engine e;
    QVERIFY(!e.addCode(code));
    QCOMPARE(e.lastError().number, number);
    QCOMPARE(e.lastError().line, line);
    // Only a positive column is checked; the nesting row passes 0.
    if (column > 0)
        QCOMPARE(e.lastError().column, column);
    QVERIFY(!e.lastError().description.isEmpty());
}

// Where a run-time error points: the expression that failed; inside code run by Execute,
// ExecuteGlobal or Eval, the place in that code and the statement of the text that ran it.
void EngineTest::runtimeErrorPosition_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("executedLine"); // 0: not inside executed code
    QTest::addColumn<int>("executedColumn");
    QTest::newRow("inside a Sub: the failing call")
        << "Sub Inner()\n  x = 1\n  y = CStr(Null)\nEnd Sub\nInner\n"
        << 94 << 3 << 7 << 0 << 0;
    // In "x = 1 + (2 / 0)" the slash is at column 12.
    QTest::newRow("an operator: the operator") << "x = 1 + (2 / 0)" << 11 << 1 << 12 << 0 << 0;
    QTest::newRow("an element read in place: its name")
        << "Dim a(2)\nx = 1 + a(5)" << 9 << 2 << 9 << 0 << 0;
    QTest::newRow("a member call statement: the object, not Call")
        << "Set o = Nothing\nCall o.Go()" << 424 << 2 << 6 << 0 << 0;
    QTest::newRow("a statement's own error: the statement")
        << "x = 1\n  Err.Raise 5" << 5 << 2 << 3 << 0 << 0;
    QTest::newRow("Execute: statement-level error")
        << "x = 1\nExecute \"Err.Raise 5\"" << 5 << 2 << 1 << 1 << 1;
    QTest::newRow("Execute inside a Sub")
        << "Sub S\n  Execute \"q = 1 / 0\"\nEnd Sub\nS" << 11 << 2 << 3 << 1 << 7;
    QTest::newRow("a Sub from ExecuteGlobal, called later: the call")
        << "ExecuteGlobal \"Sub T\" & vbLf & \"w = 1 / 0\" & vbLf & \"End Sub\"\nx = 2 + T()" << 11
        << 2 << 9 << 2 << 7;
    QTest::newRow("Eval: the Eval call")
        << "x = 1\ny = 3 * Eval(\"2 / 0\")" << 11 << 2 << 9 << 1 << 3;
    QTest::newRow("Execute: compile error of that code")
        << "x = 1\nExecute \"a = 1\" & vbLf & \"b = (a * ) 2\"" << 1023 << 2 << 1 << 2 << 10;
    QTest::newRow("Eval: compile error of that code")
        << "x = 1\n  y = Eval(\"1 +\")" << 1002 << 2 << 7 << 1 << 4;
    // An error ignored inside Execute leaves no executed position behind, so the later error
    // reports 0 there.
    QTest::newRow("after an error ignored inside Execute")
        << "On Error Resume Next\nExecute \"x = 1 / 0\"\nOn Error GoTo 0\ny = 2 / 0" << 11 << 4 << 7
        << 0 << 0;
}

void EngineTest::runtimeErrorPosition() {
    QFETCH(QString, code);
    QFETCH(int, number);
    QFETCH(int, line);
    QFETCH(int, column);
    QFETCH(int, executedLine);
    QFETCH(int, executedColumn);
    vbs::Engine e;
    QVERIFY(!e.addCode(code));
    QCOMPARE(e.lastError().number, number);
    QCOMPARE(e.lastError().line, line);
    QCOMPARE(e.lastError().column, column);
    QCOMPARE(e.lastError().executedLine, executedLine);
    QCOMPARE(e.lastError().executedColumn, executedColumn);
}

void EngineTest::allowUIFalseRaises() {
    vbs::Engine e;
    int calls = 0;
    vbs::HostCallbacks cb;
    // The callback counts its calls; with AllowUI off it must never be reached.
    cb.msgBox = [&](const QString&, int, const QString&) { return ++calls; };
    e.setCallbacks(cb);
    e.setAllowUI(false);
    QVERIFY(!e.addCode("MsgBox \"hi\""));
    QCOMPARE(calls, 0);
    QVERIFY(e.lastError().number != 0);
}

// A cancelled box is Empty, so `IsEmpty(InputBox(...))` tells Cancel from OK on an empty box.
void EngineTest::inputBoxAnswer_data() {
    QTest::addColumn<std::optional<QString>>("answer");
    QTest::addColumn<QString>("shown");
    // An optional with no value is what the callback returns for Cancel; an empty string is OK
    // pressed on an empty box.
    QTest::newRow("cancelled") << std::optional<QString>() << "[]Empty True 0";
    QTest::newRow("OK on an empty box") << std::optional<QString>(QString()) << "[]String False";
    QTest::newRow("OK with text") << std::optional<QString>(QStringLiteral("7"))
                                  << "[7]String False";
}

void EngineTest::inputBoxAnswer() {
    QFETCH(std::optional<QString>, answer);
    QFETCH(QString, shown);
    vbs::Engine e;
    QString prompt;
    vbs::HostCallbacks cb;
    cb.inputBox = [&](const QString& p, const QString&, const QString&) {
        prompt = p;
        return answer;
    };
    QString shownText;
    cb.msgBox = [&](const QString& p, int, const QString&) {
        shownText = p;
        return 1;
    };
    e.setCallbacks(cb);
    e.setAllowUI(true);
    // Arithmetic on a cancelled answer works as on Empty (no type mismatch).
    QVERIFY(e.addCode("r = InputBox(\"Name?\")\nt = \"[\" & r & \"]\" & TypeName(r) & \" \" & "
                      "IsEmpty(r)\nIf IsEmpty(r) Then t = t & \" \" & (r + 0)\nMsgBox t"));
    QCOMPARE(prompt, QStringLiteral("Name?"));
    QCOMPARE(shownText, shown);
}

void EngineTest::timeoutStopsLoop_data() {
    QTest::addColumn<QString>("code");
    QTest::newRow("Do loop") << "Do\nx = x + 1\nLoop";
    QTest::newRow("While loop") << "While True\nWend";
    QTest::newRow("For with reset") << "For i = 1 To 2\ni = 0\nNext";
    QTest::newRow("recursion in a loop")
        << "Sub R(n)\nIf n > 0 Then R n - 1\nEnd Sub\nDo\nR 50\nLoop";
    QTest::newRow("Execute loop") << "Do\nExecute \"y = 1\"\nLoop";
}

void EngineTest::timeoutStopsLoop() {
    QFETCH(QString, code);
    vbs::Engine e;
    // With a 200 ms limit, the lower bound of 150 ms leaves room for timer coarseness, and 5000 ms
    // catches a loop that was never stopped.
    e.setTimeout(200);
    QElapsedTimer t;
    t.start();
    QVERIFY(!e.addCode(code));
    QVERIFY(t.elapsed() >= 150);
    QVERIFY(t.elapsed() < 5000);
    QCOMPARE(e.lastError().number, 3000);
    // the engine stays usable
    QVERIFY(e.addCode("z = 1"));
}

void EngineTest::timeoutCallbackCanExtend() {
    vbs::Engine e;
    int asked = 0;
    vbs::HostCallbacks cb;
    // The callback returns true on its first two calls and false on the third; the run stops only
    // after the third, so three limits of 100 ms pass, at least about 250 ms with slack.
    cb.timeoutReached = [&] { return ++asked < 3; };
    e.setCallbacks(cb);
    e.setTimeout(100);
    QElapsedTimer t;
    t.start();
    QVERIFY(!e.addCode("Do\nLoop"));
    QCOMPARE(asked, 3);
    QVERIFY(t.elapsed() >= 250);
}

void EngineTest::dialogTimeNotCounted() {
    vbs::Engine e;
    vbs::HostCallbacks cb;
    cb.msgBox = [](const QString&, int, const QString&) {
        // Each box sleeps 150 ms, so five boxes spend 750 ms, well over the 200 ms limit; success
        // means dialog time is not counted.
        QThread::msleep(150);
        return 1;
    };
    e.setCallbacks(cb);
    e.setAllowUI(true);
    e.setTimeout(200);
    // five boxes of 150 ms each: 750 ms in dialogs, far less running
    QVERIFY2(e.addCode("For i = 1 To 5\nMsgBox i\nNext"), qPrintable(e.lastError().description));
}

void EngineTest::interruptFromAnotherThread() {
    vbs::Engine e;
    // The flag is atomic because it is set on the engine's thread and polled by the stopper
    // thread.
    std::atomic<bool> started{false};
    vbs::HostCallbacks cb;
    cb.msgBox = [&](const QString&, int, const QString&) {
        started = true;
        return 1;
    };
    e.setCallbacks(cb);
    e.setAllowUI(true);
    // The loop is a procedure of the first code, running for the second: the place asked from
    // the other thread is its line in the first code.
    QVERIFY(e.addCode("Sub Spin()\nOn Error Resume Next\nDo\nx = x + 1\nLoop\nEnd Sub"));
    vbs::ScriptError seen;
    QThread* stopper = QThread::create([&] {
        while (!started)
            QThread::msleep(5);
        // The extra 50 ms lets Spin reach its loop after the MsgBox returns.
        QThread::msleep(50);
        seen = e.position();
        e.interrupt();
    });
    stopper->start();
    QElapsedTimer t;
    t.start();
    bool ok = e.addCode("MsgBox 1\nSpin");
    stopper->wait();
    // The thread from QThread::create has no parent, so it is deleted here, after wait.
    delete stopper;
    QVERIFY(!ok);
    // The On Error Resume Next inside Spin does not absorb the interrupt, which ends the run with
    // 3001.
    QCOMPARE(e.lastError().number, 3001);
    QVERIFY(t.elapsed() < 5000);
    QCOMPARE(seen.line, 4);
    QCOMPARE(seen.column, 1);
    QCOMPARE(seen.unit, 1);
    QCOMPARE(e.lastError().unit, 1);
}

void EngineTest::onErrorDoesNotCatchTimeout() {
    vbs::Engine e;
    e.setTimeout(100);
    // On Error Resume Next at the top does not skip the timeout, so MsgBox 1 is never reached.
    QVERIFY(!e.addCode("On Error Resume Next\nSub Spin()\nDo\nLoop\nEnd Sub\nSpin\nMsgBox 1"));
    QCOMPARE(e.lastError().number, 3000);
}

// A loop of few rounds, each of long string work, is stopped by the time limit within its
// rounds, not up to a thousand rounds later, even after a loop of quick rounds used most of the
// ticks between two looks at the clock.
void EngineTest::timeoutStopsFewLongRounds() {
    vbs::Engine e;
    e.setTimeout(200);
    // The 900 empty rounds use up ticks before the long rounds start; each Replace over two
    // million spaces is slow, so the limit falls inside the second loop.
    QVERIFY(!e.addCode("For j = 1 To 900\nNext\ns = Space(2000000)\nFor i = 1 To 100\n"
                       "t = Replace(s, \" \", \"ab\")\nNext"));
    QCOMPARE(e.lastError().number, 3000);
    QCOMPARE(e.lastError().line, 5);
    QString rounds;
    vbs::HostCallbacks cb;
    cb.msgBox = [&](const QString& prompt, int, const QString&) {
        rounds = prompt;
        return 1;
    };
    e.setCallbacks(cb);
    e.setAllowUI(true);
    // i keeps its value in the module after the stopped run, so MsgBox i shows which round was
    // running.
    QVERIFY(e.addCode("MsgBox i"));
    // A value from 1 to 99 means the stop came inside the loop, not after all 100 rounds.
    QVERIFY2(rounds.toInt() >= 1 && rounds.toInt() < 100, qPrintable(rounds));
}

QTEST_GUILESS_MAIN(EngineTest)
#include "tst_engine.moc"
