// The main window and the splash: menu tree, title, resize rule, New, the close question and
// the accelerators reaching their commands from inside the text box.

#include "app/command_line.h"
#include "app/display_check.h"
#include "app/form1.h"
#include "app/frmsplash.h"
#include "app/recovery.h"
#include "app/window_rules.h"
#include "key_table.h"
#include "platform/file_names.h"
#include "platform/recovery_store.h"
#include "scripted_platform.h"
#include "version.h"
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

class TestApp : public QObject {
    Q_OBJECT
private slots:
    void menuTree();
    void startState();
    void newKeepsModifiedAndUsesShortPrefix();
    void resizeRule_data();
    void resizeRule();
    void textBoxFollowsWindowSize();
    void closeQuestion_data();
    void closeQuestion();
    void acceleratorsFromTextBox_data();
    void acceleratorsFromTextBox();
    void textBoxDoesNotRunReservedKeys();
    void textBoxKeys_data();
    void textBoxKeys();
    void splashKeys_data();
    void splashKeys();
    void splashClicks();
    void splashAndTitleShowTheVersion();
    void commandLine_data();
    void commandLine();
    void programAnswersItsCommandLine_data();
    void programAnswersItsCommandLine();
    void withoutADisplay_data();
    void withoutADisplay();
    void programWithoutADisplaySaysSo();
    void recoveryCopyOnlyForUnsavedText();
    void recoveryOffer_data();
    void recoveryOffer();
    void sessionEndAsksTheCloseQuestion_data();
    void sessionEndAsksTheCloseQuestion();
};

namespace {
struct MenuRow {
    int level;
    QString name;
    QString caption;
    QString shortcut;
};

void collect(const QMenu* menu, int level, QList<MenuRow>& rows) {
    for (QAction* action : menu->actions()) {
        const QString caption = action->isSeparator() ? QStringLiteral("-") : action->text();
        rows << MenuRow{level, action->objectName(), caption,
                        action->shortcut().toString(QKeySequence::PortableText)};
        if (action->menu())
            collect(action->menu(), level + 1, rows);
    }
}
} // namespace

void TestApp::menuTree() {
    // The menu tree as the user meets it, top to bottom: level (1 the menu bar, 2 a menu,
    // 3 a submenu), name, caption ("-" a separator), shortcut.
    const QString expected =
        QStringLiteral("1|mnufile|&File|\n"
                       "2|mnunew|&New|Ctrl+N\n"
                       "2|mnusep01|-|\n"
                       "2|mnuopen|&Open|Ctrl+O\n"
                       "2|mnusep02|-|\n"
                       "2|mnusave|&Save|Ctrl+S\n"
                       "2|mnu_save_as|S&ave As...|\n"
                       "2|mnusep03|-|\n"
                       "2|mnuimport|&Import|\n"
                       "3|mnu_import_textfile|&Text File|\n"
                       "3|mnu_import_java_script|&Java Script|\n"
                       "3|mnu_import_css|&CSS Script|\n"
                       "3|mnu_import_vbscript|&VBScript|\n"
                       "2|mnuexport|&Export|\n"
                       "3|mnu_export_textfile|&Text File|\n"
                       "3|mnu_export_javascript|&Java Script|\n"
                       "3|mnu_export_css|&CSS Script|\n"
                       "3|mnu_export_vbscript|&VBScript|\n"
                       "2|mnusep04|-|\n"
                       "2|mnu_append|&Append from Webpage...|\n"
                       "2|mnusep05|-|\n"
                       "2|mnu_doc_prop|Document Properties...|Ctrl+F1\n"
                       "2|mnusep07|-|\n"
                       "2|mnuexit|E&xit|\n"
                       "1|mnuedit|&Edit|\n"
                       "2|mnuundo|&Undo|Ctrl+Z\n"
                       "2|mnuredo|&Redo|Ctrl+Y\n"
                       "2|mnusep08|-|\n"
                       "2|mnucut|&Cut|Ctrl+X\n"
                       "2|mnucopy|C&opy|Ctrl+C\n"
                       "2|mnupaste|&Paste|Ctrl+V\n"
                       "2|mnusep09|-|\n"
                       "2|mnuselectall|Select &All|Ctrl+A\n"
                       "2|mnusep10|-|\n"
                       "2|mnu_delete_all|De&lete All|Shift+Del\n"
                       "2|mnu_delete_selected|&Delete Selected|Del\n"
                       "2|mnusep11|-|\n"
                       "2|mnufind|&Find|Ctrl+F\n"
                       "2|mnu_replace|&Replace|Ctrl+R\n"
                       "1|mnutools|&Tools|\n"
                       "2|mnu_script_debugger|Script &Debugger|\n"
                       "2|mnu_html_color_code_dev|HTML &Color Code Developer|\n"
                       "2|mnu_html_font_lib|HTML &Font Library|\n"
                       "1|mnucustomize|&Customize|\n"
                       "2|mnu_html_editor_backcolor|HTML Editor &Backcolor|\n"
                       "2|mnu_html_editor_forecolor|HTML Editor Fore&color|\n"
                       "2|mnu_html_editor_font|HTML Editor &Font|\n"
                       "1|mnuhelp|&Help|\n"
                       "2|mnu_view_help|&View Help|F11\n"
                       "2|mnusep12|-|\n"
                       "2|mnuwebsite|&Website|\n"
                       "2|mnu_online|&Online Help and Support|\n"
                       "2|mnusep13|-|\n"
                       "2|mnulicense|&License|\n"
                       "2|mnusep14|-|\n"
                       "2|mnuabout|A&bout|\n");
    ScriptedPlatform p;
    Form1 form(*p.platform);
    QStringList shown;
    QList<MenuRow> rows;
    for (QAction* top : form.menuBar()->actions()) {
        rows << MenuRow{1, top->objectName(), top->text(), QString()};
        collect(top->menu(), 2, rows);
    }
    for (const MenuRow& r : rows)
        shown << QStringLiteral("%1|%2|%3|%4").arg(r.level).arg(r.name, r.caption, r.shortcut);
    QCOMPARE(shown, expected.split(QLatin1Char('\n'), Qt::SkipEmptyParts));
}

void TestApp::startState() {
    ScriptedPlatform p;
    Form1 form(*p.platform);
    QCOMPARE(form.windowTitle(), QStringLiteral("Quorvel Lumetta HTML Editor 3.0-Untitled"));
    QCOMPARE(form.document().docname(), QStringLiteral("Untitled"));
    QVERIFY(form.document().docloc().isEmpty());
    QCOMPARE(form.modified(), VbFalse);
    QCOMPARE(form.txtscript->byteLength(), 0);
    QCOMPARE(form.txtscript->ForeColor(), 0x00FFFFFFu);
    QCOMPARE(form.txtscript->BackColor(), 0x80000013u);
    QCOMPARE(form.txtscript->FontName(), QStringLiteral("Consolas"));
    QCOMPARE(form.txtscript->FontSize(), 9.75);
    QCOMPARE(form.txtscript->FontWeight(), 400);
}

void TestApp::newKeepsModifiedAndUsesShortPrefix() {
    ScriptedPlatform p;
    Form1 form(*p.platform);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTest::keyClicks(form.txtscript, "<html>");
    QCOMPARE(form.modified(), VbTrue);
    form.document().setDocname(QStringLiteral("Mine"));
    QTest::keyClick(form.txtscript, Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(form.txtscript->byteLength(), 0);
    QCOMPARE(form.windowTitle(), QStringLiteral("Quorvel HTML Editor 3.0-Untitled"));
    QCOMPARE(form.modified(), VbTrue);
    QVERIFY(p.messages->shown.isEmpty());
}

void TestApp::resizeRule_data() {
    QTest::addColumn<int>("outerWidth");
    QTest::addColumn<int>("outerHeight");
    QTest::addColumn<QSize>("box");
    QTest::newRow("9000 by 9900") << 9000 << 9900 << QSize(8745, 9060);
    QTest::newRow("exact margins") << 255 << 840 << QSize(0, 0);
    QTest::newRow("minimised") << 100 << 300 << QSize(0, 0);
    QTest::newRow("only too short") << 3000 << 500 << QSize(2745, 0);
}

void TestApp::resizeRule() {
    QFETCH(int, outerWidth);
    QFETCH(int, outerHeight);
    QFETCH(QSize, box);
    QCOMPARE(window_rules::textBoxTwips(float(outerWidth), float(outerHeight)), box);
}

void TestApp::textBoxFollowsWindowSize() {
    ScriptedPlatform p;
    Form1 form(*p.platform);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.resize(600, 660);
    QCoreApplication::processEvents();
    const QSize outer = form.frameGeometry().size();
    QCOMPARE(form.txtscript->pos(), QPoint(0, 0));
    QCOMPARE(form.txtscript->width(), (outer.width() * 15 - 255) / 15);
    QCOMPARE(form.txtscript->height(), (outer.height() * 15 - 840) / 15);
    form.resize(10, 10);
    QCoreApplication::processEvents();
    QVERIFY(form.txtscript->width() >= 0 && form.txtscript->height() >= 0);
}

void TestApp::closeQuestion_data() {
    QTest::addColumn<bool>("typed");
    QTest::addColumn<QList<int>>("answers"); // message box answers in order
    QTest::addColumn<QString>("saveAnswer"); // "cancel", "new" (a new file) or "existing"
    QTest::addColumn<bool>("failWrite");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<QByteArray>("fileAfter"); // "<none>" when no file exists

    QTest::newRow("clean closes without a question")
        << false << QList<int>{} << "" << false << true << QByteArray("<none>");
    QTest::newRow("cancel keeps it open")
        << true << QList<int>{msgbox::Cancel} << "" << false << false << QByteArray("<none>");
    QTest::newRow("no closes without saving")
        << true << QList<int>{msgbox::No} << "" << false << true << QByteArray("<none>");
    QTest::newRow("yes saves and closes")
        << true << QList<int>{msgbox::Yes} << "new" << false << true << QByteArray("hi\r\n");
    QTest::newRow("yes then cancelled dialog stays open")
        << true << QList<int>{msgbox::Yes} << "cancel" << false << false << QByteArray("<none>");
    QTest::newRow("yes then refused overwrite stays open")
        << true << QList<int>{msgbox::Yes, msgbox::No} << "existing" << false << false
        << QByteArray("old");
    QTest::newRow("yes then overwrite closes")
        << true << QList<int>{msgbox::Yes, msgbox::Yes} << "existing" << false << true
        << QByteArray("hi\r\n");
    QTest::newRow("yes then failed write stays open")
        << true << QList<int>{msgbox::Yes} << "existing" << true << false << QByteArray("old");
}

void TestApp::closeQuestion() {
    QFETCH(bool, typed);
    QFETCH(QList<int>, answers);
    QFETCH(QString, saveAnswer);
    QFETCH(bool, failWrite);
    QFETCH(bool, closes);
    QFETCH(QByteArray, fileAfter);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("page.htm"));
    if (saveAnswer == "existing")
        writeBytes(path, "old");
    ScriptedPlatform p;
    p.messages->answers = answers;
    if (saveAnswer == "cancel")
        p.dialogs->files << std::nullopt;
    else if (!saveAnswer.isEmpty())
        p.dialogs->files << path;
    if (failWrite)
        p.files->failWriteAfter = 1;

    Form1 form(*p.platform);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    if (typed)
        QTest::keyClicks(form.txtscript, "hi");
    form.menuItem(QStringLiteral("mnuexit"))->trigger();

    QCOMPARE(form.isVisible(), !closes);
    if (typed) {
        QCOMPARE(
            p.messages->shown.first().text,
            QStringLiteral("The Document has been modified. Do you want to save the changes?"));
        QCOMPARE(p.messages->shown.first().title, QStringLiteral("Save?"));
        QCOMPARE(p.messages->shown.first().style, 3);
    } else {
        QVERIFY(p.messages->shown.isEmpty());
    }
    QCOMPARE(QFile::exists(path) ? readBytes(path) : QByteArray("<none>"), fileAfter);
    if (!closes)
        QCOMPARE(form.txtscript->Text(), QStringLiteral("hi"));
}

void TestApp::acceleratorsFromTextBox_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("dialog");
    QTest::newRow("Ctrl+O opens") << int(Qt::Key_O) << "open";
    QTest::newRow("Ctrl+S saves") << int(Qt::Key_S) << "save";
}

void TestApp::acceleratorsFromTextBox() {
    QFETCH(int, key);
    QFETCH(QString, dialog);
    ScriptedPlatform p;
    p.dialogs->files << std::nullopt;
    Form1 form(*p.platform);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.txtscript->setFocus();
    QTest::keyClick(form.txtscript, Qt::Key(key), Qt::ControlModifier);
    QCOMPARE(p.dialogs->calls.size(), 1);
    QCOMPARE(p.dialogs->calls.first().kind, dialog);
}

void TestApp::textBoxDoesNotRunReservedKeys() {
    // Del, Ctrl+A, Ctrl+Z... belong to the menu: the text box must not act on them itself.
    ScriptedPlatform p;
    Form1 form(*p.platform);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTest::keyClicks(form.txtscript, "abc");
    QSignalSpy deleteSelected(form.menuItem(QStringLiteral("mnu_delete_selected")),
                              &QAction::triggered);
    QSignalSpy selectAll(form.menuItem(QStringLiteral("mnuselectall")), &QAction::triggered);
    form.txtscript->setSelStart(0);
    QTest::keyClick(form.txtscript, Qt::Key_Delete);
    QTest::keyClick(form.txtscript, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(deleteSelected.count(), 1);
    QCOMPARE(selectAll.count(), 1);
}

void TestApp::textBoxKeys_data() {
    key_table::addColumns();
    key_table::addPlainRows();
    key_table::addNothingRows();
    key_table::addRow("Tab types a tab", QKeySequence(Qt::Key_Tab),
                      "one two\r\nth\t#ree four\r\nfive");
    key_table::addRow("Tab over a selection",
                      QKeySequence(Qt::SHIFT | Qt::Key_Up, QKeyCombination(Qt::Key_Tab)),
                      "on\t#ree four\r\nfive");
    key_table::addRow("Shift+Tab types a tab", QKeySequence(Qt::SHIFT | Qt::Key_Backtab),
                      "one two\r\nth\t#ree four\r\nfive");
    key_table::addRow("Ctrl+Tab", QKeySequence(Qt::CTRL | Qt::Key_Tab),
                      "one two\r\nth#ree four\r\nfive");
    // Menu accelerators: Delete Selected, Select All.
    key_table::addRow("Del runs Delete Selected",
                      QKeySequence(Qt::SHIFT | Qt::Key_Right, QKeyCombination(Qt::Key_Delete)),
                      "one two\r\nth#ee four\r\nfive");
    key_table::addRow("Ctrl+A runs Select All", QKeySequence(Qt::CTRL | Qt::Key_A), "#");
}

// The document box answers the keys of a plain text box and the menu's accelerators; the
// text component's own programmer keys do nothing.
void TestApp::textBoxKeys() {
    ScriptedPlatform p;
    Form1 form(*p.platform);
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    form.txtscript->setFocus();
    key_table::runRow(*form.txtscript);
}

void TestApp::splashKeys_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("opens");
    QTest::newRow("letter") << int(Qt::Key_A) << "a" << true;
    QTest::newRow("digit") << int(Qt::Key_7) << "7" << true;
    QTest::newRow("space") << int(Qt::Key_Space) << " " << true;
    QTest::newRow("enter") << int(Qt::Key_Return) << "\r" << true;
    QTest::newRow("escape") << int(Qt::Key_Escape) << "\x1b" << true;
    QTest::newRow("backspace") << int(Qt::Key_Backspace) << "\b" << true;
    QTest::newRow("arrow") << int(Qt::Key_Up) << "" << false;
    QTest::newRow("function key") << int(Qt::Key_F5) << "" << false;
    QTest::newRow("shift alone") << int(Qt::Key_Shift) << "" << false;
}

void TestApp::splashKeys() {
    QFETCH(int, key);
    QFETCH(QString, text);
    QFETCH(bool, opens);
    QCOMPARE(producesCharacter(key, text), opens);

    frmSplash splash;
    QSignalSpy open(&splash, &frmSplash::openEditor);
    splash.show();
    QVERIFY(QTest::qWaitForWindowExposed(&splash));
    QTest::keyClick(&splash, Qt::Key(key));
    QCOMPARE(open.count(), opens ? 1 : 0);
    QCOMPARE(splash.isVisible(), !opens);
}

// The build's one version: the splash shows its four numbers, the title its first two.
void TestApp::splashAndTitleShowTheVersion() {
    const QString version = QStringLiteral(HTML_EDITOR_VERSION);
    QCOMPARE(version.split(QLatin1Char('.')).size(), 3);
    frmSplash splash;
    auto* label = splash.findChild<QLabel*>(QStringLiteral("lblVersion"));
    QVERIFY(label);
    QCOMPARE(label->text(), version + QStringLiteral(".0"));
    ScriptedPlatform p;
    Form1 form(*p.platform);
    QCOMPARE(form.windowTitle(), QStringLiteral("Quorvel Lumetta HTML Editor %1-Untitled")
                                     .arg(version.section(QLatin1Char('.'), 0, 1)));
}

void TestApp::splashClicks() {
    frmSplash splash;
    QSignalSpy open(&splash, &frmSplash::openEditor);
    splash.show();
    QVERIFY(QTest::qWaitForWindowExposed(&splash));
    auto* label = splash.findChild<QWidget*>(QStringLiteral("lblProductName"));
    auto* logo = splash.findChild<QWidget*>(QStringLiteral("imgLogo"));
    QTest::mouseClick(label, Qt::LeftButton);
    QTest::mouseClick(logo, Qt::LeftButton);
    QTest::mouseClick(&splash, Qt::LeftButton, {}, QPoint(3, 3)); // the dark margin
    QVERIFY(splash.isVisible());
    QTest::mouseClick(splash.Frame1, Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(!splash.isVisible());
    QCOMPARE(open.count(), 0);
}

void TestApp::commandLine_data() {
    using command_line::Action;
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("action");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<bool>("splash");
    QTest::addColumn<QStringList>("handedOn"); // the toolkit's options for further windows
    const QString here = QDir::currentPath();
    const QStringList none;
    QTest::newRow("nothing") << none << int(Action::Run) << none << true << none;
    QTest::newRow("files in order, made absolute")
        << QStringList{"b.htm", "/tmp/a b.html"} << int(Action::Run)
        << QStringList{here + "/b.htm", "/tmp/a b.html"} << true << none;
    QTest::newRow("file address from a desktop")
        << QStringList{"file:///tmp/caf%C3%A9.htm"} << int(Action::Run)
        << QStringList{QStringLiteral("/tmp/caf\u00e9.htm")} << true << none;
    QTest::newRow("help wins") << QStringList{"a.htm", "--bogus", "--help"} << int(Action::Help)
                               << QStringList{here + "/a.htm"} << true << none;
    QTest::newRow("short help") << QStringList{"-h"} << int(Action::Help) << none << true << none;
    QTest::newRow("version") << QStringList{"--version"} << int(Action::Version) << none << true
                             << none;
    QTest::newRow("unknown short option") << QStringList{"-x", "a.htm"} << int(Action::Error)
                                          << QStringList{here + "/a.htm"} << true << none;
    QTest::newRow("unknown long option")
        << QStringList{"--bogus"} << int(Action::Error) << none << true << none;
    QTest::newRow("toolkit option without its value")
        << QStringList{"a.htm", "-display"} << int(Action::Error) << QStringList{here + "/a.htm"}
        << true << none;
    QTest::newRow("after -- all are files")
        << QStringList{"--", "--help", "-x"} << int(Action::Run)
        << QStringList{here + "/--help", here + "/-x"} << true << none;
    QTest::newRow("a lone dash is a file name")
        << QStringList{"-"} << int(Action::Run) << QStringList{here + "/-"} << true << none;
    QTest::newRow("the toolkit's options are known, their values are no files")
        << QStringList{"-display", ":3", "a.htm", "-reverse", "-platform", "xcb", "b.htm"}
        << int(Action::Run) << QStringList{here + "/a.htm", here + "/b.htm"} << true
        << QStringList{"-platform", "xcb", "-display", ":3", "-reverse"};
    QTest::newRow("a toolkit value after =")
        << QStringList{"-style=fusion", "a.htm"} << int(Action::Run) << QStringList{here + "/a.htm"}
        << true << QStringList{"-style", "fusion"};
    QTest::newRow("the session is not handed on")
        << QStringList{"-session", "1234_5", "a.htm"} << int(Action::Run)
        << QStringList{here + "/a.htm"} << true << none;
    QTest::newRow("no splash") << QStringList{"--no-splash", "a.htm"} << int(Action::Run)
                               << QStringList{here + "/a.htm"} << false << none;
}

void TestApp::commandLine() {
    QFETCH(QStringList, arguments);
    QFETCH(int, action);
    QFETCH(QStringList, files);
    QFETCH(bool, splash);
    QFETCH(QStringList, handedOn);
    const command_line::Request request = command_line::parse(arguments);
    QCOMPARE(int(request.action), action);
    QCOMPARE(request.files, files);
    QCOMPARE(request.splash, splash);
    QCOMPARE(request.toolkitOptions, handedOn);
    if (action == int(command_line::Action::Error))
        QVERIFY2(request.error.contains(QLatin1String("Usage: html-editor")),
                 qPrintable(request.error));
    // A window started for a further file gets the same toolkit options, that file alone,
    // even one whose name looks like an option or is not UTF-8, and no splash.
    for (const QString& odd : {QStringLiteral("/tmp/-x.htm"), QStringLiteral("/tmp/a b%20.htm"),
                               file_names::fromBytes("/tmp/caf\xe9.htm")}) {
        const QStringList started = command_line::argumentsForWindowOf(request, odd);
        // Carried as plain ASCII, whatever the process starter does with other text.
        for (const QString& argument : started) {
            for (QChar c : argument)
                QVERIFY2(c.unicode() < 0x80, qPrintable(argument));
        }
        const command_line::Request further = command_line::parse(started);
        QCOMPARE(int(further.action), int(command_line::Action::Run));
        QCOMPARE(further.files, QStringList{odd});
        QCOMPARE(further.splash, false);
        QCOMPARE(further.toolkitOptions, handedOn);
    }
}

// The program itself, with and without a display: a wrong option gets the usage on standard
// error and status 2 before the toolkit starts; --help and --version answer on standard output.
void TestApp::programAnswersItsCommandLine_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("display");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out"); // the start of standard output
    QTest::addColumn<QString>("err"); // the start of standard error
    const QString usage = QStringLiteral("Usage: html-editor [OPTION]... [FILE]...\n");
    const QString unknown = QStringLiteral("html-editor: Unknown option 'bogus'.\n") + usage;
    for (bool display : {false, true}) {
        const char* where = display ? "with a display" : "without a display";
        QTest::addRow("unknown option, %s", where)
            << QStringList{"a.htm", "--bogus"} << display << 2 << QString() << unknown;
        QTest::addRow("unknown option before a toolkit option, %s", where)
            << QStringList{"-bogus", "-platform", "offscreen"} << display << 2 << QString()
            << unknown;
        QTest::addRow("help, %s", where)
            << QStringList{"--help"} << display << 0 << usage << QString();
        QTest::addRow("version, %s", where) << QStringList{"--version"} << display << 0
                                            << QStringLiteral("html-editor ") << QString();
    }
}

void TestApp::programAnswersItsCommandLine() {
    QFETCH(QStringList, arguments);
    QFETCH(bool, display);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QLatin1String(name));
    // The offscreen platform stands for a display: it needs no X server.
    if (display)
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(HTML_EDITOR_PROGRAM), arguments);
    QVERIFY(program.waitForFinished(10000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), status);
    const QString stdOut = QString::fromLocal8Bit(program.readAllStandardOutput());
    const QString stdErr = QString::fromLocal8Bit(program.readAllStandardError());
    QVERIFY2(out.isEmpty() ? stdOut.isEmpty() : stdOut.startsWith(out), qPrintable(stdOut));
    QVERIFY2(err.isEmpty() ? stdErr.isEmpty() : stdErr.startsWith(err), qPrintable(stdErr));
}

void TestApp::withoutADisplay_data() {
    QTest::addColumn<QStringList>("environment"); // the variables that are set
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("refused");
    QTest::newRow("nothing set") << QStringList() << QStringList{"html-editor"} << true;
    QTest::newRow("X11") << QStringList{"DISPLAY"} << QStringList{"html-editor"} << false;
    QTest::newRow("Wayland") << QStringList{"WAYLAND_DISPLAY"} << QStringList{"html-editor"}
                             << false;
    QTest::newRow("platform chosen")
        << QStringList{"QT_QPA_PLATFORM"} << QStringList{"html-editor"} << false;
    QTest::newRow("platform argument")
        << QStringList() << QStringList{"html-editor", "-platform", "offscreen"} << false;
    QTest::newRow("display argument")
        << QStringList() << QStringList{"html-editor", "-display", ":1"} << false;
}

void TestApp::withoutADisplay() {
    QFETCH(QStringList, environment);
    QFETCH(QStringList, arguments);
    QFETCH(bool, refused);
    const QString message = display_check::missingDisplayMessage(arguments, [&](const char* name) {
        return environment.contains(QLatin1String(name)) ? QStringLiteral(":1") : QString();
    });
    QCOMPARE(!message.isEmpty(), refused);
}

// Started with no display at all, the program says so in one line and ends with status 1.
void TestApp::programWithoutADisplaySaysSo() {
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QLatin1String(name));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(HTML_EDITOR_PROGRAM), {});
    QVERIFY(program.waitForFinished(10000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 1);
    QCOMPARE(QString::fromLocal8Bit(program.readAllStandardError()),
             QStringLiteral("html-editor: no graphical display is set (DISPLAY or "
                            "WAYLAND_DISPLAY); the editor needs one to show its windows.\n"));
}

// A copy is written only for text that no Save wrote, holds the document's bytes exactly (a
// Windows-1252 page stays its bytes), replaces this run's earlier copy, and goes once the text
// is saved.
void TestApp::recoveryCopyOnlyForUnsavedText() {
    QTemporaryDir dir;
    ScriptedPlatform p;
    Form1 form(*p.platform);
    const RecoveryKeeper keeper(form.document(), dir.filePath(QStringLiteral("state")));
    const QString copy = QFile::decodeName(keeper.path());
    QCOMPARE(keeper.keep(), QString());
    QVERIFY(!QFile::exists(copy));
    QVERIFY(!QDir(dir.filePath(QStringLiteral("state"))).exists());

    form.document().text().appendBytes(QByteArray("<p>caf\xe9</p>\r\n"));
    QCOMPARE(keeper.keep(), QString());
    QCOMPARE(readBytes(copy), QByteArray("<p>caf\xe9</p>\r\n"));
    form.document().text().appendBytes(QByteArray("more"));
    QCOMPARE(keeper.keep(), QString());
    QCOMPARE(readBytes(copy), QByteArray("<p>caf\xe9</p>\r\nmore"));
    QCOMPARE(recovery_store::copies(dir.filePath(QStringLiteral("state"))), QStringList{copy});

    p.dialogs->files << dir.filePath(QStringLiteral("page.htm"));
    form.menuItem(QStringLiteral("mnusave"))->trigger();
    QCOMPARE(form.modified(), VbTrue); // the close question still asks
    QCOMPARE(keeper.keep(), QString());
    QVERIFY(!QFile::exists(copy));

    // An emptied document has nothing to keep.
    form.document().text().appendBytes(QByteArray("x"));
    QCOMPARE(keeper.keep(), QString());
    QVERIFY(QFile::exists(copy));
    form.menuItem(QStringLiteral("mnu_delete_all"))->trigger();
    QCOMPARE(form.txtscript->bytes(), QByteArray());
    QCOMPARE(keeper.keep(), QString());
    QVERIFY(!QFile::exists(copy));
}

void TestApp::recoveryOffer_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<QByteArray>("text");  // the document afterwards
    QTest::addColumn<QStringList>("left"); // copies left, by name
    QTest::newRow("Yes opens the oldest")
        << int(msgbox::Yes) << QByteArray("old\xe9\r\n") << QStringList{"b.recovery"};
    QTest::newRow("No discards it") << int(msgbox::No) << QByteArray() << QStringList{"b.recovery"};
    QTest::newRow("Cancel keeps it")
        << int(msgbox::Cancel) << QByteArray() << QStringList{"a.recovery", "b.recovery"};
}

// The next start offers one copy, the oldest: its text goes in as Open adds a file.
void TestApp::recoveryOffer() {
    QFETCH(int, answer);
    QFETCH(QByteArray, text);
    QFETCH(QStringList, left);
    QTemporaryDir dir;
    writeBytes(dir.filePath(QStringLiteral("a.recovery")), "old\xe9\r\n");
    writeBytes(dir.filePath(QStringLiteral("b.recovery")), "newer");
    ScriptedPlatform p;
    p.messages->answers = {answer};
    Form1 form(*p.platform);
    QCOMPARE(recovery::offer(form.context(), dir.path()), answer == msgbox::Yes);
    QCOMPARE(p.messages->shown.size(), 1);
    QCOMPARE(p.messages->shown[0].title, QStringLiteral("Recover?"));
    QCOMPARE(p.messages->shown[0].style, int(msgbox::YesNoCancel | msgbox::Question));
    QVERIFY2(p.messages->shown[0].text.contains(dir.filePath(QStringLiteral("a.recovery"))),
             qPrintable(p.messages->shown[0].text));
    QCOMPARE(form.txtscript->bytes(), text);
    QCOMPARE(form.modified(), text.isEmpty() ? VbFalse : VbTrue);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files, QDir::Name), left);
    // Nothing left to offer: no question.
    QTemporaryDir empty;
    QVERIFY(!recovery::offer(form.context(), empty.path()));
    QCOMPARE(p.messages->shown.size(), 1);
}

void TestApp::sessionEndAsksTheCloseQuestion_data() {
    QTest::addColumn<bool>("mayAsk");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("goesOn");     // the session may end
    QTest::addColumn<bool>("keepsCopy");  // a recovery copy would be written
    QTest::addColumn<bool>("askedAgain"); // closing the window afterwards asks the question
    QTest::newRow("no leave to ask") << false << 0 << true << true << true;
    QTest::newRow("Yes saves") << true << int(msgbox::Yes) << true << false << false;
    QTest::newRow("No gives the text up") << true << int(msgbox::No) << true << false << false;
    QTest::newRow("Cancel stops the session's end")
        << true << int(msgbox::Cancel) << false << true << true;
}

// A session manager's end runs the close question; an answer given then is not asked again
// when the window closes, and text the user gave up is not kept.
void TestApp::sessionEndAsksTheCloseQuestion() {
    QFETCH(bool, mayAsk);
    QFETCH(int, answer);
    QFETCH(bool, goesOn);
    QFETCH(bool, keepsCopy);
    QFETCH(bool, askedAgain);
    QTemporaryDir dir;
    ScriptedPlatform p;
    p.messages->answers = {answer};
    p.dialogs->files << dir.filePath(QStringLiteral("page.htm"));
    Form1 form(*p.platform);
    form.show();
    form.txtscript->appendText(QStringLiteral("text"));
    const RecoveryKeeper keeper(form.document(), dir.path());
    QCOMPARE(form.commitData(mayAsk), goesOn);
    QCOMPARE(p.messages->shown.size(), mayAsk ? 1 : 0);
    if (mayAsk)
        QCOMPARE(p.messages->shown[0].title, QStringLiteral("Save?"));
    QCOMPARE(keeper.keep(), QString());
    QCOMPARE(QFile::exists(QFile::decodeName(keeper.path())), keepsCopy);
    if (answer == msgbox::Yes)
        QCOMPARE(readBytes(dir.filePath(QStringLiteral("page.htm"))), QByteArray("text\r\n"));
    const qsizetype before = p.messages->shown.size();
    p.messages->answers = {msgbox::No};
    QVERIFY(form.close());
    QCOMPARE(p.messages->shown.size(), before + (askedAgain ? 1 : 0));
    if (!goesOn || !mayAsk)
        return;
    // Typing after the session's end was settled asks again.
    Form1 again(*p.platform);
    again.show();
    again.txtscript->appendText(QStringLiteral("a"));
    p.messages->answers = {msgbox::No};
    QVERIFY(again.commitData(true));
    again.txtscript->appendText(QStringLiteral("b"));
    p.messages->answers = {msgbox::No};
    QVERIFY(again.close());
    QCOMPARE(p.messages->shown.size(), before + 2);
    QCOMPARE(p.messages->shown.last().title, QStringLiteral("Save?"));
}

QTEST_MAIN(TestApp)
#include "tst_app.moc"
