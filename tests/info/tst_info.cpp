// The Help menu: the About box and its system information lookup, the help window, the licence
// viewer and the web pages.

#include "app/form1.h"
#include "info/form2.h"
#include "info/frm_help.h"
#include "info/frmabout.h"
#include "info/sysinfo.h"
#include "info/web_links.h"
#include "platform/sysinfo_registry.h"
#include "scripted_platform.h"
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>

namespace {
const QString msinfoKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO");
const QString locationKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location");
// Root key passed to every registry call in these tests; the scripted registry and
// SystemInfoRegistry are both addressed through it.
const quint32 hklm = reg::HKEY_LOCAL_MACHINE;

// Runs `act` on the modal window once one is shown; the caller then opens it.
void onModal(std::function<void(QWidget*)> act) {
    // The timer has no parent and polls every 10 ms. The caller's modal dialog runs its own event
    // loop, and the timer keeps firing inside that nested loop. The first tick that finds a modal
    // widget stops the timer before calling `act`, so `act` runs once. deleteLater frees the timer
    // after control returns to the event loop. If no modal widget ever appears, the timer stays
    // running.
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            timer->stop();
            timer->deleteLater();
            act(modal);
        }
    });
    timer->start();
}

// Returns the first visible Form2 among the top-level widgets, or null. Hidden viewers are
// skipped, so a viewer that was closed but not yet deleted is not returned.
Form2* licenseViewer() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* viewer = qobject_cast<Form2*>(widget); viewer && viewer->isVisible())
            return viewer;
    }
    return nullptr;
}

// Gives the text as the viewer's text box reports it, with each CRLF turned into LF. For example,
// "Terms\r\nof use\r\n" becomes "Terms\nof use\n". Lone "\r" characters are left alone.
QString shownText(const QString& text) {
    QString shown = text;
    return shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}
} // namespace

// QtTest runs each private slot as a test. A slot named X_data supplies the rows for slot X, and X
// runs once per row.
class TestInfo : public QObject {
    Q_OBJECT
private slots:
    // Runs after every test function, including after each data row.
    void cleanup();
    void aboutLabels_data();
    void aboutLabels();
    void aboutLayoutAndKeys();
    void aboutFromMenuIsModal();
    void getKeyValue_data();
    void getKeyValue();
    void getKeyValueEmptyValueRaises();
    void startSysInfo_data();
    void startSysInfo();
    void systemInfoRegistry();
    void programStart();
    void openerStatus_data();
    void openerStatus();
    void runningBrowserOutlivesShell();
    void helpTexts();
    void helpTakesNoInput();
    void helpPicturesAndSquares();
    void helpFromMenuIsModal();
    void licenseShownOnceAndReread();
    void licenseOpenTwiceIsOneWindow();
    void licenseEditsAreTakenBack_data();
    void licenseEditsAreTakenBack();
    void licenseCopy();
    void licenseEmptyAndMissing_data();
    void licenseEmptyAndMissing();
    void webPages_data();
    void webPages();
};

// The licence menu opens a parentless Form2 that no test owns, so any left open is deleted here.
// This keeps licenseViewer and the viewer count in later tests from seeing stale windows.
void TestInfo::cleanup() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<Form2*>(widget))
            delete widget;
    }
}

// Major -1 means keep the platform's own app record, which is expected to read 3.0.0. Otherwise
// the three numbers are joined with dots after "Version ".
void TestInfo::aboutLabels_data() {
    QTest::addColumn<int>("major");
    QTest::addColumn<int>("minor");
    QTest::addColumn<int>("revision");
    QTest::addColumn<QString>("version");
    QTest::newRow("build's record") << -1 << -1 << -1 << "Version 3.0.0";
    QTest::newRow("other record") << 2 << 10 << 7 << "Version 2.10.7";
}

void TestInfo::aboutLabels() {
    QFETCH(int, major);
    QFETCH(int, minor);
    QFETCH(int, revision);
    QFETCH(QString, version);
    ScriptedPlatform p;
    // Only rows with a non-negative major overwrite the version fields. Minor and revision are set
    // together with major.
    if (major >= 0) {
        p.platform->app.Major = major;
        p.platform->app.Minor = minor;
        p.platform->app.Revision = revision;
    }
    frmAbout about(*p.platform);
    QCOMPARE(about.windowTitle(), QStringLiteral("About HTML Editor"));
    QCOMPARE(about.lblTitle->text(), QStringLiteral("HTML Editor"));
    QCOMPARE(about.lblVersion->text(), version);
    QCOMPARE(about.lblDescription->text(),
             QStringLiteral("Quorvel Lumetta HTML Editor Allows you to Create Stunning Webpages "
                            "with HTML Language with us providing help more that as an editor, "
                            "empowering you with powerful and helpful tools."));
    QCOMPARE(about.lblDisclaimer->text(),
             QStringLiteral(
                 "Warning: Microsoft(R) is a registered trademark of its respective holders."));
    QCOMPARE(about.cmdOK->text(), QStringLiteral("OK"));
    QCOMPARE(about.cmdSysInfo->text(), QStringLiteral("&System Info..."));
}

void TestInfo::aboutLayoutAndKeys() {
    ScriptedPlatform p;
    frmAbout about(*p.platform);
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    // Exact pixel geometry of the dialog and its description label. Any change to the form's
    // layout must keep these numbers.
    QCOMPARE(about.geometry(), QRect(156, 129, 378, 240));
    QCOMPARE(about.lblDescription->geometry(), QRect(70, 75, 259, 78));
    QVERIFY(about.lblDescription->wordWrap());
    // Two lines one pixel apart: Line1_1 at 163 in gray and Line1_0 at 164 in white.
    QCOMPARE(about.Line1_1->geometry().top(), 163);
    QCOMPARE(about.Line1_0->geometry().top(), 164);
    QCOMPARE(about.Line1_0->palette().color(QPalette::Window), QColor(Qt::white));
    QCOMPARE(about.Line1_1->palette().color(QPalette::Window), QColor(128, 128, 128));
    QVERIFY(about.cmdOK->isDefault());
    // OK has focus when the dialog is first shown, and one Tab moves focus to System Info.
    QCOMPARE(QApplication::focusWidget(), about.cmdOK);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), about.cmdSysInfo);
    // Enter on System Info runs it, Esc presses OK.
    QTest::keyClick(about.cmdSysInfo, Qt::Key_Space);
    QCOMPARE(p.messages->texts(), QStringList{sysinfo::unavailable});
    QVERIFY(about.isVisible());
    // Escape closes the dialog with the Accepted result, the same as pressing OK, rather than
    // Rejected.
    QTest::keyClick(&about, Qt::Key_Escape);
    QVERIFY(!about.isVisible());
    QCOMPARE(about.result(), int(QDialog::Accepted));
}

void TestInfo::aboutFromMenuIsModal() {
    ScriptedPlatform p;
    Form1 form(*p.platform);
    form.show();
    QString title;
    bool modal = false;
    // The hook must be armed before trigger(), because trigger() does not return until the modal
    // About box is closed. Return presses the default OK button, which ends the nested loop.
    onModal([&](QWidget* window) {
        title = window->windowTitle();
        // Modal is only counted as true when the window is an frmAbout, is modal and has no parent
        // widget.
        modal = window->isModal() && qobject_cast<frmAbout*>(window) && !window->parentWidget();
        QTest::keyClick(window, Qt::Key_Return); // OK is the default button
    });
    form.menuItem(QStringLiteral("mnuabout"))->trigger();
    QCOMPARE(title, QStringLiteral("About HTML Editor"));
    QVERIFY(modal);
    // After trigger() returns, no modal widget may remain.
    QVERIFY(!QApplication::activeModalWidget());
}

// Columns per row: whether the value V exists, its type, its raw bytes, the expected return (-1
// for true, 0 for false) and the string left in the out parameter.
void TestInfo::getKeyValue_data() {
    QTest::addColumn<bool>("present");
    QTest::addColumn<quint32>("type");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("value");
    // A 1023-character string plus NUL makes exactly 1024 bytes, which still reads whole. One more
    // byte, as in the "1025 bytes" row, makes the read fail with 0 and an empty string.
    const QByteArray full1024 = QByteArray(1023, 'a') + '\0';
    // The 18 bytes are the 17 path characters plus a NUL, and the returned string drops the NUL.
    // In the "NUL inside kept" row only the trailing NUL is dropped.
    QTest::newRow("string") << true << reg::REG_SZ << QByteArray("C:\\Tools\\info.exe", 18) << -1
                            << "C:\\Tools\\info.exe";
    QTest::newRow("string without NUL") << true << reg::REG_SZ << QByteArray("abc") << -1 << "abc";
    QTest::newRow("NUL inside kept") << true << reg::REG_SZ << QByteArray("ab\0cd\0", 6) << -1
                                     << QString::fromLatin1("ab\0cd", 5);
    QTest::newRow("empty string") << true << reg::REG_SZ << QByteArray(1, '\0') << -1 << "";
    QTest::newRow("1024 bytes with NUL")
        << true << reg::REG_SZ << full1024 << -1 << QString(1023, 'a');
    QTest::newRow("1024 bytes, no NUL")
        << true << reg::REG_SZ << QByteArray(1024, 'b') << -1 << QString(1024, 'b');
    QTest::newRow("1025 bytes") << true << reg::REG_SZ << (QByteArray(1024, 'c') + '\0') << 0 << "";
    QTest::newRow("UTF-8 text") << true << reg::REG_SZ << QByteArray("/opt/h\xc3\xa9\0", 9) << -1
                                << QString::fromUtf8("/opt/h\xc3\xa9");
    // DWORD data is read little-endian and written in decimal. For example, bytes 78 56 34 12 give
    // 0x12345678, which is 305419896, and bytes 00 01 00 00 give 256.
    QTest::newRow("dword 42") << true << reg::REG_DWORD << QByteArray("\x2a\0\0\0", 4) << -1
                              << "42";
    QTest::newRow("dword 0x12345678")
        << true << reg::REG_DWORD << QByteArray("\x78\x56\x34\x12") << -1 << "305419896";
    QTest::newRow("dword all ones")
        << true << reg::REG_DWORD << QByteArray("\xff\xff\xff\xff") << -1 << "4294967295";
    QTest::newRow("dword 0x0100") << true << reg::REG_DWORD << QByteArray("\0\x01\0\0", 4) << -1
                                  << "256";
    // For binary and expand-string types the call returns true but does not touch the out
    // parameter. The test seeds it with "as passed" to show this.
    QTest::newRow("binary keeps value")
        << true << reg::REG_BINARY << QByteArray("\x01\x02") << -1 << "as passed";
    QTest::newRow("expand string keeps value")
        << true << reg::REG_EXPAND_SZ << QByteArray("%X%\0", 4) << -1 << "as passed";
    QTest::newRow("value missing") << false << reg::REG_SZ << QByteArray() << 0 << "";
}

void TestInfo::getKeyValue() {
    QFETCH(bool, present);
    QFETCH(quint32, type);
    QFETCH(QByteArray, data);
    QFETCH(int, result);
    QFETCH(QString, value);
    ScriptedPlatform p;
    // The key is stored in mixed case and looked up in lower case, so lookups are expected to
    // ignore case.
    p.registry->addKey(hklm, QStringLiteral("SOFTWARE\\Test"));
    if (present)
        p.registry->setValue(hklm, QStringLiteral("SOFTWARE\\Test"), QStringLiteral("V"), type,
                             data);
    frmAbout about(*p.platform);
    // Seeded so the test can tell whether GetKeyValue wrote to the out parameter.
    QString read = QStringLiteral("as passed");
    QCOMPARE(
        int(about.GetKeyValue(hklm, QStringLiteral("software\\test"), QStringLiteral("v"), read)),
        result);
    QCOMPARE(read, value);
    // Every read opens the key, queries the value and closes the handle it got, here handle 1.
    // Nothing may remain open afterwards.
    QCOMPARE(p.registry->calls, (QStringList{"open software\\test", "query v", "close 1"}));
    QVERIFY(p.registry->open.isEmpty());

    // A key that is missing: empty value, false, and the handle 0 still closed.
    p.registry->calls.clear();
    // Seeded again, because the missing-key path is expected to clear the out parameter to empty.
    read = QStringLiteral("as passed");
    QCOMPARE(
        int(about.GetKeyValue(hklm, QStringLiteral("SOFTWARE\\None"), QStringLiteral("V"), read)),
        0);
    QCOMPARE(read, QString());
    // Close is still called on the zero handle that the failed open returned.
    QCOMPARE(p.registry->calls, (QStringList{"open SOFTWARE\\None", "close 0"}));
}

void TestInfo::getKeyValueEmptyValueRaises() {
    ScriptedPlatform p;
    p.registry->setString(hklm, msinfoKey, QStringLiteral("PATH"), QStringLiteral("/x"));
    // With zeroSize the registry reports a size of 0 for the value. GetKeyValue then throws
    // RuntimeError number 5 instead of returning false.
    p.registry->zeroSize = true;
    QString read;
    bool raised = false;
    try {
        sysinfo::GetKeyValue(*p.registry, hklm, msinfoKey, QStringLiteral("PATH"), read);
    } catch (const sysinfo::RuntimeError& error) {
        raised = true;
        QCOMPARE(error.number, 5);
    }
    QVERIFY(raised);
    QVERIFY(p.registry->open.isEmpty()); // the key is closed all the same
}

void TestInfo::startSysInfo_data() {
    // PATH under the MSINFO key is tried first. MSINFO under the location key names a folder, and
    // MSINFO32.EXE inside that folder is tried next.
    QTest::addColumn<QString>("first");  // value of PATH; "-" missing, ">1024" too long
    QTest::addColumn<QString>("second"); // "-" missing, "dir" a folder holding MSINFO32.EXE,
                                         // "empty" a folder without it
    QTest::addColumn<bool>("zeroSize");
    QTest::addColumn<int>("startError");
    QTest::addColumn<QString>("started"); // "" none, "first", "dir"
    QTest::newRow("first present") << "/usr/bin/info-tool"
                                   << "-" << false << 0 << "first";
    QTest::newRow("first wins over second") << "/usr/bin/info-tool"
                                            << "dir" << false << 0 << "first";
    QTest::newRow("only second, program there") << "-"
                                                << "dir" << false << 0 << "dir";
    QTest::newRow("only second, program missing") << "-"
                                                  << "empty" << false << 0 << "";
    QTest::newRow("neither") << "-"
                             << "-" << false << 0 << "";
    // Per this row, a PATH value of 1024 characters counts as too long to read, so the folder key
    // is used instead.
    QTest::newRow("first too long, second used") << ">1024"
                                                 << "dir" << false << 0 << "dir";
    // With zero-size values nothing is started and the unavailable message appears, even though
    // the folder holds the program.
    QTest::newRow("value of size 0") << "/usr/bin/info-tool"
                                     << "dir" << true << 0 << "";
    // Error 53 from the shell still records the start attempt, and the unavailable message follows
    // it.
    QTest::newRow("program does not start") << "/usr/bin/info-tool"
                                            << "-" << false << 53 << "first";
}

void TestInfo::startSysInfo() {
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(bool, zeroSize);
    QFETCH(int, startError);
    QFETCH(QString, started);
    QTemporaryDir dir;
    ScriptedPlatform p;
    // ">1024" stores a 1024-character PATH. "-" leaves the value out, and any other text is stored
    // as the program path.
    if (first == QLatin1String(">1024"))
        p.registry->setString(hklm, msinfoKey, QStringLiteral("PATH"), QString(1024, 'x'));
    else if (first != QLatin1String("-"))
        p.registry->setString(hklm, msinfoKey, QStringLiteral("PATH"), first);
    // The folder key is written for both "dir" and "empty", but only "dir" also gets the
    // MSINFO32.EXE file.
    if (second != QLatin1String("-"))
        p.registry->setString(hklm, locationKey, QStringLiteral("MSINFO"), dir.path());
    if (second == QLatin1String("dir"))
        writeBytes(dir.filePath(QStringLiteral("MSINFO32.EXE")), "program");
    p.registry->zeroSize = zeroSize;
    p.shell->startError = startError;

    frmAbout about(*p.platform);
    about.StartSysInfo();

    // The expected start list holds the PATH value as given, or the folder joined with
    // "/MSINFO32.EXE". It stays empty when nothing should start.
    QStringList expectedStarts;
    if (started == QLatin1String("first"))
        expectedStarts << first;
    else if (started == QLatin1String("dir"))
        expectedStarts << dir.path() + QStringLiteral("/MSINFO32.EXE");
    QCOMPARE(p.shell->started, expectedStarts);
    // The message appears when nothing started or when the start failed. It uses style 0 and the
    // title "HTML Editor".
    const bool message = started.isEmpty() || startError != 0;
    if (message) {
        QCOMPARE(p.messages->shown.size(), 1);
        QCOMPARE(p.messages->shown[0].text,
                 QStringLiteral("System Information Is Unavailable At This Time"));
        QCOMPARE(p.messages->shown[0].style, 0);
        QCOMPARE(p.messages->shown[0].title, QStringLiteral("HTML Editor"));
    } else {
        QVERIFY(p.messages->shown.isEmpty());
    }
    // In every row, every registry handle that was opened must also be closed.
    QVERIFY(p.registry->open.isEmpty());
}

void TestInfo::systemInfoRegistry() {
    const QString program = QStringLiteral("/usr/bin/hardinfo");
    // SystemInfoRegistry built with a program path answers PATH with the full path and MSINFO with
    // its directory. So "/usr/bin/hardinfo" gives "/usr/bin".
    SystemInfoRegistry installed(program);
    QString value;
    QCOMPARE(int(sysinfo::GetKeyValue(installed, hklm, msinfoKey, QStringLiteral("PATH"), value)),
             -1);
    QCOMPARE(value, program);
    QCOMPARE(
        int(sysinfo::GetKeyValue(installed, hklm, locationKey, QStringLiteral("MSINFO"), value)),
        -1);
    QCOMPARE(value, QStringLiteral("/usr/bin"));

    // Nothing installed: both keys are missing and the About box says so.
    ScriptedPlatform p;
    // An empty program path makes both keys missing. GetKeyValue returns 0 and clears the value,
    // and StartSysInfo shows the unavailable message without starting anything.
    p.platform->registry = std::make_unique<SystemInfoRegistry>(QString());
    frmAbout about(*p.platform);
    value = QStringLiteral("x");
    QCOMPARE(int(about.GetKeyValue(hklm, msinfoKey, QStringLiteral("PATH"), value)), 0);
    QCOMPARE(value, QString());
    about.StartSysInfo();
    QCOMPARE(p.messages->texts(), QStringList{sysinfo::unavailable});
    QVERIFY(p.shell->started.isEmpty());

    // What the program finds is either nothing or an executable file.
    const QString found = findSystemInfoProgram();
    QVERIFY(found.isEmpty() || QFileInfo(found).isExecutable());
}

// startProgram returns 0 when the program launches and 53 when the file does not exist.
void TestInfo::programStart() {
    QtShell shell;
    QCOMPARE(shell.startProgram(QStringLiteral("/bin/true")), 0);
    QCOMPARE(shell.startProgram(QStringLiteral("/nonexistent/MSINFO32.EXE")), 53);
}

namespace {
// An opener program that records the address it was given, then runs `body`.
QString writeOpener(const QTemporaryDir& dir, const QString& body) {
    // The script writes its first argument to url.part and then moves it to url. A test polling
    // for url therefore never reads a half-written file. %1 is the temporary folder, placed inside
    // single quotes, and %2 is the body run afterwards.
    const QString path = dir.filePath(QStringLiteral("opener"));
    writeBytes(path, QStringLiteral("#!/bin/sh\nprintf '%s' \"$1\" > '%1/url.part'\n"
                                    "mv '%1/url.part' '%1/url'\n%2\n")
                         .arg(dir.path(), body)
                         .toUtf8());
    // Only the owner may read, write and run the script, which is enough for QtShell to execute
    // it.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}
} // namespace

// The opener's exit status says whether a browser took the address; xdg-open ends with 3 when
// it finds none.
void TestInfo::openerStatus_data() {
    // The errors column lists every value the callback should receive. An empty list means the
    // callback must not be called at all.
    QTest::addColumn<QString>("body");
    QTest::addColumn<QList<int>>("errors");
    QTest::newRow("browser found") << "exit 0" << QList<int>{};
    QTest::newRow("no browser") << "echo 'no method available' >&2; exit 3" << QList<int>{53};
    QTest::newRow("browser failed") << "exit 4" << QList<int>{53};
    // The shell kills itself with SIGKILL, so the opener ends on a signal instead of exiting with
    // a status. This still has to report 53.
    QTest::newRow("opener killed") << "kill -9 $$" << QList<int>{53};
}

void TestInfo::openerStatus() {
    QFETCH(QString, body);
    QFETCH(QList<int>, errors);
    QTemporaryDir dir;
    // QtShell is built with the script as its opener program instead of the system one.
    QtShell shell(writeOpener(dir, body));
    QList<int> seen;
    shell.openUrl(QStringLiteral("http://www.quorvel.example/htmlvantry.html"),
                  [&seen](int error) { seen << error; });
    // Waits until the opener has run far enough to write the address. The address must reach it
    // unchanged.
    QTRY_VERIFY(QFile::exists(dir.filePath(QStringLiteral("url"))));
    QCOMPARE(readBytes(dir.filePath(QStringLiteral("url"))),
             QByteArray("http://www.quorvel.example/htmlvantry.html"));
    // On success the list stays empty, so QTRY_COMPARE would pass at once. The wait gives a late
    // callback 500 ms to show up first.
    if (errors.isEmpty())
        QTest::qWait(500);
    QTRY_COMPARE(seen, errors);
}

// xdg-open waits for a browser it starts; the editor closing must not take the browser along.
void TestInfo::runningBrowserOutlivesShell() {
    QTemporaryDir dir;
    const QString done = dir.filePath(QStringLiteral("done"));
    QList<int> seen;
    {
        // The opener sleeps one second before touching `done`, so it is still running when the
        // shell leaves scope at the end of this block.
        QtShell shell(writeOpener(dir, QStringLiteral("sleep 1; touch '%1'").arg(done)));
        shell.openUrl(QStringLiteral("http://www.quorvel.example/"),
                      [&seen](int error) { seen << error; });
        QTRY_VERIFY(QFile::exists(dir.filePath(QStringLiteral("url"))));
    }
    // The `done` file appearing shows the opener kept running after its QtShell was destroyed.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(done), 5000);
    // The short wait lets any late exit notification arrive. The callback must never fire after
    // its shell is gone.
    QTest::qWait(200);
    QVERIFY(seen.isEmpty());
}

void TestInfo::helpTexts() {
    frm_help help;
    QCOMPARE(help.windowTitle(), QStringLiteral("Quorvel HTML Editor 3.0 Help"));
    QCOMPARE(help.Label1->text(), QStringLiteral("Help"));
    QCOMPARE(help.Label2->text(), QStringLiteral("Quorvel HTML Vantry 3.0"));
    // Label3 is checked only by its start, its end and that it contains an '@'. Its middle part is
    // not compared.
    QVERIFY(help.Label3->text().startsWith(QStringLiteral(
        "We are lookign foreward for your Suggetions and Experiences. Feel free to mail ")));
    QVERIFY(help.Label3->text().endsWith(
        QStringLiteral(" to presents us with you valuable suggetions!!")));
    QVERIFY(help.Label3->text().contains(QLatin1Char('@')));
    const QString expected[8] = {
        "Qorvel Presents you a Powerful HTML Editor, Quorvel HTML Editor and the version is 3.0.\n",
        "The Interface is very simple. So simple that you wouldn't need much knowledge on Tools, "
        "capabilities, that you can use. More like, you can choose all of them from the "
        "menustrip.\n",
        "The Editing works are similar to Notepad. Ctrl+Z undoes a single time, Ctrl+Y Redoes, "
        "Ctrl+X, Ctrl+C, Ctrl+V are used for Cut, Copy and Paste Repectively. You can select all "
        "text in the Editor, Delete Selected and Delete All!\n",
        "We also provide you with the functions like-Find and Replace.\n",
        "We also empower you with another 3 Tools.\n",
        "->HTML Color Code Developer-for making \nHexadecimal Color Codes for HTML Language \n"
        "rather that RGB Color.\n",
        "->Scripts Debugger-For debugging(Running) \nJavaScript and VBScript.\n",
        "->HTML Font Library-For Selecting the Available fonts from your system.\n",
    };
    // Text[i] is the box named Text(i+1). For example, Text[0] is Text1, and each box holds one
    // fixed paragraph.
    for (int i = 0; i < 8; ++i) {
        QCOMPARE(help.Text[i]->objectName(), QStringLiteral("Text%1").arg(i + 1));
        QCOMPARE(help.Text[i]->toPlainText(), expected[i]);
    }
    // Fonts and colours.
    QCOMPARE(help.Label1->font().family(), QStringLiteral("Segoe UI"));
    QCOMPARE(help.Label1->font().pointSizeF(), 21.75);
    QCOMPARE(help.Label2->font().family(), QStringLiteral("Trebuchet MS"));
    QCOMPARE(help.Label2->palette().color(QPalette::WindowText), QColor(171, 171, 171));
    QCOMPARE(help.Label2->palette().color(QPalette::Window), QColor(128, 128, 128));
    QCOMPARE(help.Label3->font().family(), QStringLiteral("Segoe UI Symbol"));
    QCOMPARE(help.palette().color(QPalette::Window), QColor(64, 64, 64));
    // Text[5] is checked in the disabled palette, because the boxes are disabled and are drawn
    // with those colours.
    QCOMPARE(help.Text[5]->font().pointSizeF(), 11.25);
    QCOMPARE(help.Text[5]->palette().color(QPalette::Disabled, QPalette::Text), QColor(Qt::white));
    QCOMPARE(help.Text[5]->palette().color(QPalette::Disabled, QPalette::Base), QColor(64, 64, 64));
    QCOMPARE(help.size(), QSize(1172, 740));
    QCOMPARE(help.Shape1->geometry(), QRect(96, 0, 505, 73));
}

void TestInfo::helpTakesNoInput() {
    frm_help help;
    help.show();
    QVERIFY(QTest::qWaitForWindowExposed(&help));
    // Every box is disabled with NoFocus. Clicks, typing and Backspace must leave both its text
    // and its focus unchanged.
    for (QPlainTextEdit* box : help.Text) {
        QVERIFY(!box->isEnabled());
        QCOMPARE(box->focusPolicy(), Qt::NoFocus);
        const QString before = box->toPlainText();
        QTest::mouseClick(box->viewport(), Qt::LeftButton);
        QTest::keyClicks(box, "typed");
        QTest::keyClick(box, Qt::Key_Backspace);
        QCOMPARE(box->toPlainText(), before);
        QVERIFY(!box->hasFocus());
    }
    // Esc does not close it: only the close box does.
    QTest::keyClick(&help, Qt::Key_Escape);
    // Escape leaves the help window open.
    QVERIFY(help.isVisible());
}

void TestInfo::helpPicturesAndSquares() {
    frm_help help;
    // Box of each picture, Picture1 to Picture7, in the help window's coordinates.
    const QRect places[7] = {{408, 168, 177, 57},  {520, 240, 129, 113}, {200, 368, 241, 161},
                             {448, 368, 241, 161}, {712, 128, 337, 185}, {712, 376, 441, 161},
                             {728, 600, 401, 129}};
    for (int i = 0; i < 7; ++i) {
        QCOMPARE(help.Picture[i]->geometry(), places[i]);
        const QPixmap picture = help.Picture[i]->pixmap();
        QVERIFY2(!picture.isNull(), qPrintable(QStringLiteral("Picture%1").arg(i + 1)));
        // Made to fit the box, not scaled when shown.
        QCOMPARE(picture.size(), places[i].size());
    }
    // The shapes are children of pictures, so their geometry is relative to that picture. For
    // example, Shape3 sits 24 pixels right and 16 pixels down inside Picture7.
    QCOMPARE(help.Shape2->parentWidget(), help.Picture[0]);
    QCOMPARE(help.Shape2->geometry(), QRect(0, 0, 17, 17));
    QCOMPARE(help.Shape3->parentWidget(), help.Picture[6]);
    QCOMPARE(help.Shape4->parentWidget(), help.Picture[4]);
    QCOMPARE(help.Shape3->geometry(), QRect(24, 16, 25, 25));
    QCOMPARE(help.Shape4->geometry(), QRect(24, 16, 25, 25));
    QCOMPARE(help.Shape4->palette().color(QPalette::Window), QColor(64, 64, 64));
}

void TestInfo::helpFromMenuIsModal() {
    ScriptedPlatform p;
    Form1 form(*p.platform);
    form.show();
    // The window must be exposed before F11, so that the key reaches the main window's shortcut.
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QString title;
    bool modal = false;
    bool mainBlocked = false;
    onModal([&](QWidget* window) {
        title = window->windowTitle();
        modal = window->isModal() && !window->parentWidget();
        // The whole program waits for it: the main window takes no input meanwhile.
        mainBlocked = window->windowModality() == Qt::ApplicationModal &&
                      QGuiApplication::modalWindow() == window->windowHandle();
        // Closing the window ends its modal loop, so keyClick returns and the checks below can
        // run.
        window->close();
    });
    QTest::keyClick(&form, Qt::Key_F11);
    QCOMPARE(title, QStringLiteral("Quorvel HTML Editor 3.0 Help"));
    QVERIFY(modal);
    QVERIFY(mainBlocked);
    QVERIFY(!QApplication::activeModalWidget());
}

void TestInfo::licenseShownOnceAndReread() {
    QTemporaryDir dir;
    const QByteArray text = "Licence line 1\r\nLine 2\r\n";
    writeBytes(dir.filePath(QStringLiteral("License.txt")), text);
    ScriptedPlatform p;
    // The licence is read from License.txt in the app's Path folder.
    p.platform->app.Path = dir.path();
    Form1 form(*p.platform);
    form.show();
    // The viewer is modeless, so trigger() returns at once and the viewer is then found among the
    // top-level windows.
    form.menuItem(QStringLiteral("mnulicense"))->trigger();
    Form2* viewer = licenseViewer();
    QVERIFY(viewer);
    QCOMPARE(viewer->windowTitle(), QStringLiteral("License"));
    // LicenseText keeps the file's CRLF line ends, while the text box shows them as LF.
    QCOMPARE(viewer->LicenseText, QString::fromUtf8(text));
    QCOMPARE(viewer->Text1->toPlainText(), shownText(QString::fromUtf8(text)));
    // Modeless: the main window stays usable.
    QVERIFY(!QApplication::activeModalWidget());
    QVERIFY(!viewer->parentWidget());

    // Close, then deliver the pending deferred deletions. Only a viewer shown by the second
    // trigger can then be found, and it must carry the rewritten file.
    viewer->close();
    QTest::qWait(0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const QByteArray changed = "Second edition\n";
    writeBytes(dir.filePath(QStringLiteral("License.txt")), changed);
    form.menuItem(QStringLiteral("mnulicense"))->trigger();
    viewer = licenseViewer();
    QVERIFY(viewer);
    QCOMPARE(viewer->LicenseText, QString::fromUtf8(changed));
    QCOMPARE(viewer->Text1->toPlainText(), QString::fromUtf8(changed));
    QVERIFY(p.messages->shown.isEmpty());
}

void TestInfo::licenseOpenTwiceIsOneWindow() {
    QTemporaryDir dir;
    writeBytes(dir.filePath(QStringLiteral("License.txt")), "first");
    ScriptedPlatform p;
    p.platform->app.Path = dir.path();
    Form1 form(*p.platform);
    form.mnulicense_Click();
    Form2* viewer = licenseViewer();
    // The file changes between the two clicks. The second click must bring back the same window
    // without reading the file again.
    writeBytes(dir.filePath(QStringLiteral("License.txt")), "second");
    form.mnulicense_Click();
    QCOMPARE(licenseViewer(), viewer);
    QCOMPARE(viewer->Text1->toPlainText(), QStringLiteral("first")); // not loaded again
    // Counts every Form2, hidden ones too, so a duplicate kept off screen would also fail the
    // test.
    int viewers = 0;
    for (QWidget* widget : QApplication::topLevelWidgets())
        viewers += qobject_cast<Form2*>(widget) ? 1 : 0;
    QCOMPARE(viewers, 1);
}

void TestInfo::licenseEditsAreTakenBack_data() {
    // Each row makes one edit on the selection "rm" in "Terms". The viewer must undo it, and
    // LicenseText must stay equal to the file's text.
    QTest::addColumn<QString>("keys"); // typed text, or a named key
    QTest::newRow("letter") << "x";
    QTest::newRow("return") << "Return";
    QTest::newRow("backspace") << "Backspace";
    QTest::newRow("delete") << "Delete";
    QTest::newRow("paste") << "Paste";
    QTest::newRow("cut") << "Cut";
    QTest::newRow("undo after cut") << "Undo";
}

void TestInfo::licenseEditsAreTakenBack() {
    QFETCH(QString, keys);
    QTemporaryDir dir;
    const QString text = QStringLiteral("Terms\r\nof use\r\n");
    writeBytes(dir.filePath(QStringLiteral("License.txt")), text.toUtf8());
    ScriptedPlatform p;
    p.platform->app.Path = dir.path();
    Form2 viewer(*p.platform);
    viewer.show();
    QVERIFY(QTest::qWaitForWindowExposed(&viewer));
    viewer.Text1->setFocus();
    QTextCursor cursor = viewer.Text1->textCursor();
    // Selects characters 2 to 4, the "rm" of "Terms".
    cursor.setPosition(2);
    cursor.setPosition(4, QTextCursor::KeepAnchor);
    viewer.Text1->setTextCursor(cursor);
    // Filled so that a paste would really change the text if the viewer allowed it.
    QApplication::clipboard()->setText(QStringLiteral("pasted"));
    if (keys == QLatin1String("Return"))
        QTest::keyClick(viewer.Text1, Qt::Key_Return);
    else if (keys == QLatin1String("Backspace"))
        QTest::keyClick(viewer.Text1, Qt::Key_Backspace);
    else if (keys == QLatin1String("Delete"))
        QTest::keyClick(viewer.Text1, Qt::Key_Delete);
    else if (keys == QLatin1String("Paste"))
        QTest::keyClick(viewer.Text1, Qt::Key_V, Qt::ControlModifier);
    else if (keys == QLatin1String("Cut"))
        QTest::keyClick(viewer.Text1, Qt::Key_X, Qt::ControlModifier);
    else if (keys == QLatin1String("Undo")) {
        // Cut followed by Ctrl+Z checks that the undo stack cannot bring the document into a state
        // other than the licence.
        QTest::keyClick(viewer.Text1, Qt::Key_X, Qt::ControlModifier);
        QTest::keyClick(viewer.Text1, Qt::Key_Z, Qt::ControlModifier);
    } else
        QTest::keyClicks(viewer.Text1, keys);
    // Both the shown text and LicenseText must match the file after the edit.
    QCOMPARE(viewer.Text1->toPlainText(), shownText(text));
    QCOMPARE(viewer.LicenseText, text);
}

void TestInfo::licenseCopy() {
    QTemporaryDir dir;
    writeBytes(dir.filePath(QStringLiteral("License.txt")), "Permission is granted\n");
    ScriptedPlatform p;
    p.platform->app.Path = dir.path();
    Form2 viewer(*p.platform);
    viewer.show();
    QVERIFY(QTest::qWaitForWindowExposed(&viewer));
    // Emptied so that the copied text can only come from the key press below.
    QApplication::clipboard()->clear();
    QTextCursor cursor = viewer.Text1->textCursor();
    cursor.setPosition(0);
    // Selects characters 0 to 10, "Permission".
    cursor.setPosition(10, QTextCursor::KeepAnchor);
    viewer.Text1->setTextCursor(cursor);
    QTest::keyClick(viewer.Text1, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("Permission"));
    // Copying leaves the selection in place.
    QCOMPARE(viewer.Text1->textCursor().selectedText(), QStringLiteral("Permission"));
}

void TestInfo::licenseEmptyAndMissing_data() {
    QTest::addColumn<QString>("file"); // "empty", "missing", "folder"
    QTest::addColumn<bool>("message");
    // An empty file shows an empty viewer without any message.
    QTest::newRow("empty file") << "empty" << false;
    QTest::newRow("missing file") << "missing" << true;
    // A missing file, or a folder in its place, gives one Critical message that names the full
    // path, and the viewer stays empty.
    QTest::newRow("a folder in its place") << "folder" << true;
}

void TestInfo::licenseEmptyAndMissing() {
    QFETCH(QString, file);
    QFETCH(bool, message);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("License.txt"));
    if (file == QLatin1String("empty"))
        writeBytes(path, QByteArray());
    else if (file == QLatin1String("folder"))
        QDir(dir.path()).mkdir(QStringLiteral("License.txt"));
    ScriptedPlatform p;
    p.platform->app.Path = dir.path();
    Form2 viewer(*p.platform);
    QCOMPARE(viewer.Text1->toPlainText(), QString());
    QCOMPARE(viewer.LicenseText, QString());
    QCOMPARE(p.messages->shown.size(), message ? 1 : 0);
    if (message) {
        QVERIFY2(p.messages->shown[0].text.contains(path), qPrintable(p.messages->shown[0].text));
        QCOMPARE(p.messages->shown[0].style, int(msgbox::Critical));
    }
}

void TestInfo::webPages_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("error");
    // Each item opens web_links::site followed by the page. Error 53 from the shell stands for a
    // failed open.
    QTest::newRow("website") << "mnuwebsite"
                             << "/htmlvantry.html" << 0;
    QTest::newRow("online help") << "mnu_online"
                                 << "/help_and_support.html" << 0;
    QTest::newRow("website fails") << "mnuwebsite"
                                   << "/htmlvantry.html" << 53;
    QTest::newRow("online help fails") << "mnu_online"
                                       << "/help_and_support.html" << 53;
}

void TestInfo::webPages() {
    QFETCH(QString, item);
    QFETCH(QString, page);
    QFETCH(int, error);
    ScriptedPlatform p;
    p.shell->error = error;
    Form1 form(*p.platform);
    form.menuItem(item)->trigger();
    // Exactly one address is opened, whatever the error.
    QCOMPARE(p.shell->opened, QStringList{web_links::site + page});
    QVERIFY(p.shell->opened[0].startsWith(QStringLiteral("http://")));
    if (error == 0) {
        QVERIFY(p.messages->shown.isEmpty());
        QVERIFY(p.inputs->shown.isEmpty());
    } else {
        QCOMPARE(p.messages->shown.size(), 1);
        // On failure, a message box with style 0 and an empty title comes first.
        QCOMPARE(p.messages->shown[0].text, QStringLiteral("Could not locate web site!  Error 53"));
        QCOMPARE(p.messages->shown[0].style, 0);
        QCOMPARE(p.messages->shown[0].title, QString());
        // Then the address, in a box where it can be selected and copied.
        QCOMPARE(p.inputs->shown.size(), 1);
        // The input box is given the address as its default text.
        QCOMPARE(p.inputs->shown[0].defaultText, p.shell->opened[0]);
    }
    // Opening a web page must not mark the editor's document as modified.
    QCOMPARE(form.modified(), VbFalse);
}

QTEST_MAIN(TestInfo)
#include "tst_info.moc"
