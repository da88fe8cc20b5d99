// When a document's mode changes between UTF-8 and a Windows-1252 page.

#include "document/encoding_rule.h"
#include <QtTest>

using encoding_rule::Encoding;

class TestEncodingRule : public QObject {
    Q_OBJECT
private slots:
    void modeRule_data();
    void modeRule();
};

// Columns: the mode before, whether the document was empty, whether the appended file was UTF-8,
// then the expected mode after that append and the expected mode for typing.
void TestEncodingRule::modeRule_data() {
    QTest::addColumn<Encoding>("current");
    QTest::addColumn<bool>("wasEmpty");
    QTest::addColumn<bool>("appendedUtf8");
    QTest::addColumn<Encoding>("afterAppend");
    QTest::addColumn<Encoding>("forTyping");
    const Encoding u = Encoding::Utf8, w = Encoding::Windows1252;
    QTest::newRow("utf-8 file into new document") << u << true << true << u << u;
    // An empty document takes the page of a 1252 file appended to it, yet typing into an empty
    // document still starts as UTF-8.
    QTest::newRow("1252 file into new document") << u << true << false << w << u;
    QTest::newRow("utf-8 file into emptied page") << w << true << true << u << u;
    // Once the document holds text, neither an append nor typing changes its mode, whatever kind
    // of file comes.
    QTest::newRow("1252 file joins utf-8 text") << u << false << false << u << u;
    QTest::newRow("utf-8 file joins utf-8 text") << u << false << true << u << u;
    QTest::newRow("utf-8 file joins a page") << w << false << true << w << w;
    QTest::newRow("1252 file joins a page") << w << false << false << w << w;
}

void TestEncodingRule::modeRule() {
    QFETCH(Encoding, current);
    QFETCH(bool, wasEmpty);
    QFETCH(bool, appendedUtf8);
    QFETCH(Encoding, afterAppend);
    QFETCH(Encoding, forTyping);
    QCOMPARE(encoding_rule::afterAppend(current, wasEmpty, appendedUtf8), afterAppend);
    QCOMPARE(encoding_rule::forTyping(current, wasEmpty), forTyping);
}

QTEST_APPLESS_MAIN(TestEncodingRule)
#include "tst_encoding_rule.moc"
