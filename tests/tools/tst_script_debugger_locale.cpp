// The Script Debugger's scripts start in the user's locale: German here, set before the
// program starts, as a German desktop session sets it.

#include "app/form1.h"
#include "platform/textbox.h"
#include "scripted_platform.h"
#include "tools/frm_script_debugger.h"
#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

class TestScriptDebuggerLocale : public QObject {
    Q_OBJECT
private slots:
    void scriptsStartInTheUsersLocale();
};

void TestScriptDebuggerLocale::scriptsStartInTheUsersLocale() {
    ScriptedPlatform p;
    Form1 form{*p.platform};
    frm_script_debugger w{form.context()};
    w.show();
    w.se->setText(QStringLiteral(
        "MsgBox GetLocale() & \" \" & CDbl(\"1,5\") & \" \" & FormatNumber(1234.5, 2) & \" \" & "
        "CStr(DateSerial(2026, 3, 5))\r\nSetLocale 1033\r\nMsgBox CDbl(\"1,5\")\r\n"
        "SetLocale 0\r\nMsgBox GetLocale()"));
    w.cmd_run->click();
    QCOMPARE(w.errors(), QStringList());
    QCOMPARE(p.messages->texts(), QStringList({"1031 1,5 1.234,50 05.03.2026", "15", "1031"}));
}

int main(int argc, char** argv) {
    // Qt reads the user's locale from the environment once, when it starts.
    qputenv("LC_ALL", "de_DE.UTF-8");
    QApplication app(argc, argv);
    TestScriptDebuggerLocale test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_script_debugger_locale.moc"
