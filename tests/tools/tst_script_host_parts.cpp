// The script host's plain parts: the message protocol between the editor and its engine
// process, what the engine process is given, and the regular expression give-up check.

#include "scripthost/engine/regexp_check.h"
#include "scripthost/engine_process.h"
#include "scripthost/protocol.h"
#include <QtTest>
#include <csignal>

using namespace scripthost;
using protocol::Kind;
using protocol::Message;

// Test slots for the protocol's round trip and its refusals, the frame reader, text clipping, the
// engine's environment, the wording of how a process ended and the regular expression give-up
// check.
class TestScriptHostParts : public QObject {
    Q_OBJECT
private slots:
    void messagesRoundTrip_data();
    void messagesRoundTrip();
    void invalidPayloads_data();
    void invalidPayloads();
    void framesSplitAnywhere();
    void frameLengthsChecked();
    void longTextsClipped();
    void engineEnvironment();
    void endsInWords();
    void regExpGiveUps_data();
    void regExpGiveUps();
};

namespace {
// protocol::encode puts a four-byte length before the payload; dropping those bytes leaves what
// protocol::decode takes.
QByteArray payloadOf(const Message& m) {
    return protocol::encode(m).mid(4);
}
} // namespace

void TestScriptHostParts::messagesRoundTrip_data() {
    QTest::addColumn<int>("which");
    // One row per case of the switch in messagesRoundTrip, numbered 0 to 9; a new case needs this
    // bound raised.
    for (int i = 0; i < 10; ++i)
        QTest::newRow(qPrintable(QString::number(i))) << i;
}

// Every kind comes back as it was sent, "" and a cancelled InputBox kept apart.
void TestScriptHostParts::messagesRoundTrip() {
    QFETCH(int, which);
    Message m;
    switch (which) {
    case 0:
        m.kind = Kind::Run;
        m.language = protocol::Language::JScript;
        m.allowUI = true;
        // The code mixes two-, three- and four-byte UTF-8 characters with a CRLF line end, so the
        // text field's encoding is exercised.
        m.code = QStringLiteral("alert('é\u4e2d\U0001F600');\r\n");
        break;
    case 1:
        m.kind = Kind::Input;
        // An empty answer is set explicitly, unlike case 2, where input is left without a value.
        m.input = QString();
        break;
    case 2:
        m.kind = Kind::Input; // cancelled
        break;
    case 3:
        m.kind = Kind::MsgBox;
        m.style = 0x1024;
        m.prompt = QStringLiteral("<b>plain</b>\r\nline");
        m.title = QStringLiteral("T");
        break;
    case 4:
        m.kind = Kind::InputBox;
        m.prompt = QStringLiteral("p");
        m.defaultText = QStringLiteral("d");
        break;
    case 5:
        m.kind = Kind::Done;
        m.error.Number = -2146828279;
        m.error.Line = 3;
        m.error.Column = 7;
        m.error.ExecutedLine = 2;
        m.error.ExecutedColumn = 1;
        m.error.Text = QStringLiteral("Division by zero");
        m.error.Source = QStringLiteral("Microsoft VBScript runtime error");
        break;
    case 6:
        m.kind = Kind::Answer;
        m.button = 7;
        break;
    case 7:
        m.kind = Kind::Teardown;
        m.allowUI = true;
        break;
    case 8:
        m.kind = Kind::Where;
        break;
    case 9:
        m.kind = Kind::Position;
        m.error.Line = 12;
        m.error.Column = 5;
        m.error.Unit = 3;
        break;
    }
    // decode yields either a Message or a QString giving the reason it refused the payload; a
    // refusal fails the row with that reason.
    const auto decoded = protocol::decode(payloadOf(m));
    if (const auto* why = std::get_if<QString>(&decoded))
        QFAIL(qPrintable(*why));
    const Message& back = std::get<Message>(decoded);
    // Every field is compared whatever kind the case sets, so fields left at their defaults must
    // also survive the round trip.
    QCOMPARE(int(back.kind), int(m.kind));
    QCOMPARE(int(back.language), int(m.language));
    QCOMPARE(back.allowUI, m.allowUI);
    QCOMPARE(back.code, m.code);
    QCOMPARE(back.button, m.button);
    // Comparing has_value and then the value with "-" as fallback keeps an empty answer and a
    // missing one from looking alike.
    QCOMPARE(back.input.has_value(), m.input.has_value());
    QCOMPARE(back.input.value_or(QStringLiteral("-")), m.input.value_or(QStringLiteral("-")));
    QCOMPARE(back.style, m.style);
    QCOMPARE(back.prompt, m.prompt);
    QCOMPARE(back.title, m.title);
    QCOMPARE(back.defaultText, m.defaultText);
    QCOMPARE(back.error.Number, m.error.Number);
    QCOMPARE(back.error.Line, m.error.Line);
    QCOMPARE(back.error.Column, m.error.Column);
    QCOMPARE(back.error.Unit, m.error.Unit);
    QCOMPARE(back.error.ExecutedLine, m.error.ExecutedLine);
    QCOMPARE(back.error.ExecutedColumn, m.error.ExecutedColumn);
    QCOMPARE(back.error.Text, m.error.Text);
    QCOMPARE(back.error.Source, m.error.Source);
}

void TestScriptHostParts::invalidPayloads_data() {
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<QString>("why");
    Message box;
    box.kind = Kind::MsgBox;
    box.prompt = QStringLiteral("hello");
    const QByteArray good = payloadOf(box);
    QTest::newRow("empty") << QByteArray() << "an empty message";
    // The single byte 0x63 is the kind, 99 in decimal, which the decoder does not know.
    QTest::newRow("unknown kind") << QByteArray("\x63", 1) << "unknown message kind 99";
    QTest::newRow("cut inside a number") << good.left(3) << "the message ends inside a field";
    QTest::newRow("cut inside a text")
        << good.left(good.size() - 1) << "the message ends inside a field";
    QTest::newRow("bytes left over") << good + "xy"
                                     << "2 bytes follow the message";
    // The first five bytes of the good payload followed by a length of 0x7fffffff, stored low byte
    // first.
    QByteArray huge = good.left(5);
    huge.append("\xff\xff\xff\x7f", 4); // a text of 2 GB in a message of a few bytes
    QTest::newRow("text longer than the message") << huge << "the message ends inside a field";
    QByteArray notUtf8 = good;
    // Byte 9 lies inside a text field of the good payload, as the expected reason shows, and 0xff
    // never appears in valid UTF-8.
    notUtf8[9] = char(0xff);
    QTest::newRow("text not UTF-8") << notUtf8 << "a text is not UTF-8";
    // Kind 2 followed by a yes/no byte holding 2.
    QTest::newRow("yes/no of 2") << QByteArray("\x02\x02", 2) << "a yes/no field holds 2";
    // The second byte is read as the language, and 7 names none.
    QTest::newRow("unknown language")
        << QByteArray("\x01\x07\x00\x00\x00\x00\x00", 7) << "unknown language 7";
    Message done;
    done.kind = Kind::Done;
    done.error.Line = 1;
    QByteArray negative = payloadOf(done);
    // Four 0xff bytes make this 32-bit field read -1, which the decoder refuses.
    negative[5] = char(0xff);
    negative[6] = char(0xff);
    negative[7] = char(0xff);
    negative[8] = char(0xff);
    QTest::newRow("negative line") << negative << "a count or line is negative (-1)";
}

// Each row must be refused, and with exactly the reason text given.
void TestScriptHostParts::invalidPayloads() {
    QFETCH(QByteArray, payload);
    QFETCH(QString, why);
    const auto decoded = protocol::decode(payload);
    QVERIFY(std::holds_alternative<QString>(decoded));
    QCOMPARE(std::get<QString>(decoded), why);
}

// Bytes arrive in pieces of any size; whole messages come out in order.
void TestScriptHostParts::framesSplitAnywhere() {
    // Three Answer messages with buttons 0, 1 and 2 are framed back to back into one stream.
    QByteArray stream;
    for (int i = 0; i < 3; ++i) {
        Message m;
        m.kind = Kind::Answer;
        m.button = i;
        stream += protocol::encode(m);
    }
    for (int piece : {1, 2, 5, 100}) {
        // A fresh reader for each piece size, so nothing carries over between runs.
        protocol::FrameReader frames(protocol::MaxFromEngine);
        QList<int> buttons;
        QString error;
        for (int at = 0; at < stream.size(); at += piece) {
            frames.append(stream.mid(at, piece));
            // next returns a payload only once a whole frame is gathered; the inner loop drains
            // every frame completed by the last piece before more bytes are appended.
            while (const auto payload = frames.next(error))
                buttons << std::get<Message>(protocol::decode(*payload)).button;
        }
        QCOMPARE(buttons, QList<int>({0, 1, 2}));
        // No error and no half-read frame after the last piece show the stream split into exactly
        // three frames.
        QVERIFY(error.isEmpty());
        QVERIFY(!frames.midMessage());
    }
}

// A length past the limit is refused from its four bytes, before anything is gathered.
void TestScriptHostParts::frameLengthsChecked() {
    protocol::FrameReader frames(100);
    QString error;
    frames.append(QByteArray("\x65\x00\x00\x00", 4)); // 101
    QVERIFY(!frames.next(error));
    QCOMPARE(error, QStringLiteral("a message of 101 bytes, more than the 100 allowed"));
    protocol::FrameReader zero(100);
    // Four zero bytes declare a zero length, which is refused rather than yielding an empty
    // payload.
    zero.append(QByteArray(4, '\0'));
    QVERIFY(!zero.next(error));
    QCOMPARE(error, QStringLiteral("an empty message"));
    protocol::FrameReader part(100);
    // error still holds the previous reader's text, so it is cleared to show that this reader sets
    // none.
    error.clear();
    // A length of 5 with only one payload byte: next returns nothing and reports no error, and
    // midMessage shows a frame is under way.
    part.append(QByteArray("\x05\x00\x00\x00\x11", 5));
    QVERIFY(!part.next(error));
    QVERIFY(error.isEmpty());
    QVERIFY(part.midMessage());
}

// What the engine sends is cut to fit a message, never inside a character.
void TestScriptHostParts::longTextsClipped() {
    const QString emoji = QStringLiteral("\U0001F600");
    // The emoji takes two UTF-16 units at indexes MaxText-1 and MaxText, so a plain cut at MaxText
    // would end on its high surrogate; clipped drops that half too, leaving MaxText-1 units.
    QString text = QString(protocol::MaxText - 1, QLatin1Char('a')) + emoji + QStringLiteral("b");
    const QString cut = protocol::clipped(text);
    QCOMPARE(cut.size(), protocol::MaxText - 1);
    QVERIFY(!cut.back().isHighSurrogate());
    QCOMPARE(protocol::clipped(QStringLiteral("short")), QStringLiteral("short"));
    Message box;
    box.kind = Kind::MsgBox;
    // A MsgBox with both prompt and title at MaxText units of three UTF-8 bytes each must still
    // fit MaxFromEngine as a whole frame, length bytes included.
    box.prompt = QString(protocol::MaxText, QChar(0x4e2d)); // 3 bytes each in UTF-8
    box.title = box.prompt;
    QVERIFY(protocol::encode(box).size() <= protocol::MaxFromEngine);
}

void TestScriptHostParts::engineEnvironment() {
    const QStringList editor = {"DISPLAY=:0",       "WAYLAND_DISPLAY=wayland-0",
                                "XAUTHORITY=/x",    "DBUS_SESSION_BUS_ADDRESS=unix:path=/b",
                                "HOME=/home/u",     "PATH=/usr/bin",
                                "LANG=de_DE.UTF-8", "LC_TIME=fr_FR.UTF-8",
                                "TZ=Europe/Berlin", "SSH_AUTH_SOCK=/tmp/s"};
    // Of the ten variables only the locale and time zone entries pass, in the order given;
    // display, session bus, home, path and agent socket entries are dropped.
    QCOMPARE(scripthost::engineEnvironment(editor),
             QStringList({"LANG=de_DE.UTF-8", "LC_TIME=fr_FR.UTF-8", "TZ=Europe/Berlin"}));
}

void TestScriptHostParts::endsInWords() {
    // With the flag true the number is read as a signal and its name is given, SIGKILL being
    // worded as an end from outside rather than a crash; with it false the number is an exit
    // status.
    QCOMPARE(endedInWords(SIGSEGV, true), QStringLiteral("it crashed (Segmentation fault)"));
    QCOMPARE(endedInWords(SIGABRT, true), QStringLiteral("it crashed (Aborted)"));
    QCOMPARE(endedInWords(SIGKILL, true), QStringLiteral("it was ended from outside (Killed)"));
    QCOMPARE(endedInWords(3, false), QStringLiteral("it ended with status 3"));
}

void TestScriptHostParts::regExpGiveUps_data() {
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("flags");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("from");
    QTest::addColumn<bool>("all");
    QTest::addColumn<bool>("ranOut");
    // Twenty-five a's and a '!' make the first alternative's nested quantifier backtrack
    // exponentially before the second alternative can match.
    const QString many = QString(25, QLatin1Char('a')) + QStringLiteral("!");
    QTest::newRow("exponential backtracking") << "^(?:(a+)+b|a+!)$"
                                              << "" << many << 0 << false << true;
    // Four a's give the same backtracking too little room to run out.
    QTest::newRow("the same, short") << "^(?:(a+)+b|a+!)$"
                                     << ""
                                     << "aaaa!" << 0 << false << false;
    QTest::newRow("a plain miss") << "x"
                                  << ""
                                  << "abc" << 0 << false << false;
    QTest::newRow("a plain miss, every match") << "x"
                                               << "g"
                                               << "abc" << 0 << true << false;
    // With every match wanted, "x*" matches empty at each position; the search must step past them
    // to the end and report no give-up.
    QTest::newRow("empty matches to the end") << "x*"
                                              << "g"
                                              << "ab" << 0 << true << false;
    // The first match, "x" at the start, succeeds; the search then goes on into the backtracking
    // text, and the give-up there is still reported.
    QTest::newRow("a give-up after a match") << "^x|(a+)+b"
                                             << "g"
                                             << "x" + many << 0 << true << true;
    // A start of 5, past the end of a one-character text, gives false.
    QTest::newRow("past the end") << "a"
                                  << ""
                                  << "a" << 5 << false << false;
    // A pattern the second library cannot read is reported as not having run out.
    QTest::newRow("unreadable for the second library") << "[^]"
                                                       << ""
                                                       << "" << 0 << false << false;
}

void TestScriptHostParts::regExpGiveUps() {
    QFETCH(QString, source);
    QFETCH(QString, flags);
    QFETCH(QString, text);
    QFETCH(int, from);
    QFETCH(bool, all);
    QFETCH(bool, ranOut);
    // regExpRanOut is true only when matching gave up; a plain miss returns false.
    QCOMPARE(regExpRanOut(source, flags, text, from, all), ranOut);
}

QTEST_MAIN(TestScriptHostParts)
#include "tst_script_host_parts.moc"
