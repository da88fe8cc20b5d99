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
#include "platform/screen_fit.h"
#include "platform/screenfonts.h"
#include "scripted_platform.h"
#include "tools/frm_html_color_code_developer.h"
#include "tools/frm_html_fonts_library.h"
#include "tools/frm_script_debugger.h"
#include "window_checks.h"
#include <QApplication>
#include <QScreen>
#include <QStyle>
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
    void windowsFitTheScreen_data();
    void windowsFitTheScreen();
    void lettersStandOut_data();
    void lettersStandOut();
    void messageBoxes_data();
    void messageBoxes();
};

// The program draws its windows with these substitutes and keeps them on the screen (main()
// sets both up).
void TestWindows::initTestCase() {
    useNarrowSubstitutes();
    screen_fit::keepWindowsOnScreen();
}

namespace {
struct WindowRow {
    QString name;
    MakeWindow make;
    Pairs meantToOverlap;
};

// Every window of the program.
QList<WindowRow> windowRows() {
    QList<WindowRow> rows;
    auto row = [&rows](const char* name, MakeWindow make, Pairs allowed = {}) {
        rows << WindowRow{QString::fromLatin1(name), make, allowed};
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
    return rows;
}

// Makes the window of a row and shows it as the program does.
struct ShownWindow {
    ScriptedPlatform p;
    Form1 form{*p.platform};
    std::unique_ptr<QWidget> made;
    QWidget* window = nullptr;

    explicit ShownWindow(const MakeWindow& make) {
        QWidget* kept = nullptr;
        made = make(p, form, kept);
        window = made ? made.get() : kept;
        window->show();
    }
};
} // namespace

void TestWindows::controlsFitAndDoNotOverlap_data() {
    QTest::addColumn<MakeWindow>("make");
    QTest::addColumn<Pairs>("meantToOverlap");
    for (const WindowRow& row : windowRows())
        QTest::newRow(qPrintable(row.name)) << row.make << row.meantToOverlap;
}

void TestWindows::controlsFitAndDoNotOverlap() {
    QFETCH(MakeWindow, make);
    QFETCH(Pairs, meantToOverlap);
    ShownWindow shown(make);
    QWidget* window = shown.window;
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const QStringList faults = window_checks::faults(*window, meantToOverlap);
    if (!faults.isEmpty())
        qWarning().noquote() << faults.join(QLatin1Char('\n'));
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1String("; "))));
}

// On any screen (the test runs again on a 1024 x 768 one at scale 2 and at 144 dpi) each
// window lies within the screen's free area, and each of its controls can be brought into view.
void TestWindows::windowsFitTheScreen_data() {
    QTest::addColumn<MakeWindow>("make");
    for (const WindowRow& row : windowRows())
        QTest::newRow(qPrintable(row.name)) << row.make;
}

void TestWindows::windowsFitTheScreen() {
    QFETCH(MakeWindow, make);
    ShownWindow shown(make);
    QWidget* window = shown.window;
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const QRect available = window->screen()->availableGeometry();
    qInfo().noquote() << QStringLiteral("screen %1x%2 at scale %3: window %4x%5")
                             .arg(available.width())
                             .arg(available.height())
                             .arg(window->devicePixelRatio())
                             .arg(window->frameGeometry().width())
                             .arg(window->frameGeometry().height());
    const QStringList faults = window_checks::offScreen(*window);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1String("; "))));
}

namespace {
// A dark desktop scheme, as qt6ct's "darker" gives Fusion.
QPalette darkPalette() {
    QPalette dark;
    const QColor window(53, 53, 53), base(35, 35, 35), text(240, 240, 240);
    dark.setColor(QPalette::Window, window);
    dark.setColor(QPalette::WindowText, text);
    dark.setColor(QPalette::Base, base);
    dark.setColor(QPalette::AlternateBase, window);
    dark.setColor(QPalette::Text, text);
    dark.setColor(QPalette::Button, window);
    dark.setColor(QPalette::ButtonText, text);
    dark.setColor(QPalette::ToolTipBase, base);
    dark.setColor(QPalette::ToolTipText, text);
    dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
    dark.setColor(QPalette::HighlightedText, Qt::black);
    dark.setColor(QPalette::Disabled, QPalette::WindowText, QColor(127, 127, 127));
    dark.setColor(QPalette::Disabled, QPalette::Text, QColor(127, 127, 127));
    dark.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(127, 127, 127));
    return dark;
}
} // namespace

// Under the desktop's light scheme and under a dark one, the letters of every label, button,
// frame and text box stand out from what is behind them: where a window fixes its text
// colour, it fixes the ground too.
void TestWindows::lettersStandOut_data() {
    QTest::addColumn<MakeWindow>("make");
    QTest::addColumn<bool>("dark");
    for (bool dark : {false, true}) {
        for (const WindowRow& row : windowRows()) {
            QTest::newRow(
                qPrintable((dark ? QLatin1String("dark, ") : QLatin1String("light, ")) + row.name))
                << row.make << dark;
        }
    }
}

void TestWindows::lettersStandOut() {
    QFETCH(MakeWindow, make);
    QFETCH(bool, dark);
    const QPalette before = QApplication::palette();
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setPalette(dark ? darkPalette() : QApplication::style()->standardPalette());
    QStringList faults;
    {
        ShownWindow shown(make);
        QVERIFY(QTest::qWaitForWindowExposed(shown.window));
        // The help window's title is meant grey on its grey band.
        faults = window_checks::poorContrast(*shown.window, 3.0, {QStringLiteral("Label2")});
    }
    QApplication::setPalette(before);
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
