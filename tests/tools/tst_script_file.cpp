// Script files read as Windows reads them, and written back in the encoding they came in.

#include "scripthost/script_file.h"
#include <QtTest>

using script_file::Encoding;
// Registers the Encoding enum as a Qt metatype so it can serve as a QTest data column and be read
// back with QFETCH.
Q_DECLARE_METATYPE(Encoding)

class TestScriptFile : public QObject {
    Q_OBJECT
private slots:
    void decodeAndWriteBack_data();
    void decodeAndWriteBack();
    void encodeInWindows1252_data();
    void encodeInWindows1252();
};

// Each row gives a file's bytes, the text and encoding that decode must report, and whether
// encoding that text back in that encoding must give the very same bytes.
void TestScriptFile::decodeAndWriteBack_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Encoding>("encoding");
    QTest::addColumn<bool>("sameBytes"); // encode gives the file's bytes back
    const QString cafe = QStringLiteral("caf\u00e9 \u20ac");
    // Empty input is reported as UTF-8 without the mark, and encoding an empty text that way
    // writes no bytes.
    QTest::newRow("empty") << QByteArray() << QString() << Encoding::Utf8 << true;
    QTest::newRow("ASCII") << QByteArray("MsgBox 1\r\n") << "MsgBox 1\r\n"
                           << Encoding::Utf8 << true;
    QTest::newRow("UTF-8") << QByteArray("caf\xc3\xa9 \xe2\x82\xac") << cafe << Encoding::Utf8
                           << true;
    QTest::newRow("UTF-8, four-byte character")
        << QByteArray("\xf0\x9f\x98\x80") << QStringLiteral("\U0001F600") << Encoding::Utf8 << true;
    QTest::newRow("UTF-8 with its mark") << QByteArray("\xef\xbb\xbf"
                                                       "caf\xc3\xa9 \xe2\x82\xac")
                                         << cafe << Encoding::Utf8Bom << true;
    // With only the mark present the encoding is still remembered, so writing the empty text back
    // restores the three mark bytes.
    QTest::newRow("the mark alone")
        << QByteArray("\xef\xbb\xbf") << QString() << Encoding::Utf8Bom << true;
    QTest::newRow("Windows-1252") << QByteArray("caf\xe9 \x80") << cafe << Encoding::Windows1252
                                  << true;
    // Five of the six bytes decode to the control character of the same value and the last to
    // U+0178, so every byte survives the round trip.
    QTest::newRow("Windows-1252, bytes the code page leaves unassigned")
        << QByteArray("\x81\x8d\x8f\x90\x9d\x9f")
        << QStringLiteral("\u0081\u008d\u008f\u0090\u009d\u0178") << Encoding::Windows1252 << true;
    // One byte that is not UTF-8 makes the whole file Windows-1252, valid UTF-8 before it too.
    QTest::newRow("UTF-8 and one stray byte")
        << QByteArray("\xc3\xa9 \xe9") << QStringLiteral("\u00c3\u00a9 \u00e9")
        << Encoding::Windows1252 << true;
    QTest::newRow("UTF-8 cut inside a character")
        << QByteArray("caf\xc3") << QStringLiteral("caf\u00c3") << Encoding::Windows1252 << true;
    // A surrogate encoded as UTF-8 is refused as UTF-8, so the bytes are read as Windows-1252,
    // where the last byte becomes the euro sign.
    QTest::newRow("surrogate written as UTF-8")
        << QByteArray("\xed\xa0\x80") << QStringLiteral("\u00ed\u00a0\u20ac")
        << Encoding::Windows1252 << true;
    // The mark is not stripped here: its three bytes become three characters of the text.
    QTest::newRow("the UTF-8 mark before bytes that are not UTF-8")
        << QByteArray("\xef\xbb\xbf\xe9") << QStringLiteral("\u00ef\u00bb\u00bf\u00e9")
        << Encoding::Windows1252 << true;
    QTest::newRow("UTF-16 LE") << QByteArray("\xff\xfe"
                                             "c\0a\0f\0\xe9\0 \0\xac\x20",
                                             14)
                               << cafe << Encoding::Utf16LE << true;
    QTest::newRow("UTF-16 BE") << QByteArray("\xfe\xff\0c\0a\0f\0\xe9\0 \x20\xac", 14) << cafe
                               << Encoding::Utf16BE << true;
    QTest::newRow("UTF-16 LE, a pair of surrogates and a line end")
        << QByteArray("\xff\xfe=\xd8\0\xde\r\0\n\0", 10) << QStringLiteral("\U0001F600\r\n")
        << Encoding::Utf16LE << true;
    // The unpaired surrogate is neither replaced nor dropped, which is why the bytes come back
    // unchanged.
    QTest::newRow("UTF-16 LE, a lone surrogate kept as it is")
        << QByteArray("\xff\xfe\x00\xd8x\0", 6) << QString(QChar(0xD800)) + u'x'
        << Encoding::Utf16LE << true;
    QTest::newRow("UTF-16 LE, NUL characters")
        << QByteArray("\xff\xfe\0\0a\0", 6) << QString(QChar(0)) + u'a' << Encoding::Utf16LE
        << true;
    // The trailing odd byte decodes to U+FFFD, so encoding cannot restore the original five bytes
    // and the write-back check is off for this row.
    QTest::newRow("UTF-16 LE, an odd byte at the end")
        << QByteArray("\xff\xfe"
                      "a\0b",
                      5)
        << QStringLiteral("a\uFFFD") << Encoding::Utf16LE << false;
    QTest::newRow("the UTF-16 LE mark alone")
        << QByteArray("\xff\xfe") << QString() << Encoding::Utf16LE << true;
}

// Decoding is checked for every row; the write-back comparison runs only for rows whose sameBytes
// is true.
void TestScriptFile::decodeAndWriteBack() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QFETCH(Encoding, encoding);
    QFETCH(bool, sameBytes);
    const script_file::Decoded decoded = script_file::decode(bytes);
    QCOMPARE(decoded.text, text);
    QCOMPARE(decoded.encoding, encoding);
    if (sameBytes)
        QCOMPARE(script_file::encode(decoded.text, decoded.encoding), bytes);
}

// Windows writes '?' for a character its code page has no byte for.
void TestScriptFile::encodeInWindows1252_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("Latin-1 and the euro sign")
        << QStringLiteral("\u00e9\u00ff\u20ac\u0153") << QByteArray("\xe9\xff\x80\x9c");
    QTest::newRow("an arrow") << QStringLiteral("a\u2192b") << QByteArray("a?b");
    // The two UTF-16 units of one character give a single '?', not one per unit.
    QTest::newRow("a character past U+FFFF is one '?'")
        << QStringLiteral("\U0001F600.") << QByteArray("?.");
}

// Encodes the text straight to Windows-1252, with no decode step before it.
void TestScriptFile::encodeInWindows1252() {
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QCOMPARE(script_file::encode(text, Encoding::Windows1252), bytes);
}

QTEST_GUILESS_MAIN(TestScriptFile)
#include "tst_script_file.moc"
