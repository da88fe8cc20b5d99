// The text model alone, with no text box: its limits, its mode, the undo history across the
// move to a styled document, the one change a Replace All makes, and appends taken back.

#include "document/text_model.h"
#include <QSignalSpy>
#include <QtTest>

using encoding_rule::Encoding;

class TestTextModel : public QObject {
    Q_OBJECT
private slots:
    void changesPastTheLimitsAreRefused_data();
    void changesPastTheLimitsAreRefused();
    void modeFollowsWhatComes_data();
    void modeFollowsWhatComes();
    void historyGoesOnAcrossTheMoveToStyles_data();
    void historyGoesOnAcrossTheMoveToStyles();
    void changeToIsOneChangeAndOneUndoStep_data();
    void changeToIsOneChangeAndOneUndoStep();
    void cancelledAppendLeavesNoTrace_data();
    void cancelledAppendLeavesNoTrace();
};

namespace {
bool hasStyleBuffer(TextModel& text) {
    return text.host().styled();
}

// Lines enough that an append of them goes in without undo history, into a document
// without styles.
QByteArray largeText() {
    QByteArray lines;
    while (lines.size() < (17 << 20))
        lines += "<p>text of a page</p>\r\n";
    return lines;
}
} // namespace

// Limits of 60 bytes of text and 20 of a line. Each change that would pass one changes nothing
// and says why; one that fits goes in.
void TestTextModel::changesPastTheLimitsAreRefused_data() {
    QTest::addColumn<QByteArray>("change");
    QTest::addColumn<QString>("reason");
    const QString text = QStringLiteral("The text would grow past 60 bytes");
    const QString line = QStringLiteral("A line would grow past 20 bytes");
    QTest::newRow("append fits") << QByteArray("append:abc") << QString();
    QTest::newRow("append past the text") << QByteArray("append:") + QByteArray(50, 'a') << text;
    QTest::newRow("append past a line") << QByteArray("append:0123456789abcde") << line;
    QTest::newRow("replace past a line") << QByteArray("replace:0123456789abcde") << line;
    QTest::newRow("replace with a line end fits")
        << QByteArray("replace:0123456789\r\nabcdefghij") << QString();
    QTest::newRow("set text past the text") << QByteArray("set:") + QByteArray(61, 'a') << text;
    QTest::newRow("set text fits") << QByteArray("set:") + QByteArray(20, 'a') << QString();
}

void TestTextModel::changesPastTheLimitsAreRefused() {
    QFETCH(QByteArray, change);
    QFETCH(QString, reason);
    TextModel text;
    text.setLimits({60, 20});
    const QByteArray before = "first line\r\nsecond";
    QVERIFY(text.appendBytes(before));
    QSignalSpy changes(&text, &TextStore::changed);
    QSignalSpy refused(&text, &TextStore::refused);
    const qsizetype colon = change.indexOf(':');
    const QByteArray kind = change.first(colon);
    const QByteArray data = change.sliced(colon + 1);
    bool done = false;
    if (kind == "append")
        done = text.appendBytes(data);
    else if (kind == "replace")
        done = text.replaceBytes(12, 12, data); // at the start of "second"
    else
        done = text.setText(QString::fromUtf8(data));
    QCOMPARE(done, reason.isEmpty());
    if (reason.isEmpty()) {
        QCOMPARE(changes.count(), 1);
        QVERIFY(refused.isEmpty());
        QVERIFY(text.bytes() != before);
        return;
    }
    QVERIFY2(refused.count() == 1 && refused[0][0].toString().startsWith(reason),
             qPrintable(refused.isEmpty() ? QString() : refused[0][0].toString()));
    QCOMPARE(changes.count(), 0);
    QCOMPARE(text.bytes(), before);
}

// Steps: "u" UTF-8 bytes appended, "w" Windows-1252 bytes appended, "€" the euro typed as
// characters, "ā" a character Windows-1252 has none for, "0" the text emptied, "z" undo.
void TestTextModel::modeFollowsWhatComes_data() {
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("mode");
    const int utf8 = int(Encoding::Utf8), page = int(Encoding::Windows1252);
    QTest::newRow("empty takes UTF-8") << "u" << QByteArray("caf\xc3\xa9") << utf8;
    QTest::newRow("empty takes a page") << "w" << QByteArray("caf\xe9") << page;
    QTest::newRow("UTF-8 bytes join a page as its bytes")
        << "wu" << QByteArray("caf\xe9") + "caf\xe9" << page;
    QTest::newRow("page bytes join UTF-8 as characters")
        << "uw" << QByteArray("caf\xc3\xa9") + "caf\xc3\xa9" << utf8;
    QTest::newRow("a character the page has a byte for")
        << "w€" << QByteArray("caf\xe9\x80") << page;
    QTest::newRow("a character the page has none for is refused")
        << "wā" << QByteArray("caf\xe9") << page;
    QTest::newRow("an emptied page starts over as UTF-8")
        << "w0ā" << QByteArray("\xc4\x81") << utf8;
    QTest::newRow("undo brings the page back") << "w0āzz" << QByteArray("caf\xe9") << page;
}

void TestTextModel::modeFollowsWhatComes() {
    QFETCH(QString, steps);
    QFETCH(QByteArray, bytes);
    QFETCH(int, mode);
    TextModel text;
    for (const QChar step : steps) {
        if (step == u'u')
            text.appendBytes("caf\xc3\xa9");
        else if (step == u'w')
            text.appendBytes("caf\xe9");
        else if (step == u'0')
            text.replaceBytes(0, text.byteLength(), {});
        else if (step == u'z')
            text.undo();
        else if (text.admits(step))
            text.replaceBytes(text.byteLength(), text.byteLength(), QString(step).toUtf8());
    }
    QCOMPARE(text.bytes(), bytes);
    QCOMPARE(int(text.encoding()), mode);
}

// A long line added to a large text that came without styles moves the text into a styled
// document; Undo and Redo still walk the whole history, through both documents. Steps: "u"
// undo, "r" redo, "A"/"B" that letter added at the end, "L" a long line put in as a paste
// is, "a" a long line added at the end as a tool's text is. Each step is
// checked against the text, and what Undo and Redo offer, that the same steps give in a
// single document.
void TestTextModel::historyGoesOnAcrossTheMoveToStyles_data() {
    QTest::addColumn<QByteArray>("steps");
    QTest::addColumn<bool>("styledAtEnd");
    QTest::newRow("undo through, redo back") << QByteArray("ALBuuurrr") << true;
    QTest::newRow("a change in the old document ends redo") << QByteArray("ALuuB") << false;
    QTest::newRow("redo never brings back what the paste replaced")
        << QByteArray("ABuLuurr") << true;
    QTest::newRow("two moves") << QByteArray("ALuuBLAuuurrr") << true;
    QTest::newRow("a long line added at the end") << QByteArray("AauurrB") << true;
}

void TestTextModel::historyGoesOnAcrossTheMoveToStyles() {
    QFETCH(QByteArray, steps);
    QFETCH(bool, styledAtEnd);
    const QByteArray lines = largeText();
    const QByteArray longLine = QByteArray("<b>x</b>").repeated(400);
    TextModel text;
    QVERIFY(text.appendBytes(lines));
    QVERIFY(!hasStyleBuffer(text));
    QVERIFY(!text.canUndo());
    QSignalSpy leaving(&text, &TextStore::documentAboutToChange);
    QSignalSpy entered(&text, &TextStore::documentChanged);

    QList<QByteArray> states{lines};
    qsizetype at = 0;
    for (qsizetype i = 0; i < steps.size(); ++i) {
        const char step = steps[i];
        const QByteArray where = steps.first(i + 1);
        const qint64 end = text.byteLength();
        if (step == 'u') {
            QVERIFY2(text.canUndo(), where);
            text.undo();
            --at;
        } else if (step == 'r') {
            QVERIFY2(text.canRedo(), where);
            text.redo();
            ++at;
        } else {
            const QByteArray added = step == 'L' || step == 'a' ? longLine : QByteArray(1, step);
            if (step == 'a')
                text.appendText(QString::fromLatin1(added));
            else
                text.replaceBytes(end, end, added);
            states.resize(at + 1);
            states.append(states[at] + added);
            ++at;
        }
        QVERIFY2(text.bytes() == states[at], where);
        QVERIFY2(text.canUndo() == (at > 0), where);
        QVERIFY2(text.canRedo() == (at + 1 < states.size()), where);
        // A view is told before and after each move.
        QVERIFY2(leaving.count() == entered.count(), where);
    }
    QCOMPARE(hasStyleBuffer(text), styledAtEnd);
    QCOMPARE(leaving.isEmpty(), !steps.contains('L') && !steps.contains('a'));
}

// What Replace All leaves: the text becomes another in one change and one undo step, and
// Undo and Redo go between the two whole texts.
void TestTextModel::changeToIsOneChangeAndOneUndoStep_data() {
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");
    QTest::newRow("a span in the middle")
        << QByteArray("<p>one</p>\r\n<p>two</p>\r\n<p>three</p>")
        << QByteArray("<p>one</p>\r\n<div>two</div>\r\n<p>three</p>");
    QTest::newRow("most of the text") << QByteArray("aaaa") << QByteArray("bbbbbb");
    QTest::newRow("everything removed") << QByteArray("aaaa") << QByteArray();
    QTest::newRow("a repeated run") << QByteArray("abababab") << QByteArray("ababab");
    QTest::newRow("nothing differs") << QByteArray("same") << QByteArray("same");
}

void TestTextModel::changeToIsOneChangeAndOneUndoStep() {
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    TextModel text;
    QVERIFY(text.appendBytes(before));
    const bool history = text.canUndo();
    QSignalSpy changes(&text, &TextStore::changed);
    QVERIFY(text.changeTo(after));
    QCOMPARE(text.bytes(), after);
    QCOMPARE(changes.count(), before == after ? 0 : 1);
    if (before == after)
        return;
    text.undo();
    QCOMPARE(text.bytes(), before);
    QCOMPARE(text.canUndo(), history);
    text.redo();
    QCOMPARE(text.bytes(), after);
}

// An append taken back (its file failed to read) leaves the text, its mode and its history
// as they were, and reports no change: small appends that gather their bytes, and large ones
// that went in as they came.
void TestTextModel::cancelledAppendLeavesNoTrace_data() {
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("added");
    QTest::newRow("small into UTF-8") << QByteArray("caf\xc3\xa9") << QByteArray("more");
    QTest::newRow("small into a page") << QByteArray("caf\xe9") << QByteArray("more \xe9");
    QTest::newRow("small into nothing") << QByteArray() << QByteArray("caf\xe9");
    QTest::newRow("large into UTF-8") << QByteArray("caf\xc3\xa9") << largeText();
    QTest::newRow("large into a page") << QByteArray("caf\xe9") << largeText() + "\xe9";
    QTest::newRow("large into nothing") << QByteArray() << largeText();
}

void TestTextModel::cancelledAppendLeavesNoTrace() {
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, added);
    TextModel text;
    text.appendBytes(before);
    text.appendText(QStringLiteral("!"));
    const QByteArray expected = text.bytes();
    const Encoding mode = text.encoding();
    QSignalSpy changes(&text, &TextStore::changed);
    {
        TextModel::Append append(text, added.size());
        for (qsizetype at = 0; at < added.size(); at += 1 << 20)
            QVERIFY(append.add(added.sliced(at, std::min<qsizetype>(1 << 20, added.size() - at)))
                        .isEmpty());
        append.cancel();
    }
    QCOMPARE(text.bytes(), expected);
    QCOMPARE(text.encoding(), mode);
    QCOMPARE(changes.count(), 0);
    text.undo();
    QCOMPARE(text.bytes(), before);
}

QTEST_MAIN(TestTextModel)
#include "tst_text_model.moc"
