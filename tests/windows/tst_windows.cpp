// Every window as a person sees it, in the fonts the program resolves: each caption fits its
// control and no control covers another, except where one is meant to lie on another.

#include "app/form1.h"
#include "app/frm_doc_prop.h"
#include "app/frmsplash.h"
#include "edit/frm_find.h"
#include "edit/frm_replace.h"
#include "info/form2.h"
#include "info/frm_help.h"
#include "info/frmabout.h"
#include "platform/inputbox.h"
#include "platform/messagebox.h"
#include "platform/screenfonts.h"
#include "scripted_platform.h"
#include "tools/frm_html_color_code_developer.h"
#include "tools/frm_html_fonts_library.h"
#include "tools/frm_script_debugger.h"
#include "window_checks.h"
#include <QApplication>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

using Pairs = QList<QPair<QString, QString>>;
// A window as the program makes it: either a fresh one (the caller keeps it) or one the main
// window keeps (the Find and Replace windows); the second is returned in `kept`.
using MakeWindow =
    std::function<std::unique_ptr<QWidget>(ScriptedPlatform&, Form1&, QWidget*& kept)>;
Q_DECLARE_METATYPE(MakeWindow)
Q_DECLARE_METATYPE(Pairs)

class TestWindows : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void controlsFitAndDoNotOverlap_data();
    void controlsFitAndDoNotOverlap();
    void messageBoxes_data();
    void messageBoxes();
};

// The program draws its windows with these substitutes (main() sets them up).
void TestWindows::initTestCase() {
    useNarrowSubstitutes();
}

void TestWindows::controlsFitAndDoNotOverlap_data() {
    QTest::addColumn<MakeWindow>("make");
    QTest::addColumn<Pairs>("meantToOverlap");
    auto row = [](const char* name, MakeWindow make, Pairs allowed = {}) {
        QTest::newRow(name) << make << allowed;
    };
    row("main window", [](ScriptedPlatform& p, Form1&, QWidget*&) {
        return std::make_unique<Form1>(*p.platform);
    });
    row("splash",
        [](ScriptedPlatform&, Form1&, QWidget*&) { return std::make_unique<frmSplash>(); });
    row("document properties",
        [](ScriptedPlatform&, Form1& f, QWidget*&) { return std::make_unique<frm_doc_prop>(f); });
    row("find", [](ScriptedPlatform&, Form1& f, QWidget*& kept) {
        kept = &f.findWindow();
        return std::unique_ptr<QWidget>();
    });
    row("replace", [](ScriptedPlatform&, Form1& f, QWidget*& kept) {
        kept = &f.replaceWindow();
        return std::unique_ptr<QWidget>();
    });
    row("script debugger", [](ScriptedPlatform&, Form1& f, QWidget*&) {
        return std::make_unique<frm_script_debugger>(f.context());
    });
    row("colour code developer", [](ScriptedPlatform&, Form1& f, QWidget*&) {
        return std::make_unique<frm_html_color_code_developer>(f.context());
    });
    row("fonts library", [](ScriptedPlatform& p, Form1& f, QWidget*&) {
        p.fonts->list = {"Arial", "Courier New"};
        return std::make_unique<frm_html_fonts_library>(f.context());
    });
    row("about", [](ScriptedPlatform& p, Form1&, QWidget*&) {
        return std::make_unique<frmAbout>(*p.platform);
    });
    // The title lies on the grey band across the top.
    row("help", [](ScriptedPlatform&, Form1&, QWidget*&) { return std::make_unique<frm_help>(); },
        {{"Shape1", "Label2"}});
    row("licence", [](ScriptedPlatform& p, Form1&, QWidget*&) {
        return std::make_unique<Form2>(*p.platform);
    });
}

void TestWindows::controlsFitAndDoNotOverlap() {
    QFETCH(MakeWindow, make);
    QFETCH(Pairs, meantToOverlap);
    ScriptedPlatform p;
    Form1 form(*p.platform);
    QWidget* kept = nullptr;
    std::unique_ptr<QWidget> made = make(p, form, kept);
    QWidget* window = made ? made.get() : kept;
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const QStringList faults = window_checks::faults(*window, meantToOverlap);
    if (!faults.isEmpty())
        qWarning().noquote() << faults.join(QLatin1Char('\n'));
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1String("; "))));
}

void TestWindows::messageBoxes_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("title");
    QTest::newRow("short text, long title") << "1" << 0 << "VBScript";
    QTest::newRow("question") << "Do you want to save?" << 3 << "";
    QTest::newRow("critical") << "x" << 0x10 << "Script Debugger Error";
}

// A message box gives its title room in the title bar (the frame's buttons take about 100 px)
// and shows its text whole.
void TestWindows::messageBoxes() {
    QFETCH(QString, text);
    QFETCH(int, style);
    QFETCH(QString, title);
    QtMessageBox boxes(QStringLiteral("HTML Editor"));
    QStringList faults;
    int width = 0;
    QString shownTitle;
    QTimer::singleShot(0, [&] {
        QWidget* box = QApplication::activeModalWidget();
        QVERIFY(box);
        QVERIFY(QTest::qWaitForWindowExposed(box));
        faults = window_checks::clippedCaptions(*box);
        width = box->width();
        shownTitle = box->windowTitle();
        QTest::keyClick(box, Qt::Key_Escape);
    });
    boxes.show(text, style, title);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1String("; "))));
    QFont titleFont = QApplication::font();
    titleFont.setBold(true);
    const int need = QFontMetrics(titleFont).horizontalAdvance(shownTitle) + 100;
    QVERIFY2(width >= need,
             qPrintable(QStringLiteral("%1 px wide, title needs %2 px").arg(width).arg(need)));
}

QTEST_MAIN(TestWindows)
#include "tst_windows.moc"
