// Windows-1252 pages: the byte-to-character table and the UTF-8 check that decides the mode.

#include "document/encoding_rule.h"
#include "platform/codepage.h"
#include <QtTest>

// Qt Test runs each slot whose name ends in _data first to fill a table of named rows, then runs
// the slot of the same name once per row, which fetches the columns by name.
class TestCodepage : public QObject {
    Q_OBJECT
private slots:
    void bytesShowAsWindowsShowsThem_data();
    void bytesShowAsWindowsShowsThem();
    void everyByteComesBack();
    void charactersWithoutAByte_data();
    void charactersWithoutAByte();
    void utf8Check_data();
    void utf8Check();
    void utf8CheckAcrossPieces();
};

void TestCodepage::bytesShowAsWindowsShowsThem_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("shown");
    QTest::newRow("ascii") << QByteArray("<p>Hi</p>") << QStringLiteral("<p>Hi</p>");
    QTest::newRow("accents") << QByteArray("caf\xe9 \xe0 cr\xe8me \xff")
                             << QStringLiteral("café à crème ÿ");
    QTest::newRow("euro and quotes") << QByteArray("\x80 \x93x\x94 a\x96"
                                                   "b \x97 \x85 \x99 \x9f")
                                     << QStringLiteral("€ “x” a–b — … ™ Ÿ");
    // These five byte values have no character in the table, so each comes out as the C1 control
    // with the same number and still maps back to its byte.
    QTest::newRow("unassigned") << QByteArray("\x81\x8d\x8f\x90\x9d")
                                << QStringLiteral("\u0081\u008d\u008f\u0090\u009d");
    // The explicit length of 7 keeps the embedded NUL, which would otherwise end the array. The
    // expected text can come from fromLatin1 because every one of these bytes stands for itself.
    QTest::newRow("nul and line ends")
        << QByteArray("a\0\r\n\rb\n", 7) << QString::fromLatin1("a\0\r\n\rb\n", 7);
}

void TestCodepage::bytesShowAsWindowsShowsThem() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, shown);
    // fromWindows1252 returns UTF-8 bytes, not a QString. The test decodes them to compare, then
    // feeds the same UTF-8 to toWindows1252, so every row checks both directions.
    const QByteArray text = codepage::fromWindows1252(bytes);
    QCOMPARE(QString::fromUtf8(text), shown);
    QCOMPARE(codepage::toWindows1252(text), bytes);
}

void TestCodepage::everyByteComesBack() {
    QByteArray all;
    for (int byte = 0; byte < 256; ++byte)
        all.append(char(byte));
    // Long enough for the word-at-a-time paths, with the bytes at every alignment.
    const QByteArray bytes = all.repeated(3) + "0123456789abcdef" + all;
    const QByteArray text = codepage::fromWindows1252(bytes);
    QVERIFY(codepage::isUtf8(text));
    // Each Windows-1252 byte becomes exactly one character, and all of them fit in one UTF-16
    // unit. So 1040 bytes must decode to 1040 units; a byte dropped or split would change the
    // count.
    QCOMPARE(QString::fromUtf8(text).size(), bytes.size());
    QCOMPARE(codepage::toWindows1252(text), bytes);
}

void TestCodepage::charactersWithoutAByte_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("unfit");
    QTest::addColumn<QString>("named"); // in the message; the character itself when empty
    QTest::newRow("all fit") << QStringLiteral("café € “” Ÿ\r\n\t") << QString() << QString();
    QTest::newRow("latin extended") << QStringLiteral("abcāe") << QStringLiteral("ā") << QString();
    QTest::newRow("greek after euro") << QStringLiteral("€α") << QStringLiteral("α") << QString();
    // The emoji takes two UTF-16 units, yet firstUnfit must return both together as one character.
    QTest::newRow("emoji is one character")
        << QStringLiteral("x😀y") << QStringLiteral("😀") << QString();
    // U+0081 goes back to byte 0x81, as in the unassigned row, so it fits. U+0080 has no byte,
    // because 0x80 already holds the euro sign.
    QTest::newRow("c1 control that has a byte")
        << QStringLiteral("\u0081") << QString() << QString();
    QTest::newRow("c1 control without one")
        << QStringLiteral("\u0080") << QStringLiteral("\u0080") << QStringLiteral("\"U+0080\"");
    QTest::newRow("byte-order mark")
        << QStringLiteral("\ufeff<p>") << QStringLiteral("\ufeff") << QStringLiteral("\"U+FEFF\"");
    // Passed over eight bytes at a time, and not from the word's start.
    QTest::newRow("after runs of ascii")
        << QString(37, u'a') + QStringLiteral("é") + QString(20, u'b') + QStringLiteral("→")
        << QStringLiteral("→") << QString();
}

void TestCodepage::charactersWithoutAByte() {
    QFETCH(QString, text);
    QFETCH(QString, unfit);
    QFETCH(QString, named);
    // The QString and UTF-8 versions must report the same first unfit character, or an empty
    // string when everything fits.
    QCOMPARE(codepage::firstUnfit(text), unfit);
    QCOMPARE(codepage::firstUnfitUtf8(text.toUtf8()), unfit);
    // Text that fits must survive the trip to bytes and back unchanged. Text that does not fit
    // must have a refusal message naming the character, or its quoted code point where the
    // character would not show.
    if (unfit.isEmpty())
        QCOMPARE(
            QString::fromUtf8(codepage::fromWindows1252(codepage::toWindows1252(text.toUtf8()))),
            text);
    else
        QVERIFY(encoding_rule::refusalMessage(unfit).contains(named.isEmpty() ? unfit : named));
}

void TestCodepage::utf8Check_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("utf8");
    QTest::newRow("empty") << QByteArray() << true;
    QTest::newRow("ascii") << QByteArray("plain <b>text</b> of some length") << true;
    QTest::newRow("nul") << QByteArray("a\0b", 3) << true;
    QTest::newRow("two to four bytes")
        << QByteArray("\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80") << true;
    QTest::newRow("latin-1 e acute") << QByteArray("caf\xe9") << false;
    QTest::newRow("windows quotes") << QByteArray("\x93quoted\x94") << false;
    QTest::newRow("lone continuation") << QByteArray("a\x80") << false;
    // Overlong forms, surrogates and code points past U+10FFFF are refused even though their bytes
    // have the shape of a valid sequence.
    QTest::newRow("overlong") << QByteArray("\xc0\xaf") << false;
    QTest::newRow("overlong three") << QByteArray("\xe0\x80\xaf") << false;
    QTest::newRow("surrogate") << QByteArray("\xed\xa0\x80") << false;
    QTest::newRow("beyond U+10FFFF") << QByteArray("\xf4\x90\x80\x80") << false;
    QTest::newRow("cut at the end") << QByteArray("abc\xe2\x82") << false;
    QTest::newRow("utf-8 then latin-1") << QByteArray("\xc3\xa9 and \xe9") << false;
    QTest::newRow("invalid after a long ascii run")
        << QByteArray(1000, 'a') + QByteArray("\xff") << false;
}

void TestCodepage::utf8Check() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, utf8);
    QCOMPARE(codepage::isUtf8(bytes), utf8);
    // Cross-checks against Qt's decoder. Invalid bytes decode to replacement characters, so
    // re-encoding gives the input back only when it was valid UTF-8.
    QCOMPARE(QString::fromUtf8(bytes).toUtf8() == bytes, utf8);
}

// A file is checked in the blocks it is read in; a character may lie across two of them.
void TestCodepage::utf8CheckAcrossPieces() {
    const QByteArray good("ab\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80z");
    // The same as good but without the last byte of the three-byte euro sequence, so an unfinished
    // character is followed by a new lead byte.
    const QByteArray bad("ab\xc3\xa9\xe2\x82\xf0\x9f\x98\x80z");
    // Every cut from 0 to the full size is tried, including an empty first or second piece.
    // Utf8Check must carry an unfinished character from one feed into the next.
    for (qsizetype cut = 0; cut <= good.size(); ++cut) {
        codepage::Utf8Check check;
        check.feed(QByteArrayView(good).first(cut));
        check.feed(QByteArrayView(good).sliced(cut));
        QVERIFY2(check.valid(), qPrintable(QString::number(cut)));
    }
    for (qsizetype cut = 0; cut <= bad.size(); ++cut) {
        codepage::Utf8Check check;
        check.feed(QByteArrayView(bad).first(cut));
        check.feed(QByteArrayView(bad).sliced(cut));
        QVERIFY2(!check.valid(), qPrintable(QString::number(cut)));
    }
}

// The appless variant creates no application object, since nothing here needs an event loop.
QTEST_APPLESS_MAIN(TestCodepage)
#include "tst_codepage.moc"
