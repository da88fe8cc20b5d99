// The style runs that cut very long lines for the text box's layout.
#include "document/measure_runs.h"
#include <QRandomGenerator>
#include <QtTest>

namespace {

// Builds markup of exactly `size` bytes from a fixed seed, so each row is repeatable; some words
// are two-byte UTF-8 letters, so the final truncate may cut a character and leave the line invalid
// UTF-8.
QByteArray markupLine(int size, quint32 seed) {
    static const char* const words[] = {"div",  "span",         "class", "caf\xc3\xa9", "item",
                                        "href", "na\xc3\xafve", "value", "title",       "row"};
    QRandomGenerator random(seed);
    QByteArray out;
    while (out.size() < size) {
        out += "<div class=\"";
        out += words[random.bounded(10)];
        // A random number in each class name keeps the markup from repeating.
        out += QByteArray::number(random.bounded(100000));
        out += "\">";
        // Counts n from its value down to 0, so each div holds one to five words.
        for (int n = random.bounded(5); n >= 0; --n) {
            out += words[random.bounded(10)];
            out += ' ';
        }
        out += "</div>";
    }
    out.truncate(size);
    return out;
}

// Arbitrary bytes from a fixed seed; they are almost surely not valid UTF-8, so the
// character-boundary check is skipped for them.
QByteArray randomBytes(int size, quint32 seed) {
    QRandomGenerator random(seed);
    QByteArray out(size, '\0');
    for (char& byte : out)
        byte = char(random.bounded(256));
    return out;
}

// Mixes two-, three- and four-byte UTF-8 characters with ASCII letters and spaces.
QByteArray wideCharacters(int size, quint32 seed) {
    static const char* const pieces[] = {"\xc3\xa9", "\xe4\xb8\xad", "\xf0\x9f\x98\x80", "a", " "};
    QRandomGenerator random(seed);
    QByteArray out;
    while (out.size() < size)
        out += pieces[random.bounded(5)];
    // Cuts before the last space at or before index size-1, so the result is shorter than `size`
    // and ends on a piece boundary.
    return out.left(out.lastIndexOf(' ', size - 1)); // whole characters only
}

// Holds one style byte for each byte from `from` to the line's end, filled by
// measure_runs::styles.
QByteArray stylesOf(const QByteArray& line, qsizetype from = 0) {
    QByteArray out(line.size() - from, '\0');
    measure_runs::styles(line, from, out.data());
    return out;
}

// The longest line, counted byte by byte, the first one `head` bytes longer.
qsizetype longestLine(const QByteArray& text, qsizetype head) {
    // `run` starts at `head`, so bytes before `text` count toward its first line.
    qsizetype longest = 0, run = head;
    for (char byte : text) {
        // CR and LF each end a run, so CR LF gives an empty line between them, which never raises
        // the maximum.
        if (byte == '\n' || byte == '\r') {
            longest = std::max(longest, run);
            run = 0;
        } else {
            ++run;
        }
    }
    // The last line counts even when no line end follows it.
    return std::max(longest, run);
}

// Invalid sequences are replaced during decoding, so the round trip only gives back the same bytes
// for valid UTF-8.
bool validUtf8(const QByteArray& bytes) {
    return QString::fromUtf8(bytes).toUtf8() == bytes;
}

} // namespace

class TestMeasureRuns : public QObject {
    Q_OBJECT
private slots:
    void runsAreShortAndWhole_data();
    void runsAreShortAndWhole();
    // Reuses the same lines, with their `repeats` flag.
    void resyncPointGivesTheSameRuns_data() { runsAreShortAndWhole_data(); }
    void resyncPointGivesTheSameRuns();
    void longLinesAreFound_data();
    void longLinesAreFound();
    void longLinesAmongRandomLines();
    void anEditChangesOnlyRunsNearIt_data();
    void anEditChangesOnlyRunsNearIt();
};

void TestMeasureRuns::runsAreShortAndWhole_data() {
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<bool>("repeats"); // no anchors to be expected
    QTest::newRow("markup") << markupLine(200000, 1) << false;
    QTest::newRow("random bytes") << randomBytes(200000, 2) << false;
    QTest::newRow("wide characters") << wideCharacters(200000, 3) << false;
    // Lines built from one short repeated piece, for which the resync distance is not checked.
    QTest::newRow("one letter") << QByteArray(100000, 'w') << true;
    QTest::newRow("two letters") << QByteArray("ab").repeated(50000) << true;
    QTest::newRow("one markup piece")
        << QByteArray("<p class=\"c\">text</p>").repeated(5000) << true;
    QTest::newRow("a few bytes") << QByteArray("<p>") << true;
    QTest::newRow("digits") << QByteArray::number(Q_UINT64_C(31415926535897932)).repeated(12000)
                            << true;
}

// Every run stays under the 30 bytes Scintilla remembers, runs are not crumbs, and a cut
// never falls inside a character.
void TestMeasureRuns::runsAreShortAndWhole() {
    QFETCH(QByteArray, line);
    const QByteArray styles = stylesOf(line);
    const bool wholeCharacters = validUtf8(line);
    // The first run exists from byte 0; the loop goes to line.size() so that the end closes the
    // last run.
    qsizetype runs = 1;
    qsizetype runStart = 0;
    for (qsizetype pos = 1; pos <= line.size(); ++pos) {
        // Equal neighbouring styles extend a run; a change of style or the line's end closes it.
        if (pos < line.size() && styles[pos] == styles[pos - 1])
            continue;
        QVERIFY2(
            pos - runStart <= measure_runs::maxRun,
            qPrintable(QStringLiteral("run of %1 bytes at %2").arg(pos - runStart).arg(runStart)));
        if (pos < line.size()) {
            ++runs;
            // A byte of the form 10xxxxxx continues a character, so no run may start on one.
            if (wholeCharacters)
                QVERIFY2((uchar(line[pos]) & 0xC0) != 0x80, qPrintable(QString::number(pos)));
        }
        runStart = pos;
    }
    // styles also returns how many runs it made, which must match the count above.
    QCOMPARE(runs, measure_runs::styles(line, 0, QByteArray(line.size(), '\0').data()));
    // Lines over 1000 bytes must average at least 10 bytes a run: 200000 bytes allow at most 20000
    // runs.
    if (line.size() > 1000)
        QVERIFY2(line.size() / runs >= 10, qPrintable(QString::number(line.size() / double(runs))));
    // Each style value lies between 0 and anchorStyle.
    for (char style : styles)
        QVERIFY(style >= 0 && style <= measure_runs::anchorStyle);
}

// Computing from the point resyncPoint gives yields exactly the runs a computation from the
// line's start makes; in text that does not repeat, that point is close.
void TestMeasureRuns::resyncPointGivesTheSameRuns() {
    QFETCH(QByteArray, line);
    QFETCH(bool, repeats);
    const QByteArray whole = stylesOf(line);
    QRandomGenerator random(7);
    constexpr int rounds = 50;
    qsizetype back = 0;
    for (int round = 0; round < rounds; ++round) {
        // Picks positions from 20000 bytes in up to the line's end.
        const qsizetype pos = 20000 + random.bounded(line.size() - 20000);
        const qsizetype from = measure_runs::resyncPoint(line, pos);
        QVERIFY(from >= 0 && from <= pos);
        // Styles computed from `from` must equal the tail of the whole line's styles.
        QCOMPARE(stylesOf(line, from), whole.mid(from));
        // Sums how far back resyncPoint went, for the average below.
        back += pos - from;
    }
    // In text that does not repeat, resyncPoint lies on average fewer than 2048 bytes back.
    if (!repeats)
        QVERIFY2(back / rounds < 2048, qPrintable(QStringLiteral("%1 back").arg(back / rounds)));
}

void TestMeasureRuns::anEditChangesOnlyRunsNearIt_data() {
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QByteArray>("inserted");
    QTest::newRow("markup, a letter") << markupLine(100000, 4) << QByteArray("x");
    QTest::newRow("markup, a tag") << markupLine(100000, 5) << QByteArray("<br>");
    QTest::newRow("random bytes, a byte") << randomBytes(100000, 6) << QByteArray("\xff");
    QTest::newRow("wide characters, one more")
        << wideCharacters(100000, 7) << QByteArray("\xe4\xb8\xad");
}

// Before the edit nothing changes; some way after it the runs are the old ones again, so
// Scintilla finds their widths in its cache.
void TestMeasureRuns::anEditChangesOnlyRunsNearIt() {
    QFETCH(QByteArray, line);
    QFETCH(QByteArray, inserted);
    const QByteArray before = stylesOf(line);
    for (qsizetype at : {qsizetype(40000), qsizetype(61111), qsizetype(99000)}) {
        // Moves forward past continuation bytes so the insertion falls at the start of a
        // character.
        while ((uchar(line[at]) & 0xC0) == 0x80)
            ++at;
        QByteArray edited = line;
        edited.insert(at, inserted);
        const QByteArray after = stylesOf(edited);
        // Styles before the edit point are unchanged.
        QCOMPARE(after.left(at), before.left(at));
        // From 4096 bytes past the edit, styles shifted by the inserted size must equal the old
        // ones; at 99000 this point is past the 100000-byte line, so only the prefix is checked.
        const qsizetype settled = at + 4096;
        if (settled < line.size())
            QCOMPARE(after.mid(settled + inserted.size()), before.mid(settled));
    }
}

void TestMeasureRuns::longLinesAreFound_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("head");
    QTest::addColumn<bool>("expected");
    // The long-line bound in bytes; `just` reaches it, `below` falls one byte short.
    const int n = int(measure_runs::longLine);
    const QByteArray just(n, 'x'), below(n - 1, 'x');
    QTest::newRow("empty") << QByteArray() << 0 << false;
    // With no text, the head alone decides whether the line is long.
    QTest::newRow("nothing after a long head") << QByteArray() << n + 1153 << true;
    QTest::newRow("nothing after a short head") << QByteArray() << n - 1 << false;
    QTest::newRow("one line just long") << just << 0 << true;
    QTest::newRow("one line one byte short") << below << 0 << false;
    QTest::newRow("short, then long after LF") << "ab\n" + just << 0 << true;
    QTest::newRow("long between CR LF") << "ab\r\n" + just + "\r\ncd" << 0 << true;
    QTest::newRow("short lines ending in CR LF") << (below + "\r\n").repeated(5) << 0 << false;
    QTest::newRow("short lines ending in lone CR") << (below + "\r").repeated(5) << 0 << false;
    QTest::newRow("lone CR before a long line") << "a\r" + just << 0 << true;
    // Two lines of n-1 bytes stay short because the CR LF between them is not counted.
    QTest::newRow("line ends are not counted") << below + "\r\n\r\n" + below << 0 << false;
    // A head of n-2 plus "ab" makes n bytes, long; n-3 plus "ab" makes n-1, short.
    QTest::newRow("head makes the first line long") << QByteArray("ab\ncd") << n - 2 << true;
    QTest::newRow("head one short") << QByteArray("ab\ncd") << n - 3 << false;
    // The head of n bytes is a whole long line once the LF ends it.
    QTest::newRow("head with the rest of a long line") << QByteArray("\nab") << n << true;
    // n-1 bytes plus "x" make a last line of exactly n bytes with no line end.
    QTest::newRow("long last line without end") << "ab\n" + below + "x" << 0 << true;
}

void TestMeasureRuns::longLinesAreFound() {
    QFETCH(QByteArray, text);
    QFETCH(int, head);
    QFETCH(bool, expected);
    QCOMPARE(measure_runs::hasLongLine(text, head), expected);
}

// Lines of every length around the bound, with every kind of line end, against a count.
void TestMeasureRuns::longLinesAmongRandomLines() {
    // Line ends include doubled ones, which leave empty lines between.
    static const char* const ends[] = {"\n", "\r", "\r\n", "\n\n", "\r\r\n"};
    QRandomGenerator random(7);
    for (int sample = 0; sample < 400; ++sample) {
        QByteArray text;
        const int lines = random.bounded(1, 40);
        for (int line = 0; line < lines; ++line) {
            const int kind = random.bounded(10);
            // One line in ten falls within 3 bytes of the bound, one in ten is empty, the rest are
            // 1 to 299 bytes.
            const qsizetype length = kind == 0   ? measure_runs::longLine + random.bounded(-3, 4)
                                     : kind == 1 ? 0
                                                 : random.bounded(1, 300);
            // The max with 0 keeps a length near the bound from going negative.
            text += QByteArray(std::max<qsizetype>(0, length), 'a' + line % 26);
            text += ends[random.bounded(5)];
        }
        // Half the samples lose up to three trailing bytes, never more than the text holds, so the
        // last line may lack its end or part of it.
        if (random.bounded(2))
            text.chop(random.bounded(std::min<qsizetype>(4, text.size() + 1)));
        // One sample in three gets a head of up to 2099 bytes.
        const int head = random.bounded(3) == 0 ? random.bounded(2100) : 0;
        // The result must agree with counting the longest line byte by byte.
        QCOMPARE(measure_runs::hasLongLine(text, head),
                 longestLine(text, head) >= measure_runs::longLine);
    }
}

QTEST_MAIN(TestMeasureRuns)
#include "tst_measure_runs.moc"
