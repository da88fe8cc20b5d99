/*
 * Builds the rows of a Qt data-driven test of a TextBox's keys and replays one row. Each row pairs
 * a key sequence with the bytes the box must hold afterwards. addColumns() has to run before any
 * addRow(). runRow() loads startText, puts the caret at startCaret, presses the keys and then
 * types "#". The expected bytes are therefore startText with "#" where the caret ends up,
 * replacing any selection the keys made.
 */
#include "key_table.h"

#include <QtTest>

namespace key_table {

namespace {
// The start text with "#" put in at `at`, `removed` bytes after it gone.
QByteArray hashAt(int at, int removed = 0) {
    // This works on a copy, so startText is left alone. With removed 0, replace() only inserts;
    // for example, hashAt(10, 1) swaps the byte at offset 10 for "#" and keeps the length.
    QByteArray text = startText;
    return text.replace(at, removed, "#");
}
} // namespace

void addColumns() {
    // These names must match the QFETCH names in runRow().
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<QByteArray>("bytes");
}

void addRow(const char* name, const QKeySequence& keys, const QByteArray& bytes) {
    QTest::newRow(name) << keys << bytes;
}

void addPlainRows() {
    // The typed character goes in first and the later "#" comes after it, so the expectation
    // inserts at 11 in front of the "#" and leaves "a#".
    addRow("a character", QKeySequence(Qt::Key_A), hashAt(11).insert(11, 'a'));
    addRow("keypad plus types +", QKeySequence(Qt::KeypadModifier | Qt::Key_Plus),
           hashAt(11).insert(11, '+'));
    // Both Enter keys must write the two bytes CR LF, not a lone LF.
    addRow("Enter makes CR LF", QKeySequence(Qt::Key_Return), hashAt(11).insert(11, "\r\n"));
    addRow("keypad Enter", QKeySequence(Qt::Key_Enter), hashAt(11).insert(11, "\r\n"));
    addRow("Backspace", QKeySequence(Qt::Key_Backspace), hashAt(10, 1));
    // The two bytes at 9 and 10 must be gone, with "#" at 9.
    addRow("Ctrl+Backspace by word", QKeySequence(Qt::CTRL | Qt::Key_Backspace), hashAt(9, 2));
    addRow("Ctrl+Del by word", QKeySequence(Qt::CTRL | Qt::Key_Delete), hashAt(11, 4));
    addRow("Left", QKeySequence(Qt::Key_Left), hashAt(10));
    addRow("Right", QKeySequence(Qt::Key_Right), hashAt(12));
    addRow("Up", QKeySequence(Qt::Key_Up), hashAt(2));
    addRow("Down", QKeySequence(Qt::Key_Down), hashAt(23));
    addRow("keypad Down", QKeySequence(Qt::KeypadModifier | Qt::Key_Down), hashAt(23));
    addRow("Home to the line's start", QKeySequence(Qt::Key_Home), hashAt(9));
    addRow("End", QKeySequence(Qt::Key_End), hashAt(19));
    addRow("Ctrl+Home", QKeySequence(Qt::CTRL | Qt::Key_Home), hashAt(0));
    addRow("Ctrl+End", QKeySequence(Qt::CTRL | Qt::Key_End), hashAt(25));
    addRow("Ctrl+Left", QKeySequence(Qt::CTRL | Qt::Key_Left), hashAt(9));
    addRow("Ctrl+Right", QKeySequence(Qt::CTRL | Qt::Key_Right), hashAt(15));
    // A page beyond the text's first or last line goes to its start or end.
    addRow("Page Up", QKeySequence(Qt::Key_PageUp), hashAt(0));
    addRow("Page Down", QKeySequence(Qt::Key_PageDown), hashAt(25));
    // The typed "#" replaces a selection, so a selected byte shows up as one byte removed.
    addRow("Shift+Right", QKeySequence(Qt::SHIFT | Qt::Key_Right), hashAt(11, 1));
    addRow("Shift+Left", QKeySequence(Qt::SHIFT | Qt::Key_Left), hashAt(10, 1));
    addRow("Shift+Up", QKeySequence(Qt::SHIFT | Qt::Key_Up), hashAt(2, 9));
    addRow("Shift+Down", QKeySequence(Qt::SHIFT | Qt::Key_Down), hashAt(11, 12));
    addRow("Shift+Home", QKeySequence(Qt::SHIFT | Qt::Key_Home), hashAt(9, 2));
    addRow("Shift+End", QKeySequence(Qt::SHIFT | Qt::Key_End), hashAt(11, 8));
    addRow("Ctrl+Shift+Home", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Home), hashAt(0, 11));
    addRow("Ctrl+Shift+End", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_End), hashAt(11, 14));
    addRow("Ctrl+Shift+Left", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Left), hashAt(9, 2));
    addRow("Ctrl+Shift+Right", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Right), hashAt(11, 4));
    addRow("Shift+Page Down", QKeySequence(Qt::SHIFT | Qt::Key_PageDown), hashAt(11, 14));
    // A sequence of two combinations: x replaces the selected byte, then "#" follows x.
    addRow("a selection typed over",
           QKeySequence(Qt::SHIFT | Qt::Key_Right, QKeyCombination(Qt::Key_X)),
           hashAt(11, 1).insert(11, 'x'));
}

void addNothingRows() {
    // The bytes when a key changes neither the text nor the caret: only the "#" typed at 11.
    const QByteArray unchanged = hashAt(11);
    addRow("Ctrl+D duplicates no line", QKeySequence(Qt::CTRL | Qt::Key_D), unchanged);
    addRow("Ctrl+L cuts no line", QKeySequence(Qt::CTRL | Qt::Key_L), unchanged);
    addRow("Ctrl+Shift+L deletes no line", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_L),
           unchanged);
    addRow("Ctrl+T swaps no lines", QKeySequence(Qt::CTRL | Qt::Key_T), unchanged);
    // The selection made by Shift+Right must still be there after Ctrl+U, so "#" replaces that
    // byte.
    addRow("Ctrl+U changes no case", QKeySequence(Qt::SHIFT | Qt::Key_Right, Qt::CTRL | Qt::Key_U),
           hashAt(11, 1));
    addRow("Ctrl+Shift+U changes no case",
           QKeySequence(Qt::SHIFT | Qt::Key_Right, Qt::CTRL | Qt::SHIFT | Qt::Key_U),
           hashAt(11, 1));
    addRow("Insert is no overtype", QKeySequence(Qt::Key_Insert), unchanged);
    addRow("Ctrl+keypad plus", QKeySequence(Qt::CTRL | Qt::KeypadModifier | Qt::Key_Plus),
           unchanged);
    addRow("Ctrl+keypad minus", QKeySequence(Qt::CTRL | Qt::KeypadModifier | Qt::Key_Minus),
           unchanged);
    addRow("Ctrl+Up scrolls nothing", QKeySequence(Qt::CTRL | Qt::Key_Up), unchanged);
    addRow("Ctrl+Shift+Backspace", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backspace),
           unchanged);
    addRow("Ctrl+Shift+Del", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Delete), unchanged);
    addRow("Alt+Shift+Down", QKeySequence(Qt::ALT | Qt::SHIFT | Qt::Key_Down), unchanged);
    addRow("Ctrl+digit types nothing", QKeySequence(Qt::CTRL | Qt::Key_1), unchanged);
    addRow("Escape", QKeySequence(Qt::Key_Escape), unchanged);
    addRow("F5", QKeySequence(Qt::Key_F5), unchanged);
}

void runRow(TextBox& box) {
    QFETCH(QKeySequence, keys);
    QFETCH(QByteArray, bytes);
    box.setText(QString::fromUtf8(startText));
    box.setSelStart(startCaret);
    // A QKeySequence holds up to four combinations. Each one is clicked in turn with its own
    // modifiers.
    for (int i = 0; i < keys.count(); ++i)
        QTest::keyClick(&box, keys[i].key(), keys[i].keyboardModifiers());
    // Typing "#" after the keys marks where the caret is and overwrites any selection, so one
    // comparison checks the text, caret and selection together.
    QTest::keyClicks(&box, "#");
    QCOMPARE(box.bytes(), bytes);
}

} // namespace key_table
