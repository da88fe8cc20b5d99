// The HTML tools: the colour code rule and the colour code developer, the fonts library, and
// the Customize menu's appearance commands.

#include "app/form1.h"
#include "scripted_platform.h"
#include "tools/color_code.h"
#include "tools/frm_html_color_code_developer.h"
#include "tools/frm_html_fonts_library.h"
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

// Test slots in three groups: the colour code rule and its developer window, the fonts library
// window with its family name helpers, and the Customize menu's colour and font commands.
class TestTools : public QObject {
    Q_OBJECT
private slots:
    void colorCode_data();
    void colorCode();
    void pickShowsCode_data();
    void pickShowsCode();
    void cancelKeepsText4_data();
    void cancelKeepsText4();
    void sendTwiceAppendsTwice();
    void typedTextSentAsTyped();
    void sendBeforePickChangesNothing();
    void sendGoesToEndInOneStep();
    void colorDeveloperLayout();
    void colorDeveloperFromMenu();

    void bareFamilyNames_data();
    void bareFamilyNames();
    void uniqueFamilies_data();
    void uniqueFamilies();
    void installedFamiliesListedOnce();
    void fontListIsPlatformList();
    void clickChangesOnlySampleFace();
    void sendFontNameTwice();
    void sendWithoutSelection_data();
    void sendWithoutSelection();
    void fontsLibraryLayout();
    void fontsLibraryFromMenu();

    void colorCommands_data();
    void colorCommands();
    void faceKeepsSizeAndStyle();
    void cancelChangesNothing_data();
    void cancelChangesNothing();
};

namespace {
// The colour a Scintilla style shows, as 0x00BBGGRR.
long styleColor(TextBox& box, int message) {
    // Scintilla returns the colour as a long; masking keeps only the low three bytes so it
    // compares equal to an OleColor.
    return box.SendScintilla(message, QsciScintillaBase::STYLE_DEFAULT) & 0xFFFFFF;
}

QString styleFont(TextBox& box) {
    // The buffer starts zeroed so the face read back is NUL-terminated, and QString::fromUtf8
    // stops at that terminator.
    char face[256] = {};
    box.SendScintilla(QsciScintillaBase::SCI_STYLEGETFONT, QsciScintillaBase::STYLE_DEFAULT, face);
    return QString::fromUtf8(face);
}

void clickPicture(frm_html_color_code_developer& window) {
    // A click on the picture makes the window ask the platform's dialogs for a colour, one call
    // per click, as pickShowsCode counts.
    QTest::mouseClick(window.Picture1, Qt::LeftButton, {}, window.Picture1->rect().center());
}

void clickItem(QListWidget* list, int row) {
    // The click goes to the viewport, which receives the list's mouse events, at the centre of the
    // row's rectangle.
    const QRect rect = list->visualItemRect(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
}

// Runs `act` on the modal window that the menu command opens, then closes that window.
template <typename Window, typename Act> void onModalWindow(Act act, bool& ran) {
    // The zero-delay timer fires once an event loop runs, which is the modal loop the menu command
    // starts, so the window already exists when the lambda looks for it; ran is captured by
    // reference and is read after trigger returns.
    QTimer::singleShot(0, [act, &ran] {
        auto* window = qobject_cast<Window*>(QApplication::activeModalWidget());
        if (window) {
            act(*window);
            ran = true;
            window->close();
        } else if (QWidget* other = QApplication::activeModalWidget()) {
            other->close();
        }
    });
}

// The next widget that Tab reaches after `from`.
QWidget* nextTabStop(QWidget* from) {
    QWidget* w = from->nextInFocusChain();
    // Stops when the chain leads back to from, so a window with no other tab stop returns from
    // itself.
    while (w != from && !(w->isVisible() && (w->focusPolicy() & Qt::TabFocus)))
        w = w->nextInFocusChain();
    return w;
}

QRect pixels(int left, int top, int width, int height) {
    // Converts twips to pixels at 15 twips each, rounding down: 975 twips give 65 pixels.
    return {left / 15, top / 15, width / 15, height / 15};
}
} // namespace

// ---- colour code rule ----

void TestTools::colorCode_data() {
    QTest::addColumn<qint32>("color");
    QTest::addColumn<QString>("code");
    // An OleColor stores red in the low byte, so 0x00804020 has red 0x20, green 0x40 and blue 0x80
    // and gives #204080.
    QTest::newRow("red 32 green 64 blue 128") << qint32(0x00804020) << "#204080";
    QTest::newRow("pure red") << qint32(0x000000FF) << "#FF0000";
    QTest::newRow("black") << qint32(0) << "#000000";
    QTest::newRow("white") << qint32(0x00FFFFFF) << "#FFFFFF";
    QTest::newRow("one digit each, padded") << qint32(0x000C0B0A) << "#0A0B0C";
    QTest::newRow("lower-case never") << qint32(0x00ABCDEF) << "#EFCDAB";
    // The top byte, 0x01 here, takes no part in the code.
    QTest::newRow("high byte ignored") << qint32(0x01020304) << "#040302";
    // Division rounds toward zero: a negative value is not a plain shift.
    QTest::newRow("negative, toward zero") << qint32(0x80000005u) << "#050101";
}

// For the negative row, 0x80000005 is -2147483643: divided by 256 toward zero it is -8388607, low
// byte 0x01, and divided by 65536 it is -32767, low byte 0x01, giving green and blue 01 where an
// arithmetic shift would give 00.
void TestTools::colorCode() {
    QFETCH(qint32, color);
    QFETCH(QString, code);
    QCOMPARE(color_code::htmlColorCode(color), code);
}

// ---- colour code developer ----

void TestTools::pickShowsCode_data() {
    // Each pick is one colour queued as the dialog's answer before one click on the picture.
    QTest::addColumn<QList<OleColor>>("picks");
    QTest::addColumn<QString>("text4");
    QTest::newRow("one pick") << QList<OleColor>{0x00804020} << "#204080";
    QTest::newRow("the last pick wins") << QList<OleColor>{0x000000FF, 0x000C0B0A} << "#0A0B0C";
}

void TestTools::pickShowsCode() {
    QFETCH(QList<OleColor>, picks);
    QFETCH(QString, text4);
    ScriptedPlatform p;
    Form1 form(*p.platform);
    frm_html_color_code_developer window(form.context());
    QCOMPARE(window.CommonDialog1.CancelError, VbTrue);
    QCOMPARE(window.Text4->text(), QString());
    for (OleColor c : picks) {
        // Answers are taken in order, one per click, so each click consumes the colour pushed just
        // before it.
        p.dialogs->colors << c;
        clickPicture(window);
    }
    QCOMPARE(window.Text4->text(), text4);
    QCOMPARE(p.dialogs->calls.size(), picks.size());
    QCOMPARE(p.dialogs->calls.constLast().kind, QStringLiteral("color"));
    // The window's own dialog: the main window's keeps its colour.
    QCOMPARE(form.cmndlg.Color, OleColor(0));
    // Picking alone sends nothing to the editor.
    QCOMPARE(form.txtscript->Text(), QString());
}

void TestTools::cancelKeepsText4_data() {
    QTest::addColumn<bool>("typed");
    QTest::newRow("after a pick") << false;
    QTest::newRow("after typing") << true;
}

void TestTools::cancelKeepsText4() {
    QFETCH(bool, typed);
    ScriptedPlatform p;
    Form1 form(*p.platform);
    frm_html_color_code_developer window(form.context());
    // A first pick sets Text4 and the dialog's colour, so the cancel below has something to keep.
    p.dialogs->colors << OleColor(0x000000FF);
    clickPicture(window);
    if (typed) {
        // Text4 then holds only typed text rather than a code made from the pick.
        window.Text4->clear();
        QTest::keyClicks(window.Text4, "#123abc");
    }
    const QString before = window.Text4->text();
    // An empty optional is a cancelled answer.
    p.dialogs->colors << std::nullopt;
    clickPicture(window);
    QCOMPARE(p.dialogs->calls.size(), 2);
    QCOMPARE(window.Text4->text(), before);
    // The cancelled dialog keeps the colour of the earlier pick.
    QCOMPARE(window.CommonDialog1.Color, OleColor(0x000000FF));
}

void TestTools::sendTwiceAppendsTwice() {
    ScriptedPlatform p;
    Form1 form(*p.platform);
    // The editor already holds text, so each send can be seen to append.
    form.txtscript->setText("<font color=");
    frm_html_color_code_developer window(form.context());
    p.dialogs->colors << OleColor(0x000000FF);
    clickPicture(window);
    QTest::mouseClick(window.Command2, Qt::LeftButton);
    QTest::mouseClick(window.Command2, Qt::LeftButton);
    // Each click appends Text4 again with nothing between, and the window stays enabled for more
    // sends.
    QCOMPARE(form.txtscript->Text(), QStringLiteral("<font color=#FF0000#FF0000"));
    QCOMPARE(form.modified(), VbTrue);
    QVERIFY(window.isEnabled());
}

void TestTools::typedTextSentAsTyped() {
    ScriptedPlatform p;
    Form1 form(*p.platform);
    form.txtscript->setText("x");
    frm_html_color_code_developer window(form.context());
    // The send inserts typed text without escaping quotes or tags, and without opening the colour
    // dialog.
    QTest::keyClicks(window.Text4, "red; \"q\" <b>");
    QTest::mouseClick(window.Command2, Qt::LeftButton);
    QCOMPARE(form.txtscript->Text(), QStringLiteral("xred; \"q\" <b>"));
    QVERIFY(p.dialogs->calls.isEmpty());
}

void TestTools::sendBeforePickChangesNothing() {
    ScriptedPlatform p;
    Form1 form(*p.platform);
    frm_html_color_code_developer window(form.context());
    // With Text4 empty the send inserts nothing, leaves the modified flag clear and records no
    // undo step.
    QTest::mouseClick(window.Command2, Qt::LeftButton);
    QCOMPARE(form.txtscript->Text(), QString());
    QCOMPARE(form.modified(), VbFalse);
    QVERIFY(!form.txtscript->canUndo());
}

void TestTools::sendGoesToEndInOneStep() {
    ScriptedPlatform p;
    Form1 form(*p.platform);
    form.txtscript->setText("<body bgcolor=>\r\n</body>");
    // A four-character selection from position 3, which the send must not replace.
    form.txtscript->setSelStart(3);
    form.txtscript->setSelLength(4);
    frm_html_color_code_developer window(form.context());
    p.dialogs->colors << OleColor(0x00804020);
    clickPicture(window);
    QTest::mouseClick(window.Command2, Qt::LeftButton);
    QCOMPARE(form.txtscript->Text(), QStringLiteral("<body bgcolor=>\r\n</body>#204080"));
    // Typing goes on after the code, whatever was selected.
    QCOMPARE(form.txtscript->SelStart(), form.txtscript->textLength());
    QCOMPARE(form.txtscript->SelLength(), 0);
    // One undo removes the whole code, so the insertion is a single undo step.
    form.txtscript->undo();
    QCOMPARE(form.txtscript->Text(), QStringLiteral("<body bgcolor=>\r\n</body>"));
}

void TestTools::colorDeveloperLayout() {
    ScriptedPlatform p;
    Form1 form(*p.platform);
    frm_html_color_code_developer window(form.context());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.windowTitle(), QStringLiteral("HTML Color Code Developer"));
    // 4320 by 1470 twips is 288 by 98 pixels.
    QCOMPARE(window.size(), QSize(4320 / 15, 1470 / 15));
    QVERIFY(window.parentWidget() == nullptr);
    QVERIFY(window.windowFlags() & Qt::WindowMaximizeButtonHint);
    QVERIFY(window.windowFlags() & Qt::WindowMinimizeButtonHint);
    QCOMPARE(window.font().family(), QStringLiteral("Segoe UI"));
    QCOMPARE(window.font().pointSizeF(), 8.25);
    QCOMPARE(window.Label4->text(), QStringLiteral("HTML Color:"));
    QCOMPARE(window.Command2->text(), QStringLiteral("Send to HTML Editor"));
    // The caption ends before the text box, whatever face draws it.
    QVERIFY(QFontMetrics(window.Label4->font()).horizontalAdvance(window.Label4->text()) <
            window.Text4->x() - window.Label4->x());
    // Expected places in pixels from twips: Picture1 at 120,120 becomes 8,8 with size 65 by 49.
    const QList<QPair<QWidget*, QRect>> places = {{window.Picture1, pixels(120, 120, 975, 735)},
                                                  {window.Label4, pixels(1200, 360, 1335, 255)},
                                                  {window.Text4, pixels(2160, 360, 1935, 285)},
                                                  {window.Command2, pixels(120, 960, 3975, 375)}};
    // The controls keep their places when the window is resized.
    for (QSize size : {window.size(), QSize(700, 500), QSize(120, 60)}) {
        // The sizes include one larger and one smaller than the window; processEvents lets any
        // resize handling run before geometry is read.
        window.resize(size);
        QCoreApplication::processEvents();
        for (const auto& [widget, rect] : places)
            QCOMPARE(widget->geometry(), rect);
    }
    // Tab order: Text4, Command2, Picture1.
    QCOMPARE(nextTabStop(window.Text4), window.Command2);
    QCOMPARE(nextTabStop(window.Command2), window.Picture1);
    QCOMPARE(nextTabStop(window.Picture1), window.Text4);
}

void TestTools::colorDeveloperFromMenu() {
    ScriptedPlatform p;
    Form1 form(*p.platform);
    form.show();
    // The editor starts with "c=", so the one send shows where the code lands.
    form.txtscript->setText("c=");
    // Only one answer is queued for two openings.
    p.dialogs->colors << OleColor(0x00FFFFFF);
    for (int opening = 0; opening < 2; ++opening) {
        bool ran = false;
        // Starts as "unset" so that an empty Text4 cannot be confused with a lambda that never
        // recorded it.
        QString text4AtOpen = "unset";
        onModalWindow<frm_html_color_code_developer>(
            [&text4AtOpen](frm_html_color_code_developer& window) {
                text4AtOpen = window.Text4->text();
                // The command opens the window application-modal and without a parent, as a
                // top-level window of its own.
                QCOMPARE(window.windowModality(), Qt::ApplicationModal);
                QVERIFY(window.parentWidget() == nullptr);
                clickPicture(window);
                // click() sends without a mouse event; the window stays open afterwards and
                // onModalWindow closes it.
                window.Command2->click();
            },
            ran);
        form.menuItem("mnu_html_color_code_dev")->trigger();
        QVERIFY(ran);
        // Each opening starts empty.
        QCOMPARE(text4AtOpen, QString());
    }
    // The second opening's pick was cancelled (no answer left): nothing more was sent.
    QCOMPARE(form.txtscript->Text(), QStringLiteral("c=#FFFFFF"));
    // No modal window is left open after both openings.
    QVERIFY(!QApplication::activeModalWidget());
}

// ---- fonts library ----

void TestTools::bareFamilyNames_data() {
    QTest::addColumn<QString>("qtFamily");
    QTest::addColumn<QString>("bare");
    // A family name without a bracket part comes back unchanged.
    QTest::newRow("plain") << "DejaVu Sans"
                           << "DejaVu Sans";
    // A trailing bracketed foundry is removed with the space before it, whatever the bracket
    // holds, spaces included.
    QTest::newRow("foundry") << "C059 [urw]"
                             << "C059";
    QTest::newRow("foundry with a space") << "D050000L [URW ]"
                                          << "D050000L";
    // A bracket that does not end the name is part of it.
    QTest::newRow("bracket inside the name") << "Odd [x] Sans"
                                             << "Odd [x] Sans";
    // A name that is only a bracket part is kept whole rather than stripped to an empty name.
    QTest::newRow("only a bracket part") << "[urw]"
                                         << "[urw]";
}

void TestTools::bareFamilyNames() {
    QFETCH(QString, qtFamily);
    QFETCH(QString, bare);
    QCOMPARE(bareFamilyName(qtFamily), bare);
}

void TestTools::uniqueFamilies_data() {
    QTest::addColumn<QStringList>("qtFamilies");
    QTest::addColumn<QStringList>("names");
    // Names keep the order given; they are not sorted.
    QTest::newRow("one foundry each") << QStringList{"Zeta", "Arial", "DejaVu Sans"}
                                      << QStringList{"Zeta", "Arial", "DejaVu Sans"};
    // fontconfig's Type 1 and OpenType files of one family carry different foundries.
    QTest::newRow("family from two foundries")
        << QStringList{"Bitstream Charter", "C059 [UKWN]", "C059 [urw]", "Cantarell"}
        << QStringList{"Bitstream Charter", "C059", "Cantarell"};
    // The first spelling met is kept and the later one dropped, whether the first had a foundry or
    // not.
    QTest::newRow("bare name and foundry")
        << QStringList{"D050000L [URW ]", "Arial", "D050000L"} << QStringList{"D050000L", "Arial"};
    // Names that differ only in case count as one, kept in the first spelling.
    QTest::newRow("case differs") << QStringList{"Noto Sans", "noto sans [x]"}
                                  << QStringList{"Noto Sans"};
    QTest::newRow("none") << QStringList{} << QStringList{};
}

void TestTools::uniqueFamilies() {
    QFETCH(QStringList, qtFamilies);
    QFETCH(QStringList, names);
    QCOMPARE(uniqueFamilyNames(qtFamilies), names);
}

// The fonts of this machine, as the program lists them: no face name twice.
void TestTools::installedFamiliesListedOnce() {
    // Uses the fonts installed where the test runs, so it needs at least one installed font.
    const QStringList names = QtScreenFonts().families();
    QVERIFY(!names.isEmpty());
    QStringList seen;
    for (const QString& name : names) {
        // The check ignores case, as uniqueFamilyNames does when merging families.
        QVERIFY2(!seen.contains(name, Qt::CaseInsensitive), qPrintable(name + " twice"));
        seen << name;
    }
}

void TestTools::fontListIsPlatformList() {
    ScriptedPlatform p;
    // The platform list holds a duplicate and is unsorted; the window shows it as it is, neither
    // merging nor sorting.
    p.fonts->list = {"Zeta Sans", "Arial", "Courier New", "Arial", "DejaVu Serif"};
    Form1 form(*p.platform);
    frm_html_fonts_library window(form.context());
    QStringList shown;
    for (int i = 0; i < window.List1->count(); ++i)
        shown << window.List1->item(i)->text();
    QCOMPARE(shown, p.fonts->list);
    // Nothing is selected when the window opens, and at most one item can be.
    QVERIFY(window.List1->selectedItems().isEmpty());
    QCOMPARE(window.List1->selectionMode(), QAbstractItemView::SingleSelection);
}

void TestTools::clickChangesOnlySampleFace() {
    ScriptedPlatform p;
    p.fonts->list = {"Arial", "Courier New", "DejaVu Serif"};
    Form1 form(*p.platform);
    frm_html_fonts_library window(form.context());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The sample starts in 9 point Segoe UI, larger than the window's 8.25.
    const QFont before = window.Label2->font();
    QCOMPARE(before.family(), QStringLiteral("Segoe UI"));
    QCOMPARE(before.pointSizeF(), 9.0);
    // Two clicks in turn show that each click replaces the face, not only the first.
    for (int row : {1, 2}) {
        clickItem(window.List1, row);
        const QFont after = window.Label2->font();
        QCOMPARE(after.family(), p.fonts->list[row]);
        QCOMPARE(after.pointSizeF(), before.pointSizeF());
        // Size, weight and italic stay those of the starting font; only the family follows the
        // click.
        QCOMPARE(after.weight(), before.weight());
        QCOMPARE(after.italic(), before.italic());
    }
    QCOMPARE(window.Label2->text(), QStringLiteral("ABC 123 {} , \" '"));
    // Sixteen characters: letters, digits, braces, a comma and both quote marks.
    QCOMPARE(window.Label2->text().size(), 16);
    // Clicking a font sends nothing to the editor.
    QCOMPARE(form.txtscript->Text(), QString());
}

void TestTools::sendFontNameTwice() {
    ScriptedPlatform p;
    p.fonts->list = {"Courier New", "Arial"};
    Form1 form(*p.platform);
    form.txtscript->setText("<font face=");
    // The caret sits at 1, yet the name is appended after the last character.
    form.txtscript->setSelStart(1);
    frm_html_fonts_library window(form.context());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Row 1 is Arial.
    clickItem(window.List1, 1);
    QTest::mouseClick(window.Command1, Qt::LeftButton);
    QTest::mouseClick(window.Command1, Qt::LeftButton);
    // Each click appends the selected name again with nothing between.
    QCOMPARE(form.txtscript->Text(), QStringLiteral("<font face=ArialArial"));
    QCOMPARE(form.modified(), VbTrue);
}

void TestTools::sendWithoutSelection_data() {
    QTest::addColumn<QStringList>("fonts");
    QTest::newRow("fonts, none selected") << QStringList{"Arial", "Courier New"};
    QTest::newRow("no fonts at all") << QStringList{};
}

void TestTools::sendWithoutSelection() {
    QFETCH(QStringList, fonts);
    ScriptedPlatform p;
    p.fonts->list = fonts;
    Form1 form(*p.platform);
    form.txtscript->setText("abc");
    // The flag is read after setText, so its value then is what must survive.
    const VbBool modifiedBefore = form.modified();
    frm_html_fonts_library window(form.context());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // With no item selected, or none to select, the send changes neither the text nor the modified
    // flag.
    QTest::mouseClick(window.Command1, Qt::LeftButton);
    QCOMPARE(form.txtscript->Text(), QStringLiteral("abc"));
    QCOMPARE(form.modified(), modifiedBefore);
    QCOMPARE(window.List1->count(), fonts.size());
}

void TestTools::fontsLibraryLayout() {
    ScriptedPlatform p;
    p.fonts->list = {"Arial"};
    Form1 form(*p.platform);
    frm_html_fonts_library window(form.context());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.windowTitle(), QStringLiteral("HTML Fonts Library"));
    // 5205 by 3360 twips is 347 by 224 pixels.
    QCOMPARE(window.size(), QSize(5205 / 15, 3360 / 15));
    QVERIFY(window.parentWidget() == nullptr);
    QCOMPARE(window.font().family(), QStringLiteral("Segoe UI"));
    QCOMPARE(window.font().pointSizeF(), 8.25);
    QCOMPARE(window.Label1->text(), QStringLiteral("Available Fonts:"));
    QCOMPARE(window.Frame1->title(), QStringLiteral("Sample"));
    QCOMPARE(window.Command1->text(), QStringLiteral("Send to HTML Editor"));
    // The sample label sits inside the Sample frame, so its font changes are shown in that frame.
    QCOMPARE(window.Label2->parentWidget(), window.Frame1);
    // Expected places in pixels: List1 at 240,600 twips becomes 16,40 with size 161 by 173.
    const QList<QPair<QWidget*, QRect>> places = {{window.Label1, pixels(240, 240, 1935, 255)},
                                                  {window.List1, pixels(240, 600, 2415, 2595)},
                                                  {window.Frame1, pixels(2760, 2280, 2415, 855)},
                                                  {window.Command1, pixels(2880, 600, 2175, 375)}};
    for (QSize size : {window.size(), QSize(800, 600), QSize(100, 80)}) {
        window.resize(size);
        QCoreApplication::processEvents();
        for (const auto& [widget, rect] : places)
            QCOMPARE(widget->geometry(), rect);
    }
    // Only the list and the button are tab stops, and Tab goes between them both ways.
    QCOMPARE(nextTabStop(window.List1), window.Command1);
    QCOMPARE(nextTabStop(window.Command1), window.List1);
}

void TestTools::fontsLibraryFromMenu() {
    ScriptedPlatform p;
    p.fonts->list = {"Arial"};
    Form1 form(*p.platform);
    form.show();
    for (int opening = 0; opening < 2; ++opening) {
        bool ran = false;
        // Starts at -1, so a count of 1 proves the lambda read the list.
        int count = -1;
        onModalWindow<frm_html_fonts_library>(
            [&count](frm_html_fonts_library& window) {
                count = window.List1->count();
                QCOMPARE(window.windowModality(), Qt::ApplicationModal);
                // Selecting in code skips the click; the send still takes the selected name.
                window.List1->item(0)->setSelected(true);
                window.Command1->click();
            },
            ran);
        form.menuItem("mnu_html_font_lib")->trigger();
        QVERIFY(ran);
        // Each opening fills the list anew.
        QCOMPARE(count, 1);
    }
    // One Arial per opening, the second appended after the first.
    QCOMPARE(form.txtscript->Text(), QStringLiteral("ArialArial"));
}

// ---- Customize menu ----

void TestTools::colorCommands_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("back");
    QTest::addColumn<OleColor>("color");
    // OleColor 255 is red and 0xFF0000 blue, since red is the low byte.
    QTest::newRow("background red") << "mnu_html_editor_backcolor" << true << OleColor(255);
    QTest::newRow("background blue") << "mnu_html_editor_backcolor" << true << OleColor(0xFF0000);
    QTest::newRow("text green") << "mnu_html_editor_forecolor" << false << OleColor(0x00FF00);
}

void TestTools::colorCommands() {
    QFETCH(QString, command);
    QFETCH(bool, back);
    QFETCH(OleColor, color);
    ScriptedPlatform p;
    Form1 form(*p.platform);
    form.txtscript->setText("<p>x</p>");
    const VbBool modifiedBefore = form.modified();
    // Records the colour the command must leave alone: the text colour when the background is set,
    // and the other way round.
    const OleColor otherBefore = back ? form.txtscript->ForeColor() : form.txtscript->BackColor();
    p.dialogs->colors << color;
    form.menuItem(command)->trigger();
    QCOMPARE(p.dialogs->calls.size(), 1);
    QCOMPARE(p.dialogs->calls[0].kind, QStringLiteral("color"));
    TextBox& box = *form.txtscript;
    QCOMPARE(back ? box.BackColor() : box.ForeColor(), color);
    // The chosen colour reaches Scintilla's default style as well as the TextBox property.
    QCOMPARE(styleColor(box, back ? QsciScintillaBase::SCI_STYLEGETBACK
                                  : QsciScintillaBase::SCI_STYLEGETFORE),
             long(color));
    QCOMPARE(back ? box.ForeColor() : box.BackColor(), otherBefore);
    // Text and modified flag stay as they were: appearance changes are not edits.
    QCOMPARE(box.Text(), QStringLiteral("<p>x</p>"));
    QCOMPARE(form.modified(), modifiedBefore);
    // The main window's dialog keeps the chosen colour, unlike the colour code developer, which
    // uses its own dialog.
    QCOMPARE(form.cmndlg.Color, color);
}

void TestTools::faceKeepsSizeAndStyle() {
    ScriptedPlatform p;
    Form1 form(*p.platform);
    form.txtscript->setText("text");
    TextBox& box = *form.txtscript;
    const double size = box.FontSize();
    const int weight = box.FontWeight();
    // Scintilla's size and weight for the default style are read too, so the check covers both the
    // TextBox properties and the style Scintilla draws with.
    const long sciSize = box.SendScintilla(QsciScintillaBase::SCI_STYLEGETSIZEFRACTIONAL,
                                           QsciScintillaBase::STYLE_DEFAULT);
    const long sciWeight =
        box.SendScintilla(QsciScintillaBase::SCI_STYLEGETWEIGHT, QsciScintillaBase::STYLE_DEFAULT);
    // The dialog's size and style are not taken.
    QFont chosen(QStringLiteral("DejaVu Serif"), int(size) + 11, QFont::Bold, true);
    chosen.setUnderline(true);
    p.dialogs->fonts << chosen;
    form.menuItem("mnu_html_editor_font")->trigger();
    QCOMPARE(box.FontName(), QStringLiteral("DejaVu Serif"));
    QCOMPARE(styleFont(box), QStringLiteral("DejaVu Serif"));
    QCOMPARE(box.FontSize(), size);
    QCOMPARE(box.FontWeight(), weight);
    QCOMPARE(box.SendScintilla(QsciScintillaBase::SCI_STYLEGETSIZEFRACTIONAL,
                               QsciScintillaBase::STYLE_DEFAULT),
             sciSize);
    QCOMPARE(
        box.SendScintilla(QsciScintillaBase::SCI_STYLEGETWEIGHT, QsciScintillaBase::STYLE_DEFAULT),
        sciWeight);
    // Italic and underline stay off although the chosen font had both.
    QCOMPARE(
        box.SendScintilla(QsciScintillaBase::SCI_STYLEGETITALIC, QsciScintillaBase::STYLE_DEFAULT),
        0L);
    QCOMPARE(box.SendScintilla(QsciScintillaBase::SCI_STYLEGETUNDERLINE,
                               QsciScintillaBase::STYLE_DEFAULT),
             0L);
    QCOMPARE(box.Text(), QStringLiteral("text"));
}

void TestTools::cancelChangesNothing_data() {
    QTest::addColumn<QString>("command");
    QTest::newRow("background") << "mnu_html_editor_backcolor";
    QTest::newRow("text colour") << "mnu_html_editor_forecolor";
    QTest::newRow("font") << "mnu_html_editor_font";
}

void TestTools::cancelChangesNothing() {
    QFETCH(QString, command);
    ScriptedPlatform p;
    Form1 form(*p.platform);
    form.txtscript->setText("abc");
    TextBox& box = *form.txtscript;
    // The dialog still holds the values of an earlier confirmed use.
    form.cmndlg.Color = 255;
    form.cmndlg.Font = QFont(QStringLiteral("DejaVu Serif"));
    const OleColor back = box.BackColor();
    const OleColor fore = box.ForeColor();
    const QString face = box.FontName();
    const long sciBack = styleColor(box, QsciScintillaBase::SCI_STYLEGETBACK);
    const long sciFore = styleColor(box, QsciScintillaBase::SCI_STYLEGETFORE);
    const VbBool modified = form.modified();
    // No answer is queued for any dialog, so the dialog counts as cancelled; a command that
    // applied the dialog's earlier colour or font would change the editor, which the checks below
    // would see.
    form.menuItem(command)->trigger();
    // The dialog was still asked exactly once.
    QCOMPARE(p.dialogs->calls.size(), 1);
    QCOMPARE(box.BackColor(), back);
    QCOMPARE(box.ForeColor(), fore);
    QCOMPARE(box.FontName(), face);
    QCOMPARE(styleColor(box, QsciScintillaBase::SCI_STYLEGETBACK), sciBack);
    QCOMPARE(styleColor(box, QsciScintillaBase::SCI_STYLEGETFORE), sciFore);
    QCOMPARE(styleFont(box), face);
    QCOMPARE(box.Text(), QStringLiteral("abc"));
    QCOMPARE(form.modified(), modified);
}

// QTEST_MAIN creates the application object that the widget tests need.
QTEST_MAIN(TestTools)
#include "tst_tools.moc"
