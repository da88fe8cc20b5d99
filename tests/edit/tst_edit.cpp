// The Edit menu, the search rule, Replace All, and the Find and Replace windows, driven through
// the main window with a scripted platform.

#include "app/form1.h"
#include "edit/frm_find.h"
#include "edit/frm_replace.h"
#include "edit/search_rule.h"
#include "scripted_platform.h"
#include "text_of.h"
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QtTest>

using search::Box;

// A Qt Test class: QTEST_MAIN runs each private slot as a test, and a slot ending in _data fills
// the rows that the slot of the same name reads through QFETCH, once per row.
class TestEdit : public QObject {
    Q_OBJECT
private slots:
    void searchRule_data();
    void searchRule();
    void searchRuleAgreesWithReference();
    void replaceAll_data();
    void replaceAll();
    void replaceAllEndsWhenReplacementsFormNewOccurrences();
    void editCommands_data();
    void editCommands();
    void editKeysRunTheMenu_data();
    void editKeysRunTheMenu();
    void undoAndRedoKeepManySteps();
    void redoSurvivesDeleteOfNothing();
    void findWindow_data();
    void findWindow();
    void findNextAfterReopening();
    void findWindowIsOneAndModeless();
    void windowsOpenEachOther();
    void replaceButton();
    void replaceAllWindow_data();
    void replaceAllWindow();
    void replaceAllIsOneUndoStep();
    void closingTheEditorClosesTheWindows();
    void reopenedWindowsTypeIntoSearchBox();
    void findAgainSelectsTheSearchText();
    void escapeClosesTheSearchWindows();
    void longPastedSearchTextIsKept();
    void changesPastTheLimitsAreRefused_data();
    void changesPastTheLimitsAreRefused();
};

namespace {
// The exact texts of the two message boxes that search commands show; the tests compare them
// against what the scripted platform records.
const QString notFound = QStringLiteral("Searched Text Not found!!");
const QString completed = QStringLiteral("Completed Replacements!!!");

QString boxText(Box box) {
    return box == Box::NotFound ? notFound : completed;
}

// Bundles a scripted platform with a main window built on it. The platform is declared before the
// form, so it is constructed first and the form receives a live reference.
struct Editor {
    ScriptedPlatform p;
    Form1 form{*p.platform};
    // Shows the window before any text goes in. Text is appended only when some is given, so a
    // default Editor starts with an empty, unmodified document.
    explicit Editor(const QString& text = {}) {
        form.show();
        if (!text.isEmpty())
            form.txtscript->appendText(text);
    }
    TextBox& box() { return *form.txtscript; }
    // Runs a menu command by the object name of its QAction, the same way a menu click would.
    void trigger(const char* item) { form.menuItem(QString::fromLatin1(item))->trigger(); }
};
} // namespace

// Search positions here are 1-based and 0 means "not found". For example, "World" in "Hello,
// World" is at 8. The search is case-sensitive and never wraps, so starting at 9 gives 0.
void TestEdit::searchRule_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("what");
    QTest::addColumn<qint64>("start");
    QTest::addColumn<qint64>("expected");
    const QString hello = QStringLiteral("Hello, World");
    // Each row name starts with what it checks, and the columns are text, search text, start and
    // expected position.
    QTest::newRow("Hello, World: World") << hello << "World" << 1LL << 8LL;
    QTest::newRow("Hello, World: world") << hello << "world" << 1LL << 0LL;
    QTest::newRow("start at the match") << hello << "World" << 8LL << 8LL;
    QTest::newRow("start past the match") << hello << "World" << 9LL << 0LL;
    QTest::newRow("aaa: Find") << "aaa"
                               << "aa" << 1LL << 1LL;
    // Matches may overlap: in "aaa", "aa" found at 1 is found again at 2 when the search starts
    // there.
    QTest::newRow("aaa: Find Next overlaps") << "aaa"
                                             << "aa" << 2LL << 2LL;
    QTest::newRow("aaa: Find Next again") << "aaa"
                                          << "aa" << 3LL << 0LL;
    // An empty search text matches at the start itself while the start is within the text. It
    // matches at 3 for "abc" but gives 0 at 4, and it also gives 0 in an empty document.
    QTest::newRow("empty search text at 1") << "abc"
                                            << "" << 1LL << 1LL;
    QTest::newRow("empty search text at the end") << "abc"
                                                  << "" << 3LL << 3LL;
    QTest::newRow("empty search text past the end") << "abc"
                                                    << "" << 4LL << 0LL;
    QTest::newRow("empty document") << ""
                                    << "a" << 1LL << 0LL;
    QTest::newRow("empty document, empty text") << ""
                                                << "" << 1LL << 0LL;
    QTest::newRow("longer than the document") << "ab"
                                              << "abc" << 1LL << 0LL;
    // Positions past 32,767 must not overflow. For the second row, "ne" first appears at 40001,
    // where "needle" begins after 40,000 'n's.
    QTest::newRow("match after 40,000") << QString(40000, QLatin1Char('x')) + "needle"
                                        << "needle" << 1LL << 40001LL;
    QTest::newRow("start after 40,000") << QString(40000, QLatin1Char('n')) + "needle"
                                        << "ne" << 39999LL << 40001LL;
    // Positions count UTF-16 units. CR LF takes two, so "b" in "a\r\nb" is at 4. In the next row é
    // is 1, € is 2, the emoji is 3 and 4, and "abc" starts at 5.
    QTest::newRow("counts CR LF as two") << "a\r\nb"
                                         << "b" << 1LL << 4LL;
    QTest::newRow("after accents and emoji")
        << QStringLiteral("\u00e9\u20ac\U0001F600abc") << "abc" << 1LL << 5LL;
    // In "a😀b😀" the first emoji spans 2 and 3. Starting at 3, inside that pair, skips it and finds
    // the second emoji at 5.
    QTest::newRow("emoji found") << QStringLiteral("a\U0001F600b\U0001F600")
                                 << QStringLiteral("\U0001F600") << 3LL << 5LL;
    QTest::newRow("start inside a surrogate pair")
        << QStringLiteral("\U0001F600a\U0001F600a") << "a" << 2LL << 3LL;
    // "cafe café": f is at 3 and again at 8, but only the second f is followed by é, so the result
    // is 8.
    QTest::newRow("accented text")
        << QStringLiteral("cafe caf\u00e9") << QStringLiteral("f\u00e9") << 1LL << 8LL;
}

// Runs each row through both the string rule and the search over a TextModel, which must give the
// same position.
void TestEdit::searchRule() {
    QFETCH(QString, text);
    QFETCH(QString, what);
    QFETCH(qint64, start);
    QFETCH(qint64, expected);
    QCOMPARE(search::findPosition(text, what, start), expected);
    TextModel model;
    model.appendText(text);
    QCOMPARE(search::findInText(model, what, start), expected);
}

// Fuzzes the model search against the string rule over every start from 1 to one past the end.
void TestEdit::searchRuleAgreesWithReference() {
    // The byte search converts only the match; it must agree with the rule on the UTF-16 text.
    const QStringList pieces = {"a", "b", "ab", "\u00e9", "\U0001F600", "\r\n", "\u20ac"};
    // A fixed seed makes the 300 random rounds the same on every run, so a failing case can be
    // reproduced.
    QRandomGenerator random(7);
    TextModel model;
    for (int round = 0; round < 300; ++round) {
        QString text, what;
        // bounded(30) gives 0 to 29 pieces, so empty documents are included. bounded(1, 3) gives a
        // search text of one or two pieces, never empty.
        for (int i = random.bounded(30); i > 0; --i)
            text += pieces[random.bounded(pieces.size())];
        for (int i = random.bounded(1, 3); i > 0; --i)
            what += pieces[random.bounded(pieces.size())];
        // One model is reused across rounds, so setText must fully replace the previous round's
        // text.
        model.setText(text);
        for (qint64 start = 1; start <= text.size() + 1; ++start)
            QCOMPARE(search::findInText(model, what, start),
                     search::findPosition(text, what, start));
    }
}

// Replace All works on UTF-8 bytes. The boxes column lists, in order, every message the passes
// would show, and a Completed box always comes last.
void TestEdit::replaceAll_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("with");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<qint64>("replacements");
    QTest::addColumn<QList<Box>>("boxes");
    const QList<Box> c{Box::Completed};
    const QList<Box> nc{Box::NotFound, Box::Completed};
    // No match at all still gives a single Completed box and leaves the text as it was.
    QTest::newRow("none") << "a b"
                          << "x"
                          << "y"
                          << "a b" << 0LL << c;
    QTest::newRow("one") << "a x b"
                         << "x"
                         << "yy"
                         << "a yy b" << 1LL << nc;
    QTest::newRow("two") << "x-x"
                         << "x"
                         << "yy"
                         << "yy-yy" << 2LL << c;
    QTest::newRow("three") << "x-x-x"
                           << "x"
                           << "yy"
                           << "yy-yy-yy" << 3LL << nc;
    QTest::newRow("empty replacement") << "xaxbx"
                                       << "x"
                                       << ""
                                       << "ab" << 3LL << nc;
    QTest::newRow("case differs") << "Word word"
                                  << "word"
                                  << "X"
                                  << "Word X" << 1LL << nc;
    // "aaa" with "aa" replaced by "b" gives "ba": after the first match is replaced, no "aa"
    // remains, so the overlap counts once.
    QTest::newRow("overlapping") << "aaa"
                                 << "aa"
                                 << "b"
                                 << "ba" << 1LL << nc;
    QTest::newRow("empty document") << ""
                                    << "a"
                                    << "b"
                                    << "" << 0LL << c;
    // Multibyte text: both é are replaced and the 4-byte emoji between them comes through whole.
    QTest::newRow("multibyte") << QStringLiteral("\u00e9\U0001F600\u00e9")
                               << QStringLiteral("\u00e9") << "e" << QStringLiteral("e\U0001F600e")
                               << 2LL << c;
    // The passes search again from one character after the start of what they replaced.
    QTest::newRow("deleted neighbours")
        << "abab"
        << "ab"
        << ""
        << "" << 2LL << QList<Box>{Box::NotFound, Box::NotFound, Box::Completed};
    // "aabb": replacing "ab" at 2 with "a" gives "aab", which forms a new "ab" at 2. That second
    // occurrence costs an extra pass, so three boxes appear for two replacements.
    QTest::newRow("replacement joins its neighbour")
        << "aabb"
        << "ab"
        << "a"
        << "aa" << 2LL << QList<Box>{Box::NotFound, Box::NotFound, Box::Completed};
    // These never end in a plain repetition of passes.
    QTest::newRow("empty search text") << "abc"
                                       << ""
                                       << "x"
                                       << "abc" << 0LL << c;
    // The replacement contains the search text, yet each original "a" is replaced once: two
    // replacements in "a.a" and three in "a.a.a".
    QTest::newRow("replacement contains it") << "a.a"
                                             << "a"
                                             << "<a>"
                                             << "<a>.<a>" << 2LL << c;
    QTest::newRow("replacement contains it, odd") << "a.a.a"
                                                  << "a"
                                                  << "aa"
                                                  << "aa.aa.aa" << 3LL << nc;
    // Replacing "a" with "a" still counts two replacements, although the text ends up the same.
    QTest::newRow("replacement equals it") << "aXa"
                                           << "a"
                                           << "a"
                                           << "aXa" << 2LL << c;
}

// The search module is driven directly with UTF-8 byte arrays, and the result text is decoded back
// to compare with the expected row.
void TestEdit::replaceAll() {
    QFETCH(QString, text);
    QFETCH(QString, what);
    QFETCH(QString, with);
    QFETCH(QString, expected);
    QFETCH(qint64, replacements);
    QFETCH(QList<Box>, boxes);
    const search::ReplaceAllResult result =
        search::replaceAll(text.toUtf8(), what.toUtf8(), with.toUtf8());
    QCOMPARE(QString::fromUtf8(result.text), expected);
    QCOMPARE(result.replacements, replacements);
    QCOMPARE(result.boxes, boxes);
}

// Here "aabb" becomes "a" + "bbaa" + "b" = "abbaab", which holds two new "ab". Only termination is
// asserted: at least one replacement and a final Completed box.
void TestEdit::replaceAllEndsWhenReplacementsFormNewOccurrences() {
    // "ab" by "bbaa" keeps forming new occurrences with the text around it.
    const search::ReplaceAllResult result = search::replaceAll("aabb", "ab", "bbaa");
    QVERIFY(result.replacements >= 1);
    QVERIFY(!result.boxes.isEmpty());
    QCOMPARE(result.boxes.last(), Box::Completed);
}

// Selection columns are 0-based (SelStart and SelLength), unlike the 1-based search positions.
// changes counts TextBox::changed signals. broken makes the scripted clipboard fail.
void TestEdit::editCommands_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("selStart");
    QTest::addColumn<int>("selLength");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<bool>("broken");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("textAfter");
    QTest::addColumn<int>("selStartAfter");
    QTest::addColumn<int>("selLengthAfter");
    QTest::addColumn<QString>("clipboardAfter");
    QTest::addColumn<int>("changes");

    QTest::newRow("cut in empty document keeps clipboard")
        << "" << 0 << 0 << "old" << false << "mnucut"
        << "" << 0 << 0 << "old" << 0;
    QTest::newRow("copy in empty document keeps clipboard")
        << "" << 0 << 0 << "old" << false << "mnucopy"
        << "" << 0 << 0 << "old" << 0;
    // Copy or cut with nothing selected still puts an empty text on the clipboard. In an empty
    // document, though, the old clipboard content stays.
    QTest::newRow("copy without selection puts empty text")
        << "abc" << 1 << 0 << "old" << false << "mnucopy"
        << "abc" << 1 << 0 << "" << 0;
    QTest::newRow("copy selection") << "abcd" << 1 << 2 << "old" << false << "mnucopy"
                                    << "abcd" << 1 << 2 << "bc" << 0;
    QTest::newRow("cut without selection") << "abc" << 1 << 0 << "old" << false << "mnucut"
                                           << "abc" << 1 << 0 << "" << 0;
    QTest::newRow("cut selection") << "abcd" << 1 << 2 << "old" << false << "mnucut"
                                   << "ad" << 1 << 0 << "bc" << 1;
    // With a broken clipboard, cut neither deletes the selection nor changes the clipboard or the
    // document.
    QTest::newRow("cut with broken clipboard") << "abcd" << 1 << 2 << "old" << true << "mnucut"
                                               << "abcd" << 1 << 2 << "old" << 0;
    // Paste replaces the selection and leaves the caret after the pasted text: 1 + 3 = 4. In the
    // next row é is one unit and the emoji two, so the caret also ends at 1 + 3 = 4.
    QTest::newRow("paste over selection") << "abcd" << 1 << 2 << "XYZ" << false << "mnupaste"
                                          << "aXYZd" << 4 << 0 << "XYZ" << 1;
    QTest::newRow("paste at caret") << "ab" << 1 << 0 << "\u00e9\U0001F600" << false << "mnupaste"
                                    << "a\u00e9\U0001F600b" << 4 << 0 << "\u00e9\U0001F600" << 1;
    QTest::newRow("paste of no text deletes selection")
        << "abcd" << 1 << 2 << "" << false << "mnupaste"
        << "ad" << 1 << 0 << "" << 1;
    QTest::newRow("paste with broken clipboard") << "abcd" << 1 << 2 << "x" << true << "mnupaste"
                                                 << "abcd" << 1 << 2 << "x" << 0;
    // Select All of "a\r\né" selects 4 units, because the CR LF counts as two.
    QTest::newRow("select all") << "a\r\n\u00e9" << 1 << 0 << "" << false << "mnuselectall"
                                << "a\r\n\u00e9" << 0 << 4 << "" << 0;
    QTest::newRow("select all in empty document") << "" << 0 << 0 << "" << false << "mnuselectall"
                                                  << "" << 0 << 0 << "" << 0;
    // Delete All ignores the selection, empties the text and raises exactly one change, but none
    // when the document is already empty.
    QTest::newRow("delete all") << "abc\r\ndef" << 2 << 1 << "" << false << "mnu_delete_all"
                                << "" << 0 << 0 << "" << 1;
    QTest::newRow("delete all in empty document") << "" << 0 << 0 << "" << false << "mnu_delete_all"
                                                  << "" << 0 << 0 << "" << 0;
    QTest::newRow("delete selected") << "abcd" << 1 << 2 << "" << false << "mnu_delete_selected"
                                     << "ad" << 1 << 0 << "" << 1;
    QTest::newRow("delete selected without selection")
        << "abcd" << 1 << 0 << "" << false << "mnu_delete_selected"
        << "abcd" << 1 << 0 << "" << 0;
}

// Presets the scripted clipboard and the selection, runs one menu item, then checks the text,
// selection, clipboard, change count and modified flag. No message box may appear.
void TestEdit::editCommands() {
    QFETCH(QString, text);
    QFETCH(int, selStart);
    QFETCH(int, selLength);
    QFETCH(QString, clipboard);
    QFETCH(bool, broken);
    QFETCH(QString, item);
    QFETCH(QString, textAfter);
    QFETCH(int, selStartAfter);
    QFETCH(int, selLengthAfter);
    QFETCH(QString, clipboardAfter);
    QFETCH(int, changes);

    Editor e(text);
    e.p.clipboard->content = clipboard;
    e.p.clipboard->broken = broken;
    e.box().setSelStart(selStart);
    e.box().setSelLength(selLength);
    const VbBool modifiedBefore = e.form.modified();
    QSignalSpy changed(&e.box(), &TextBox::changed);
    e.trigger(item.toLatin1().constData());
    QCOMPARE(e.box().Text(), textAfter);
    QCOMPARE(e.box().SelStart(), selStartAfter);
    QCOMPARE(e.box().SelLength(), selLengthAfter);
    QCOMPARE(e.p.clipboard->content, clipboardAfter);
    QCOMPARE(changed.count(), changes);
    // The modified flag turns true only if the command changed the text; otherwise it keeps
    // whatever loading the text left.
    QCOMPARE(e.form.modified(), changes > 0 ? VbTrue : modifiedBefore);
    QVERIFY(e.p.messages->shown.isEmpty());
}

// Key shortcuts must act exactly like their menu items. Shift+Del empties the whole text without
// touching the clipboard, so it is not a cut.
void TestEdit::editKeysRunTheMenu_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("textAfter");
    QTest::addColumn<QString>("clipboardAfter");
    const int ctrl = int(Qt::ControlModifier);
    // "hello world" with "world" selected and "CLIP" on the clipboard.
    QTest::newRow("Del") << int(Qt::Key_Delete) << 0 << "hello "
                         << "CLIP";
    QTest::newRow("Shift+Del") << int(Qt::Key_Delete) << int(Qt::ShiftModifier) << ""
                               << "CLIP";
    QTest::newRow("Ctrl+X") << int(Qt::Key_X) << ctrl << "hello "
                            << "world";
    QTest::newRow("Ctrl+C") << int(Qt::Key_C) << ctrl << "hello world"
                            << "world";
    QTest::newRow("Ctrl+V") << int(Qt::Key_V) << ctrl << "hello CLIP"
                            << "CLIP";
    // Ctrl+Z leaves "hello ": appending "world" is one undo step of its own, separate from the
    // typed keys.
    QTest::newRow("Ctrl+Z") << int(Qt::Key_Z) << ctrl << "hello "
                            << "CLIP";
    QTest::newRow("Ctrl+Y after Ctrl+Z") << int(Qt::Key_Y) << ctrl << "hello world"
                                         << "CLIP";
}

// Typing goes through real key events, so the window must be exposed and the box focused first.
void TestEdit::editKeysRunTheMenu() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, textAfter);
    QFETCH(QString, clipboardAfter);
    Editor e;
    QVERIFY(QTest::qWaitForWindowExposed(&e.form));
    e.box().setFocus();
    QTest::keyClicks(&e.box(), "hello ");
    e.box().appendText(QStringLiteral("world"));
    // For the Ctrl+Y row, one undo runs first so that there is a step to redo.
    if (key == Qt::Key_Y)
        QTest::keyClick(&e.box(), Qt::Key_Z, Qt::ControlModifier);
    // Start 6 and length 5 select "world" in "hello world".
    e.box().setSelStart(6);
    e.box().setSelLength(5);
    e.p.clipboard->content = QStringLiteral("CLIP");
    QSignalSpy changed(&e.box(), &TextBox::changed);
    QTest::keyClick(&e.box(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(e.box().Text(), textAfter);
    QCOMPARE(e.p.clipboard->content, clipboardAfter);
    // A change is expected unless the text stays "hello world". Ctrl+Y also ends on that text, but
    // it does so by changing "hello " back, so it counts one change.
    QCOMPARE(changed.count(), textAfter == "hello world" && key != Qt::Key_Y ? 0 : 1);
}

// Three appends and one delete make four undo steps. Deleting start 3 and length 4 removes " two".
void TestEdit::undoAndRedoKeepManySteps() {
    Editor e;
    for (const char* piece : {"one", " two", " three"})
        e.box().appendText(QString::fromLatin1(piece));
    e.box().setSelStart(3);
    e.box().setSelLength(4);
    e.trigger("mnu_delete_selected");
    QCOMPARE(e.box().Text(), QStringLiteral("one three"));
    QSignalSpy changed(&e.box(), &TextBox::changed);
    // Three undos take back the delete, " three" and " two", leaving "one". Two redos restore "one
    // two three", and a third redo repeats the delete.
    for (int i = 0; i < 3; ++i)
        e.trigger("mnuundo");
    QCOMPARE(e.box().Text(), QStringLiteral("one"));
    e.trigger("mnuredo");
    e.trigger("mnuredo");
    QCOMPARE(e.box().Text(), QStringLiteral("one two three"));
    e.trigger("mnuredo");
    QCOMPARE(e.box().Text(), QStringLiteral("one three"));
    // The six changes are the three undos and three redos. A redo with nothing left raises none.
    QCOMPARE(changed.count(), 6);
    e.trigger("mnuredo"); // nothing left to redo: no change
    QCOMPARE(changed.count(), 6);
}

void TestEdit::redoSurvivesDeleteOfNothing() {
    Editor e(QStringLiteral("abc"));
    e.box().appendText(QStringLiteral("def"));
    e.trigger("mnuundo");
    e.box().setSelStart(1);
    e.trigger("mnu_delete_selected"); // nothing selected: no edit, the redo step stays
    e.trigger("mnuredo");
    QCOMPARE(e.box().Text(), QStringLiteral("abcdef"));
}

// Results are 0-based start:length. Find always searches from the start of the text, so pressing
// it twice selects the same match. Find Next continues after the last match.
void TestEdit::findWindow_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("buttons"); // F: Find, N: Find Next
    // After each press: the selection as start:length, or "!" for the not-found box.
    QTest::addColumn<QStringList>("results");
    QTest::newRow("Hello, World") << "Hello, World"
                                  << "World"
                                  << "F" << QStringList{"7:5"};
    QTest::newRow("lower case") << "Hello, World"
                                << "world"
                                << "F" << QStringList{"!"};
    QTest::newRow("Find twice") << "ab ab"
                                << "ab"
                                << "FF" << QStringList{"0:2", "0:2"};
    // "aaa": Find selects 0:2, Find Next moves to the overlapping 1:2, and the next Find Next
    // reports not found.
    QTest::newRow("aaa") << "aaa"
                         << "aa"
                         << "FNN" << QStringList{"0:2", "1:2", "!"};
    // Find Next before any Find starts from the beginning, not from the caret: the editor puts the
    // caret at 2, yet "ab" is found at 1.
    QTest::newRow("Find Next first") << "xab ab"
                                     << "ab"
                                     << "N" << QStringList{"1:2"};
    // After the last match, Find Next keeps showing the not-found box until Find starts over.
    QTest::newRow("after the last, until Find")
        << "ab ab"
        << "ab"
        << "FNNNF" << QStringList{"0:2", "3:2", "!", "!", "0:2"};
    QTest::newRow("empty document") << ""
                                    << "a"
                                    << "FN" << QStringList{"!", "!"};
    // An empty search text selects nothing at 0, and each Find Next then moves one character
    // along.
    QTest::newRow("empty search text") << "abc"
                                       << ""
                                       << "FNN" << QStringList{"0:0", "1:0", "2:0"};
    QTest::newRow("past 32767") << QString(40000, QLatin1Char('-')) + "ab-ab"
                                << "ab"
                                << "FNN" << QStringList{"40000:2", "40003:2", "!"};
}

// Opens the Find window from the menu with the caret at 2, then presses the buttons in order and
// checks each result.
void TestEdit::findWindow() {
    QFETCH(QString, text);
    QFETCH(QString, what);
    QFETCH(QString, buttons);
    QFETCH(QStringList, results);
    Editor e(text);
    e.box().setSelStart(2);
    e.trigger("mnufind");
    frm_find& find = e.form.findWindow();
    QVERIFY(find.isVisible());
    find.txtfindstr->setText(what);
    for (int i = 0; i < buttons.size(); ++i) {
        const qsizetype boxesBefore = e.p.messages->shown.size();
        const qint64 start = e.box().SelStart(), length = e.box().SelLength();
        QTest::mouseClick(buttons[i] == 'F' ? find.cmdfind : find.cmd_find_next, Qt::LeftButton);
        // A not-found press adds exactly one box with no title and style 0, and it leaves the
        // selection as it was.
        if (results[i] == "!") {
            QCOMPARE(e.p.messages->shown.size(), boxesBefore + 1);
            QCOMPARE(e.p.messages->shown.last().text, notFound);
            QCOMPARE(e.p.messages->shown.last().title, QString());
            QCOMPARE(e.p.messages->shown.last().style, 0);
            QCOMPARE(e.box().SelStart(), start);
            QCOMPARE(e.box().SelLength(), length);
        } else {
            QCOMPARE(e.p.messages->shown.size(), boxesBefore);
            QCOMPARE(QStringLiteral("%1:%2").arg(e.box().SelStart()).arg(e.box().SelLength()),
                     results[i]);
        }
        // After every press the focus goes back to the document. QTRY waits because the hand-over
        // completes through the event loop.
        QTRY_COMPARE(QApplication::focusWidget(), &e.box());
    }
    QCOMPARE(e.form.modified(), text.isEmpty() ? VbFalse : VbTrue); // only the load changed it
}

// "ab ab ab" has matches at 1, 4 and 7 (1-based). LastFoundPos keeps the 1-based start of the last
// match, so Find followed by Find Next leaves 4.
void TestEdit::findNextAfterReopening() {
    Editor e(QStringLiteral("ab ab ab"));
    e.trigger("mnufind");
    frm_find* find = &e.form.findWindow();
    find->txtfindstr->setText(QStringLiteral("ab"));
    find->cmdfind_Click();
    find->cmd_find_next_Click();
    QCOMPARE(find->LastFoundPos, 4);
    // Closing only hides the window. Reopening returns the same object with an empty search box
    // but keeps LastFoundPos.
    find->close();
    QVERIFY(!find->isVisible());
    e.trigger("mnufind");
    QCOMPARE(&e.form.findWindow(), find);
    QVERIFY(find->isVisible());
    QCOMPARE(find->txtfindstr->text(), QString());
    QCOMPARE(find->LastFoundPos, 4);
    find->txtfindstr->setText(QStringLiteral("ab"));
    // Because LastFoundPos is still 4, Find Next continues to the third match: 1-based 7, which is
    // SelStart 6.
    find->cmd_find_next_Click();
    QCOMPARE(e.box().SelStart(), 6);
    QCOMPARE(find->LastFoundPos, 7);
}

// Ctrl+F pressed again must neither create a second Find window nor clear its text. Ctrl+R opens
// the Replace window alongside it.
void TestEdit::findWindowIsOneAndModeless() {
    Editor e(QStringLiteral("text"));
    QVERIFY(QTest::qWaitForWindowExposed(&e.form));
    e.box().setFocus();
    QTest::keyClick(&e.box(), Qt::Key_F, Qt::ControlModifier);
    frm_find& find = e.form.findWindow();
    QVERIFY(find.isVisible());
    find.txtfindstr->setText(QStringLiteral("keep"));
    QTest::keyClick(&e.box(), Qt::Key_F, Qt::ControlModifier);
    QTest::keyClick(&e.box(), Qt::Key_R, Qt::ControlModifier);
    QVERIFY(e.form.replaceWindow().isVisible());
    int finds = 0;
    // Counts top-level widgets by object name to prove that only one Find window exists.
    for (QWidget* top : QApplication::topLevelWidgets())
        finds += top->objectName() == "frm_find" ? 1 : 0;
    QCOMPARE(finds, 1);
    QCOMPARE(find.txtfindstr->text(), QStringLiteral("keep"));
    // The window must be a parentless, modeless tool window with no minimize or maximize buttons,
    // at the fixed size and title checked next.
    QVERIFY(!find.isModal());
    QVERIFY(find.parentWidget() == nullptr);
    QVERIFY(find.windowFlags() & Qt::Tool);
    QVERIFY(!(find.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QCOMPARE(find.size(), QSize(344, 98));
    QCOMPARE(e.form.replaceWindow().size(), QSize(355, 149));
    QCOMPARE(find.windowTitle(), QStringLiteral("Find"));
    QCOMPARE(e.form.replaceWindow().windowTitle(), QStringLiteral("Replace"));
    // The document stays usable beside them.
    e.box().setFocus();
    QTest::keyClicks(&e.box(), "x");
    QCOMPARE(e.box().Text(), QStringLiteral("xtext"));
}

// A window closed after one of its buttons was used opens again with the caret in its search
// box: the first keys typed go there.
void TestEdit::reopenedWindowsTypeIntoSearchBox() {
    // Each case pairs a menu item with its window, a button to press, and the search box that
    // should get the focus after reopening.
    Editor e(QStringLiteral("abc"));
    struct Case {
        const char* item;
        QWidget* window;
        QPushButton* button;
        QLineEdit* searchBox;
    };
    frm_find& find = e.form.findWindow();
    frm_replace& replace = e.form.replaceWindow();
    for (const Case& c :
         {Case{"mnufind", &find, find.cmd_find_next, find.txtfindstr},
          Case{"mnu_replace", &replace, replace.cmd_replace_all, replace.txt_find_str}}) {
        e.trigger(c.item);
        QVERIFY(QTest::qWaitForWindowActive(c.window));
        // Pressing the button with Space moves the focus onto the button, so reopening has to move
        // it back to the search box explicitly.
        c.button->setFocus();
        QTest::keyClick(c.button, Qt::Key_Space);
        c.window->close();
        // The main window is reactivated before reopening, so the window really comes back rather
        // than staying active.
        e.form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&e.form));
        e.trigger(c.item);
        QVERIFY(QTest::qWaitForWindowActive(c.window));
        QCOMPARE(QApplication::focusWidget(), c.searchBox);
        QTest::keyClicks(QApplication::focusWidget(), "ab");
        QCOMPARE(c.searchBox->text(), QStringLiteral("ab"));
        c.window->close();
    }
}

// With a window already open, its accelerator from the document brings it forward with the old
// search text selected in its search box: a new word typed replaces it, and Space does not
// press the button used last.
void TestEdit::findAgainSelectsTheSearchText() {
    // Ctrl+F and Ctrl+R are pressed in the document. The search itself runs through a button
    // pressed with Space.
    Editor e(QStringLiteral("old new"));
    QVERIFY(QTest::qWaitForWindowActive(&e.form));
    struct Case {
        Qt::Key key;
        QWidget* window;
        QPushButton* button;
        QLineEdit* searchBox;
    };
    frm_find& find = e.form.findWindow();
    frm_replace& replace = e.form.replaceWindow();
    for (const Case& c : {Case{Qt::Key_F, &find, find.cmdfind, find.txtfindstr},
                          Case{Qt::Key_R, &replace, replace.cmd_replace, replace.txt_find_str}}) {
        QTest::keyClick(&e.box(), c.key, Qt::ControlModifier);
        QVERIFY(QTest::qWaitForWindowActive(c.window));
        QTest::keyClicks(c.searchBox, "old");
        c.button->setFocus();
        QTest::keyClick(c.button, Qt::Key_Space);
        // The search hands the focus back to the document.
        QVERIFY(QTest::qWaitForWindowActive(&e.form));
        QTRY_COMPARE(QApplication::focusWidget(), &e.box());
        QTest::keyClick(&e.box(), c.key, Qt::ControlModifier);
        QVERIFY(QTest::qWaitForWindowActive(c.window));
        QCOMPARE(QApplication::focusWidget(), c.searchBox);
        // On the second accelerator, the old search text is already selected, so typing "new"
        // replaces it instead of adding to it.
        QCOMPARE(c.searchBox->selectedText(), QStringLiteral("old"));
        QTest::keyClicks(QApplication::focusWidget(), "new");
        QCOMPARE(c.searchBox->text(), QStringLiteral("new"));
        c.window->close();
        e.form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&e.form));
    }
}

// Escape closes either window from any of its controls, as the close box does: the next
// opening starts with an empty search box.
void TestEdit::escapeClosesTheSearchWindows() {
    // Escape is tried on the search boxes, the replacement box and a button, and each must hide
    // its window.
    Editor e(QStringLiteral("abc"));
    frm_find& find = e.form.findWindow();
    frm_replace& replace = e.form.replaceWindow();
    const QList<QPair<const char*, QWidget*>> cases = {{"mnufind", find.txtfindstr},
                                                       {"mnufind", find.cmd_find_next},
                                                       {"mnu_replace", replace.txt_find_str},
                                                       {"mnu_replace", replace.txt_repl_str},
                                                       {"mnu_replace", replace.cmd_replace_all}};
    for (const auto& [item, control] : cases) {
        e.trigger(item);
        QWidget* window = control->window();
        QVERIFY(QTest::qWaitForWindowActive(window));
        // Text is typed into the search box first, so the empty box after reopening proves that
        // Escape cleared it.
        QTest::keyClicks(window == &find ? find.txtfindstr : replace.txt_find_str, "abc");
        control->setFocus();
        QTest::keyClick(control, Qt::Key_Escape);
        QVERIFY2(!window->isVisible(), control->objectName().toLatin1());
        e.trigger(item);
        QCOMPARE((window == &find ? find.txtfindstr : replace.txt_find_str)->text(), QString());
        window->close();
    }
    // The document is unchanged at the end: Escape on the Replace All button did not run Replace
    // All.
    QCOMPARE(e.box().Text(), QStringLiteral("abc"));
}

// The Find window's Replace button copies its search text into the Replace window but keeps that
// window's replacement text and leaves Find open. Replace's Find button copies the text the other
// way.
void TestEdit::windowsOpenEachOther() {
    Editor e(QStringLiteral("abc abc"));
    e.trigger("mnu_replace");
    frm_replace& replace = e.form.replaceWindow();
    replace.txt_repl_str->setText(QStringLiteral("kept"));
    e.trigger("mnufind");
    frm_find& find = e.form.findWindow();
    find.txtfindstr->setText(QStringLiteral("abc"));
    QTest::mouseClick(find.cmd_replace, Qt::LeftButton);
    QCOMPARE(replace.txt_find_str->text(), QStringLiteral("abc"));
    QCOMPARE(replace.txt_repl_str->text(), QStringLiteral("kept"));
    QVERIFY(find.isVisible());
    replace.txt_find_str->setText(QStringLiteral("bc"));
    find.close();
    QTest::mouseClick(replace.cmd_find, Qt::LeftButton);
    QVERIFY(find.isVisible());
    QCOMPARE(find.txtfindstr->text(), QStringLiteral("bc"));
    QCOMPARE(find.txtfindstr->text(), replace.txt_find_str->text());
    // Switching windows only copies text: no search runs, nothing is selected and no box appears.
    QCOMPARE(e.box().Text(), QStringLiteral("abc abc")); // neither searched nor replaced
    QCOMPARE(e.box().SelLength(), 0);
    QVERIFY(e.p.messages->shown.isEmpty());
}

// Each Replace press replaces the next "cat" and leaves the caret just after "dog": 0-based 3,
// then 8, then 16, which is the end of the text.
void TestEdit::replaceButton() {
    Editor e(QStringLiteral("cat, cat and cat"));
    e.trigger("mnu_replace");
    frm_replace& replace = e.form.replaceWindow();
    replace.txt_find_str->setText(QStringLiteral("cat"));
    replace.txt_repl_str->setText(QStringLiteral("dog"));
    const QStringList after = {"dog, cat and cat", "dog, dog and cat", "dog, dog and dog"};
    for (int i = 0; i < 3; ++i) {
        QTest::mouseClick(replace.cmd_replace, Qt::LeftButton);
        QCOMPARE(e.box().Text(), after[i]);
        QCOMPARE(e.box().SelStart(), QList<int>({3, 8, 16})[i]);
        QCOMPARE(e.box().SelLength(), 0);
        QTRY_COMPARE(QApplication::focusWidget(), &e.box());
    }
    QVERIFY(e.p.messages->shown.isEmpty());
    // Once no "cat" is left, a fourth press changes nothing and shows exactly one not-found box.
    QTest::mouseClick(replace.cmd_replace, Qt::LeftButton);
    QCOMPARE(e.box().Text(), after[2]);
    QCOMPARE(e.p.messages->texts(), QStringList{notFound});
    // An empty search text inserts at the start.
    replace.txt_find_str->clear();
    replace.cmd_replace_Click();
    QCOMPARE(e.box().Text(), "dog" + after[2]);
}

// Where something is replaced, the caret ends just after the last replacement. In "x1x2", the
// second x sits at 0-based 1 once the first is gone, so removing it leaves the caret at 1. Without
// a match, the caret stays at 1.
void TestEdit::replaceAllWindow_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("with");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<int>("caret");
    QTest::newRow("0") << "a b"
                       << "x"
                       << "y"
                       << "a b" << QStringList{completed} << 1;
    QTest::newRow("1") << "a x b"
                       << "x"
                       << "yy"
                       << "a yy b" << QStringList{notFound, completed} << 4;
    QTest::newRow("2") << "x-x"
                       << "x"
                       << "yy"
                       << "yy-yy" << QStringList{completed} << 5;
    QTest::newRow("3") << "x-x-x"
                       << "x"
                       << "yy"
                       << "yy-yy-yy" << QStringList{notFound, completed} << 8;
    QTest::newRow("empty replacement") << "x1x2"
                                       << "x"
                                       << ""
                                       << "12" << QStringList{completed} << 1;
    QTest::newRow("contains the search text") << "ab-ab"
                                              << "ab"
                                              << "xaby"
                                              << "xaby-xaby" << QStringList{completed} << 9;
    QTest::newRow("empty search text") << "abc"
                                       << ""
                                       << "z"
                                       << "abc" << QStringList{completed} << 1;
    QTest::newRow("past 32767") << QString(40000, QLatin1Char('-')) + "ab"
                                << "ab"
                                << "c" << QString(40000, QLatin1Char('-')) + "c"
                                << QStringList{notFound, completed} << 40001;
}

// The window is built without Editor and loaded with setText. The caret is put at 1 before Replace
// All so the caret column can show whether it moved.
void TestEdit::replaceAllWindow() {
    QFETCH(QString, text);
    QFETCH(QString, what);
    QFETCH(QString, with);
    QFETCH(QString, expected);
    QFETCH(QStringList, boxes);
    QFETCH(int, caret);
    ScriptedPlatform p;
    Form1 form(*p.platform);
    form.show();
    form.txtscript->setText(text);
    form.txtscript->setSelStart(1);
    TextBox& box = *form.txtscript;
    form.mnu_replace_Click();
    frm_replace& replace = form.replaceWindow();
    replace.txt_find_str->setText(what);
    replace.txt_repl_str->setText(with);
    QSignalSpy changed(&box, &TextBox::changed);
    QTest::mouseClick(replace.cmd_replace_all, Qt::LeftButton);
    QCOMPARE(box.Text(), expected);
    // Every box Replace All shows has style 0 and no title.
    QCOMPARE(p.messages->texts(), boxes);
    for (const auto& shown : p.messages->shown) {
        QCOMPARE(shown.style, 0);
        QCOMPARE(shown.title, QString());
    }
    // The whole Replace All raises at most one change signal, and none when the text stays the
    // same.
    QCOMPARE(changed.count(), expected == text ? 0 : 1);
    QCOMPARE(box.SelStart(), caret);
    QTRY_COMPARE(QApplication::focusWidget(), &box);
}

// 2,000 lines with é and CR LF make a large multibyte text. "tail" is appended as a separate undo
// step before Replace All.
void TestEdit::replaceAllIsOneUndoStep() {
    QString text;
    for (int i = 0; i < 2000; ++i)
        text += QStringLiteral("<b>bold</b> \u00e9\r\n");
    Editor e(text);
    e.box().appendText(QStringLiteral("tail"));
    QVERIFY(e.form.modified() == VbTrue);
    e.trigger("mnu_replace");
    frm_replace& replace = e.form.replaceWindow();
    replace.txt_find_str->setText(QStringLiteral("<b>"));
    replace.txt_repl_str->setText(QStringLiteral("<strong>"));
    replace.cmd_replace_all_Click();
    QString expected = text;
    expected.replace(QStringLiteral("<b>"), QStringLiteral("<strong>"));
    QCOMPARE(e.box().Text(), expected + "tail");
    // LastFoundPos becomes the 1-based start of the last "<strong>": the 0-based lastIndexOf plus
    // one.
    QCOMPARE(replace.LastFoundPos, qint64(expected.lastIndexOf(QStringLiteral("<strong>")) + 1));
    QSignalSpy changed(&e.box(), &TextBox::changed);
    // One undo restores every "<b>" at once with a single change, so Replace All is one undo step.
    // A second undo then removes "tail".
    e.trigger("mnuundo");
    QCOMPARE(e.box().Text(), text + "tail");
    QCOMPARE(changed.count(), 1);
    e.trigger("mnuundo");
    QCOMPARE(e.box().Text(), text);
    // Two redos bring back first "tail" and then the replacements, in that order.
    e.trigger("mnuredo");
    e.trigger("mnuredo");
    QCOMPARE(e.box().Text(), expected + "tail");
}

// Closing the main window must also hide the Find and Replace windows, which have no parent to
// close with it.
void TestEdit::closingTheEditorClosesTheWindows() {
    Editor e;
    e.trigger("mnufind");
    e.trigger("mnu_replace");
    e.form.close();
    QVERIFY(!e.form.isVisible());
    QVERIFY(!e.form.findWindow().isVisible());
    QVERIFY(!e.form.replaceWindow().isVisible());
}

// The loaded text "aaaa\r\nbbbb\r\ncccc" is 16 bytes and the limits are 60 in all and 20 per line.
// Pasting five 12-byte lines adds 60 bytes, giving 76.
void TestEdit::changesPastTheLimitsAreRefused_data() {
    QTest::addColumn<QString>("command"); // "paste", "replace" or "replace all"
    QTest::addColumn<QString>("what");    // the clipboard, or the search text
    QTest::addColumn<QString>("with");
    QTest::addColumn<QString>("message");
    const QString tooLarge = QStringLiteral(
        "The text would grow past 60 bytes, the most the editor holds. Nothing was changed.");
    const QString lineTooLong = QStringLiteral(
        "A line would grow past 20 bytes, the most one line holds. Nothing was changed.");
    QTest::newRow("paste past the size")
        << "paste" << QStringLiteral("xxxxxxxxxx\r\n").repeated(5) << QString() << tooLarge;
    // 17 x's pasted at caret 2 into "aaaa" make a 21-byte line.
    QTest::newRow("paste past a line") << "paste" << QString(17, 'x') << QString() << lineTooLong;
    // One "b" replaced by 20 z's makes "bbbb" a 23-byte line.
    QTest::newRow("replace past a line") << "replace"
                                         << "b" << QString(20, 'z') << lineTooLong;
    // All four "a" become 80 bytes, which passes both limits (92 bytes in all, and an 80-byte
    // line); the size message is the one expected.
    QTest::newRow("replace all past the size") << "replace all"
                                               << "a" << QString(20, 'z') << tooLarge;
    // Each "b" becomes six, so the line grows to 24 bytes while the whole text stays at 36.
    QTest::newRow("replace all past a line") << "replace all"
                                             << "b"
                                             << "bbbbbb" << lineTooLong;
}

// With the limits lowered to bytes, every command that adds text refuses what would pass
// them with one message, and changes nothing.
void TestEdit::changesPastTheLimitsAreRefused() {
    QFETCH(QString, command);
    QFETCH(QString, what);
    QFETCH(QString, with);
    QFETCH(QString, message);
    const QString text = QStringLiteral("aaaa\r\nbbbb\r\ncccc");
    Editor e(text);
    // textOf reaches the model behind the box and lowers its limits so that small inputs can cross
    // them.
    textOf(e.box()).setLimits({60, 20});
    e.box().setSelStart(2);
    QSignalSpy changes(&e.box(), &TextBox::changed);
    if (command == QLatin1String("paste")) {
        e.p.clipboard->content = what;
        e.trigger("mnupaste");
    } else {
        e.trigger("mnu_replace");
        frm_replace& replace = e.form.replaceWindow();
        replace.txt_find_str->setText(what);
        replace.txt_repl_str->setText(with);
        QTest::mouseClick(command == QLatin1String("replace") ? replace.cmd_replace
                                                              : replace.cmd_replace_all,
                          Qt::LeftButton);
    }
    // The text is unchanged, no change signal fires, and exactly one message appears, whose style
    // differs from the 0 used by the search boxes.
    QCOMPARE(e.box().Text(), text);
    QCOMPARE(changes.count(), 0);
    QCOMPARE(e.p.messages->texts(), QStringList{message});
    QCOMPARE(e.p.messages->shown[0].style, 0x10);
}

// Generates main(): it creates the QApplication and runs every private slot of TestEdit, including
// the one defined below this line.
QTEST_MAIN(TestEdit)
// A search text of 40,000 characters pasted into the Replace window is searched for whole: the
// line that shares only its first 32,767 characters is left alone. The Find window's box and
// the replacement box keep such a paste whole too.
void TestEdit::longPastedSearchTextIsKept() {
    // The near line shares exactly the first 32,767 characters of the pasted text and then
    // differs, so a search text cut at that length would match it as well.
    const QString pasted = QString(32767, QLatin1Char('a')) + QString(7233, QLatin1Char('b'));
    const QString near = QString(32767, QLatin1Char('a')) + QStringLiteral("ccc");
    Editor e(pasted + QStringLiteral("\r\n") + near + QStringLiteral("\r\n"));
    // The line edits paste through the application clipboard, not the scripted one that the menu
    // commands use.
    QApplication::clipboard()->setText(pasted);
    e.trigger("mnufind");
    QLineEdit* findBox = e.form.findWindow().txtfindstr;
    findBox->setFocus();
    QTest::keyClick(findBox, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(findBox->text().size(), pasted.size());
    e.trigger("mnu_replace");
    frm_replace& replace = e.form.replaceWindow();
    // The Replace window's search box is cleared first, so the comparison after pasting checks the
    // pasted text alone.
    replace.txt_find_str->clear();
    replace.txt_find_str->setFocus();
    QTest::keyClick(replace.txt_find_str, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(replace.txt_find_str->text(), pasted);
    replace.txt_repl_str->setFocus();
    QTest::keyClick(replace.txt_repl_str, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(replace.txt_repl_str->text().size(), pasted.size());
    // Only the first line equals the whole search text, so Replace All turns it into "<found/>",
    // leaves the near line alone and ends with the completed box.
    replace.txt_repl_str->setText(QStringLiteral("<found/>"));
    QTest::mouseClick(replace.cmd_replace_all, Qt::LeftButton);
    QCOMPARE(e.box().Text(), QStringLiteral("<found/>\r\n") + near + QStringLiteral("\r\n"));
    QCOMPARE(e.p.messages->texts().last(), completed);
}

#include "tst_edit.moc"
