// The seam's own rules: the text box keeps bytes and counts UTF-16 positions, the common
// dialog's filter conversion, and the file service's atomic writes.

#include "document/measure_runs.h"
#include "document/text_model.h"
#include "platform/commondialog.h"
#include "platform/file_names.h"
#include "platform/files.h"
#include "platform/inputbox.h"
#include "platform/messagebox.h"
#include "platform/screen_fit.h"
#include "platform/screenfonts.h"
#include "platform/text_limits.h"
#include "platform/textbox.h"
#include "scripted_platform.h"
#include <QClipboard>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

class TestPlatform : public QObject {
    Q_OBJECT
private slots:
    void textBoxKeepsBytes_data();
    void textBoxKeepsBytes();
    void utf16Positions();
    void appendIsOneChange();
    void selTextReplacesSelection();
    void setSelStartClampsToLength();
    void undoAndRedoReportChanges();
    void longLinesAreCutIntoRuns();
    void windowFontsDrawnNarrow();
    void typingOnALongLineActsAsOnAShortOne_data();
    void typingOnALongLineActsAsOnAShortOne();
    void filterConversion_data();
    void filterConversion();
    void carriedNameTakesTheFiltersExtension_data();
    void carriedNameTakesTheFiltersExtension();
    void enterTakesTheDefaultButton_data();
    void enterTakesTheDefaultButton();
    void fileExists();
    void atomicWriteKeepsOldFileOnFailure();
    void writeIntoMissingFolderFails();
    void boxesShowPlainText_data();
    void boxesShowPlainText();
    void inputBoxAnswers_data();
    void inputBoxAnswers();
    void textLimits_data();
    void textLimits();
    void typingAndPastingKeepTheLimits();
    void windows1252PagesKeepTheLimits_data();
    void windows1252PagesKeepTheLimits();
    void quotesInATypedNameAreKept_data();
    void quotesInATypedNameAreKept();
    void windowWithinScreen_data();
    void windowWithinScreen();
    void aProposedNameStaysWhole_data();
    void aProposedNameStaysWhole();
    void aLatin1NameOpensByItsText();
    void inputBoxKeepsALongDefaultText();
};

namespace {
// What a shown box's text label holds, read while the box is up; then the box is closed.
struct SeenLabel {
    QString text;
    Qt::TextFormat format = Qt::AutoText;
    QString title;
    QString input;
    bool fixedSize = false;
};

void readModalBox(SeenLabel& seen) {
    QTimer::singleShot(0, [&seen] {
        QWidget* box = QApplication::activeModalWidget();
        if (!box) {
            readModalBox(seen);
            return;
        }
        seen.title = box->windowTitle();
        seen.fixedSize = box->minimumSize() == box->maximumSize();
        // The label that shows the text (the message box has a second one for its icon).
        for (QLabel* label : box->findChildren<QLabel*>()) {
            if (!label->text().isEmpty()) {
                seen.text = label->text();
                seen.format = label->textFormat();
            }
        }
        if (auto* edit = box->findChild<QLineEdit*>())
            seen.input = edit->text();
        static_cast<QDialog*>(box)->reject();
    });
}
// Presses a key on the modal box once it shows.
void pressOnModalBox(Qt::Key key) {
    QTimer::singleShot(0, [key] {
        QWidget* box = QApplication::activeModalWidget();
        if (!box) {
            pressOnModalBox(key);
            return;
        }
        QTest::keyClick(box, key);
    });
}
// Answers each of Qt's file dialogs that comes up while `poll` runs: `type` gets its name box
// (false leaves the dialog alone), then Return. A dialog that Return leaves open is rejected,
// so a failing test ends without hanging.
void answerFileDialogs(QTimer& poll, const std::function<bool(QLineEdit&)>& type) {
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, &poll, [type] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QVERIFY(edit);
        if (!type(*edit))
            return;
        QTest::keyClick(edit, Qt::Key_Return);
        if (dialog->isVisible())
            dialog->reject();
    });
    poll.start();
}

} // namespace

void TestPlatform::textBoxKeepsBytes_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("crlf") << QByteArray("a\r\nb\r\n");
    QTest::newRow("lone lf and cr") << QByteArray("a\nb\rc");
    QTest::newRow("latin-1") << QByteArray("caf\xe9 na\xefve \xff");
    QTest::newRow("nul") << QByteArray("a\0b\0", 4);
    QTest::newRow("utf-8") << QByteArray("\xc3\xa9\xf0\x9f\x98\x80");
    QByteArray random;
    quint32 seed = 12345;
    for (int i = 0; i < 4096; ++i) {
        seed = seed * 1103515245u + 12345u;
        random.append(char(seed >> 24));
    }
    QTest::newRow("random") << random;
}

void TestPlatform::textBoxKeepsBytes() {
    QFETCH(QByteArray, bytes);
    TextModel text;
    TextBox box(text);
    text.appendBytes(bytes);
    QCOMPARE(box.bytes(), bytes);
    // A Windows-1252 page is held as UTF-8, so only UTF-8 text keeps its length in the buffer.
    if (text.encoding() == encoding_rule::Encoding::Utf8)
        QCOMPARE(box.byteLength(), bytes.size());
}

void TestPlatform::utf16Positions() {
    TextModel text;
    TextBox box(text);
    // é is 2 bytes and 1 unit; the emoji 4 bytes and 2 units.
    box.setText(QStringLiteral("a\u00e9\r\nb\U0001F600c"));
    QCOMPARE(box.textLength(), 8);
    box.setSelStart(5);
    QCOMPARE(box.SelStart(), 5);
    box.setSelLength(3);
    QCOMPARE(box.SelText(), QStringLiteral("\U0001F600c"));
    box.setSelStart(7);
    QCOMPARE(box.SelStart(), 7);
    QCOMPARE(box.SelText(), QString());
    box.setSelStart(1);
    box.setSelLength(1);
    QCOMPARE(box.SelText(), QStringLiteral("\u00e9"));
    QCOMPARE(box.SelLength(), 1);
}

void TestPlatform::appendIsOneChange() {
    TextModel text;
    TextBox box(text);
    box.setText(QStringLiteral("abc"));
    box.setSelStart(1);
    QSignalSpy changes(&box, &TextBox::changed);
    box.appendText(QStringLiteral("def\r\n"));
    QCOMPARE(changes.count(), 1);
    QCOMPARE(box.Text(), QStringLiteral("abcdef\r\n"));
    QCOMPARE(box.SelStart(), 1);
    text.appendBytes({});
    QCOMPARE(changes.count(), 1);
}

void TestPlatform::selTextReplacesSelection() {
    TextModel text;
    TextBox box(text);
    box.setText(QStringLiteral("Hello World"));
    box.setSelStart(6);
    box.setSelLength(5);
    QSignalSpy changes(&box, &TextBox::changed);
    box.setSelText(QStringLiteral("there"));
    QCOMPARE(box.Text(), QStringLiteral("Hello there"));
    QCOMPARE(changes.count(), 1);
    QCOMPARE(box.SelStart(), 11);
    QCOMPARE(box.SelLength(), 0);
}

void TestPlatform::setSelStartClampsToLength() {
    TextModel text;
    TextBox box(text);
    box.setText(QStringLiteral("abc"));
    box.setSelStart(100);
    QCOMPARE(box.SelStart(), 3);
    box.setSelStart(-4);
    QCOMPARE(box.SelStart(), 0);
}

void TestPlatform::undoAndRedoReportChanges() {
    TextModel text;
    TextBox box(text);
    box.appendText(QStringLiteral("one"));
    box.appendText(QStringLiteral(" two"));
    QSignalSpy changes(&box, &TextBox::changed);
    box.undo();
    QCOMPARE(box.Text(), QStringLiteral("one"));
    box.redo();
    QCOMPARE(box.Text(), QStringLiteral("one two"));
    QCOMPARE(changes.count(), 2);
}

// A very long line is styled in the runs that keep its layout fast, whatever is typed in
// it; short lines keep style 0, and the text itself never changes.
void TestPlatform::longLinesAreCutIntoRuns() {
    QByteArray line;
    for (int i = 0; line.size() < 50000; ++i)
        line += "<td id=\"c" + QByteArray::number(i * 7919 % 100003) + "\">caf\xc3\xa9 " +
                QByteArray::number(i) + "</td>";
    const QByteArray head = "short line\r\n", tail = "\r\nafter\r\n";
    TextModel text;
    TextBox box(text);
    box.resize(400, 200);
    text.appendBytes(head + line + tail);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));

    auto stylesAt = [&box](qint64 from, qint64 length) {
        QByteArray styles;
        for (qint64 pos = from; pos < from + length; ++pos)
            styles += char(box.SendScintilla(TextBox::SCI_GETSTYLEAT, (unsigned long)pos));
        return styles;
    };
    auto expectRuns = [&](const QByteArray& expectedLine) {
        box.viewport()->repaint();
        QCOMPARE(box.bytes(), head + expectedLine + tail);
        QByteArray expected(expectedLine.size(), '\0');
        measure_runs::styles(expectedLine, 0, expected.data());
        QCOMPARE(stylesAt(head.size(), expectedLine.size()), expected);
        QCOMPARE(stylesAt(0, head.size()), QByteArray(head.size(), '\0'));
    };

    box.SendScintilla(TextBox::SCI_GOTOPOS, (unsigned long)(head.size() + 20));
    expectRuns(line);
    QVERIFY(box.SendScintilla(TextBox::SCI_GETPOSITIONCACHE) >= line.size() / 4);

    box.SendScintilla(TextBox::SCI_GOTOPOS, (unsigned long)(head.size() + 25000));
    QTest::keyClick(&box, 'x');
    QKeyEvent accented(QEvent::KeyPress, Qt::Key_Eacute, Qt::NoModifier, QStringLiteral("\u00e9"));
    QApplication::sendEvent(&box, &accented);
    QByteArray typed = line;
    typed.insert(25000, "x\xc3\xa9");
    expectRuns(typed);

    box.undo();
    expectRuns(line);
    box.SendScintilla(TextBox::SCI_DELETERANGE, (unsigned long)head.size(), 30000L);
    expectRuns(line.mid(30000));
}

// The faces the windows are laid out for come out in Liberation Sans (installed with the
// program's packages), not in the much wider DejaVu Sans fontconfig picks by itself.
void TestPlatform::windowFontsDrawnNarrow() {
    useNarrowSubstitutes();
    for (const char* face : {"Segoe UI", "Trebuchet MS"})
        QCOMPARE(QFontInfo(QFont(QLatin1String(face), 9)).family(),
                 QStringLiteral("Liberation Sans"));
}

void TestPlatform::typingOnALongLineActsAsOnAShortOne_data() {
    QTest::addColumn<int>("lineLength");
    QTest::newRow("short line") << 40;
    QTest::newRow("long line") << 40000;
}

// Keys typed on a long line take their own way to the document; what they do is the same.
void TestPlatform::typingOnALongLineActsAsOnAShortOne() {
    QFETCH(int, lineLength);
    const QByteArray line = QByteArray("0123456789").repeated(lineLength / 10);
    TextModel text;
    TextBox box(text);
    box.resize(300, 100);
    text.appendBytes(line + "\r\nnext");
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QSignalSpy changes(&box, &TextBox::changed);
    auto type = [&box](const QString& text, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QKeyEvent press(QEvent::KeyPress, 0, modifiers, text);
        QApplication::sendEvent(&box, &press);
    };

    box.setSelStart(20);
    type(QStringLiteral("a"));
    type(QStringLiteral("B"), Qt::ShiftModifier);
    type(QStringLiteral("\u00e9"));
    QByteArray expected = line;
    expected.insert(20, "aB\xc3\xa9");
    QCOMPARE(box.bytes(), expected + "\r\nnext");
    QCOMPARE(box.SelStart(), 23);
    QCOMPARE(changes.count(), 3);

    // Typed over a selection, the selection goes.
    box.setSelStart(2);
    box.setSelLength(3);
    type(QStringLiteral("x"));
    expected.replace(2, 3, "x");
    QCOMPARE(box.bytes(), expected + "\r\nnext");

    // Insert does not switch to overtype: a key still inserts.
    QTest::keyClick(&box, Qt::Key_Insert);
    type(QStringLiteral("y"));
    expected.insert(3, 'y');
    QCOMPARE(box.bytes(), expected + "\r\nnext");

    // Control keys keep their meaning: Ctrl+End goes to the end.
    QTest::keyClick(&box, Qt::Key_End, Qt::ControlModifier);
    QCOMPARE(box.SelStart(), box.textLength());

    // The typing is undone as typing is: the last run of keys, then the one before.
    box.undo();
    box.undo();
    box.undo();
    QCOMPARE(box.bytes(), line + "\r\nnext");
}

void TestPlatform::filterConversion_data() {
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("document") << QStringLiteral("Text Files (*.txt)|*.txt|HTM Files (*.htm)|*.htm")
                              << QStringList{QStringLiteral("Text Files (*.txt)"),
                                             QStringLiteral("HTM Files (*.htm)")};
    QTest::newRow("closing bar") << QStringLiteral("Java Script Files (*.js)|*.js|")
                                 << QStringList{QStringLiteral("Java Script Files (*.js)")};
    QTest::newRow("two patterns") << QStringLiteral("Scripts|*.js;*.vbs|")
                                  << QStringList{QStringLiteral("Scripts (*.js *.vbs)")};
    QTest::newRow("named with both patterns")
        << QStringLiteral("Scripts (*.js;*.vbs)|*.js;*.vbs")
        << QStringList{QStringLiteral("Scripts (*.js;*.vbs)")};
    // Qt reads the last parentheses: patterns that differ from the shown ones are added.
    QTest::newRow("names other patterns")
        << QStringLiteral("Web Page (*.htm)|*.htm;*.html")
        << QStringList{QStringLiteral("Web Page (*.htm) (*.htm *.html)")};
    QTest::newRow("empty") << QString() << QStringList{};
}

void TestPlatform::filterConversion() {
    QFETCH(QString, filter);
    QFETCH(QStringList, expected);
    QCOMPARE(qtNameFilters(filter), expected);
}

void TestPlatform::carriedNameTakesTheFiltersExtension_data() {
    QTest::addColumn<QString>("carried");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("preferred");
    QTest::addColumn<QString>("proposed");
    const QString document = QStringLiteral(
        "Text Files (*.txt)|*.txt|HTM Files (*.htm)|*.htm|HTML Files (*.html)|*.html|MHTML "
        "Documents (*.mht)|*.mht");
    const QString script = QStringLiteral(
        "JavaScript Files (*.js)|*.js|VBScript Files (*.vbs)|*.vbs|All Files (*.*)|*.*|");
    const QString js = QStringLiteral("JavaScript Files (*.js)|*.js|");
    QTest::newRow("page under the script filter") << "/w/page.htm" << script << "vbs"
                                                  << "/w/page.vbs";
    QTest::newRow("\"All Files\" lists no extension") << "/w/page.htm" << script << ""
                                                      << "/w/page.js";
    QTest::newRow("page under the JavaScript export") << "/w/page.htm" << js << ""
                                                      << "/w/page.js";
    QTest::newRow("listed extension stays") << "/w/a.vbs" << script << "js"
                                            << "/w/a.vbs";
    QTest::newRow("any listed extension stays") << "/w/a.mht" << document << ""
                                                << "/w/a.mht";
    QTest::newRow("case aside") << "/w/PAGE.HTM" << document << ""
                                << "/w/PAGE.HTM";
    QTest::newRow("script under the document filter") << "/w/s.vbs" << document << ""
                                                      << "/w/s.txt";
    QTest::newRow("preferred not listed") << "/w/p.htm" << js << "vbs"
                                          << "/w/p.js";
    QTest::newRow("only the last extension") << "/w/a.tar.gz" << js << ""
                                             << "/w/a.tar.js";
    QTest::newRow("no extension") << "/w/notes" << js << ""
                                  << "/w/notes";
    QTest::newRow("a dot in the folder") << "/w.d/notes" << js << ""
                                         << "/w.d/notes";
    QTest::newRow("hidden file") << "/w/.profile" << js << ""
                                 << "/w/.profile";
    QTest::newRow("ends in a dot") << "/w/page." << js << ""
                                   << "/w/page.";
    QTest::newRow("no name") << "" << js << ""
                             << "";
    QTest::newRow("filter of wildcards only") << "/w/page.htm"
                                              << "All Files (*.*)|*.*|"
                                              << ""
                                              << "/w/page.htm";
    QTest::newRow("several patterns in one") << "/w/p.htm"
                                             << "Scripts|*.js;*.vbs|"
                                             << "vbs"
                                             << "/w/p.vbs";
}

// The shared dialog proposes the last name under another filter with an extension that filter
// lists, so Enter in a save dialog never names the file of another type.
void TestPlatform::carriedNameTakesTheFiltersExtension() {
    QFETCH(QString, carried);
    QFETCH(QString, filter);
    QFETCH(QString, preferred);
    QFETCH(QString, proposed);
    ScriptedDialogs dialogs;
    CommonDialog dialog(dialogs);
    dialog.Filter = filter;
    dialog.FileName = carried;
    dialogs.files << std::nullopt << std::nullopt;
    QVERIFY(!dialog.ShowSave(preferred));
    QCOMPARE(dialogs.calls[0].fileName, proposed);
    // Cancelled, the dialog keeps the name it had; an open dialog proposes it unchanged.
    QCOMPARE(dialog.FileName, carried);
    QVERIFY(!dialog.ShowOpen());
    QCOMPARE(dialogs.calls[1].fileName, carried);
}

void TestPlatform::enterTakesTheDefaultButton_data() {
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("answer");
    QTest::newRow("overwrite question: No") << 0x124 << int(msgbox::No);
    QTest::newRow("Yes/No: Yes") << 0x24 << int(msgbox::Yes);
    QTest::newRow("close question: Yes") << 0x3 << int(msgbox::Yes);
}

// Enter in a real box presses its default button: the overwrite question's is No.
void TestPlatform::enterTakesTheDefaultButton() {
    QFETCH(int, style);
    QFETCH(int, answer);
    pressOnModalBox(Qt::Key_Return);
    QtMessageBox box(QStringLiteral("HTML Editor"));
    QCOMPARE(box.show(QStringLiteral("File already exist, overwrite ?"), style,
                      QStringLiteral("Save scene")),
             answer);
}

void TestPlatform::fileExists() {
    QTemporaryDir dir;
    Files files;
    const QString path = dir.filePath(QStringLiteral("a.txt"));
    writeBytes(path, "x");
    QCOMPARE(files.FileExists(path), VbTrue);
    QCOMPARE(files.FileExists(QString()), VbFalse);
    QCOMPARE(files.FileExists(dir.path()), VbFalse);
    QCOMPARE(files.FileExists(dir.filePath(QStringLiteral("missing.txt"))), VbFalse);
}

void TestPlatform::atomicWriteKeepsOldFileOnFailure() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("doc.htm"));
    writeBytes(path, "old content");
    ScriptedFiles files;
    files.failWriteAfter = 3;
    const QString error = files.writeAtomic(path, {QByteArrayView("new content"), "\r\n"}).error;
    QVERIFY(!error.isEmpty());
    QCOMPARE(readBytes(path), QByteArray("old content"));
    // No temporary file is left beside it.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("doc.htm")});
}

void TestPlatform::writeIntoMissingFolderFails() {
    QTemporaryDir dir;
    Files files;
    const QString error =
        files.writeAtomic(dir.filePath(QStringLiteral("no/such/folder/a.txt")), {"x"}).error;
    QVERIFY(!error.isEmpty());
}

void TestPlatform::boxesShowPlainText_data() {
    QTest::addColumn<bool>("input");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::newRow("heading and CR LF") << false << "<h1>Title</h1>\r\nInsert <table> here?"
                                       << "<h1>Title</h1>\nInsert <table> here?";
    QTest::newRow("lone CR and LF, tabs and spaces") << false << "a\rb\nc\td   e"
                                                     << "a\nb\nc\td   e";
    QTest::newRow("a file name that looks like a tag") << false << "Cannot read <b>.htm"
                                                       << "Cannot read <b>.htm";
    QTest::newRow("input prompt") << true << "Tag <b>name</b>:\r\nline2"
                                  << "Tag <b>name</b>:\nline2";
}

// Through the program's own box classes, as shown on screen.
void TestPlatform::boxesShowPlainText() {
    QFETCH(bool, input);
    QFETCH(QString, text);
    QFETCH(QString, shown);
    SeenLabel seen;
    readModalBox(seen);
    if (input) {
        QtInputBox box(QStringLiteral("HTML Editor"));
        QCOMPARE(box.show(text, QStringLiteral("<i>Title</i>"), QStringLiteral("<p>")),
                 std::nullopt);
        QCOMPARE(seen.title, QStringLiteral("<i>Title</i>"));
        QCOMPARE(seen.input, QStringLiteral("<p>"));
        // A fixed size: the window manager offers no resizing or maximising.
        QVERIFY(seen.fixedSize);
    } else {
        QtMessageBox box(QStringLiteral("HTML Editor"));
        box.show(text, msgbox::OkOnly, QString());
        QCOMPARE(seen.title, QStringLiteral("HTML Editor"));
    }
    QCOMPARE(seen.format, Qt::PlainText);
    QCOMPARE(seen.text, shown);
}

// How the input box is left decides its answer: OK gives the text, "" included; Cancel, Escape
// and the close box give nothing, whatever was typed.
void TestPlatform::inputBoxAnswers_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("how");
    QTest::addColumn<std::optional<QString>>("answer");
    QTest::newRow("OK") << "abc"
                        << "OK" << std::optional<QString>(QStringLiteral("abc"));
    QTest::newRow("Enter on an empty box") << ""
                                           << "Enter" << std::optional<QString>(QString());
    QTest::newRow("Cancel") << "abc"
                            << "Cancel" << std::optional<QString>();
    QTest::newRow("Escape") << "abc"
                            << "Escape" << std::optional<QString>();
    QTest::newRow("close box") << "abc"
                               << "close" << std::optional<QString>();
}

void TestPlatform::inputBoxAnswers() {
    QFETCH(QString, typed);
    QFETCH(QString, how);
    QFETCH(std::optional<QString>, answer);
    std::function<void()> leave = [&] {
        auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!box) {
            QTimer::singleShot(10, leave);
            return;
        }
        box->findChild<QLineEdit*>()->setText(typed);
        auto* buttons = box->findChild<QDialogButtonBox*>();
        if (how == QLatin1String("OK"))
            buttons->button(QDialogButtonBox::Ok)->click();
        else if (how == QLatin1String("Cancel"))
            buttons->button(QDialogButtonBox::Cancel)->click();
        else if (how == QLatin1String("close"))
            box->close();
        else
            QTest::keyClick(box->findChild<QLineEdit*>(),
                            how == QLatin1String("Enter") ? Qt::Key_Return : Qt::Key_Escape);
    };
    QTimer::singleShot(0, leave);
    QtInputBox box(QStringLiteral("HTML Editor"));
    const std::optional<QString> got =
        box.show(QStringLiteral("Name?"), QString(), QStringLiteral("x"));
    QCOMPARE(got.has_value(), answer.has_value());
    if (answer)
        QCOMPARE(*got, *answer);
}

void TestPlatform::textLimits_data() {
    QTest::addColumn<qint64>("textBytes");
    QTest::addColumn<qint64>("removed");
    QTest::addColumn<qint64>("head");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<qint64>("tail");
    QTest::addColumn<QString>("refused"); // "", "size" or "line"
    // Limits: 100 bytes of text, 10 bytes a line.
    QTest::newRow("fits") << 50LL << 0LL << 2LL << QByteArray("abc") << 2LL << "";
    QTest::newRow("text exactly full") << 97LL << 0LL << 0LL << QByteArray("abc") << 0LL << "";
    QTest::newRow("text past full") << 98LL << 0LL << 0LL << QByteArray("abc") << 0LL << "size";
    QTest::newRow("what goes makes room") << 98LL << 5LL << 0LL << QByteArray("abc") << 0LL << "";
    QTest::newRow("line exactly full") << 20LL << 0LL << 5LL << QByteArray("ab") << 3LL << "";
    QTest::newRow("line past full") << 20LL << 0LL << 5LL << QByteArray("abc") << 3LL << "line";
    QTest::newRow("CR LF splits it") << 20LL << 0LL << 8LL << QByteArray("a\r\nb") << 8LL << "";
    QTest::newRow("lone CR splits it") << 20LL << 0LL << 8LL << QByteArray("a\rb") << 8LL << "";
    QTest::newRow("lone LF splits it") << 20LL << 0LL << 8LL << QByteArray("a\nb") << 8LL << "";
    QTest::newRow("head and first line")
        << 20LL << 0LL << 8LL << QByteArray("abc\n") << 0LL << "line";
    QTest::newRow("last line and tail")
        << 20LL << 0LL << 0LL << QByteArray("\nabc") << 8LL << "line";
    QTest::newRow("a long line inside")
        << 20LL << 0LL << 0LL << QByteArray("a\n01234567890\nb") << 0LL << "line";
    QTest::newRow("joining two lines") << 20LL << 2LL << 6LL << QByteArray() << 6LL << "line";
}

void TestPlatform::textLimits() {
    QFETCH(qint64, textBytes);
    QFETCH(qint64, removed);
    QFETCH(qint64, head);
    QFETCH(QByteArray, data);
    QFETCH(qint64, tail);
    QFETCH(QString, refused);
    const QString reason = text_limits::refusal(textBytes, removed, head, data, tail, {100, 10});
    const QString expected =
        refused.isEmpty()   ? QString()
        : refused == "size" ? QStringLiteral("The text would grow past 100 bytes, the most the "
                                             "editor holds. Nothing was changed.")
                            : QStringLiteral("A line would grow past 10 bytes, the most one "
                                             "line holds. Nothing was changed.");
    QCOMPARE(reason, expected);
}

// Keys and the box's own paste (the Script Debugger's Ctrl+V, a middle click) go in only
// within the limits; a refusal is reported once, after the key, and changes nothing.
void TestPlatform::typingAndPastingKeepTheLimits() {
    TextModel text;
    TextBox box(text);
    text.setLimits({30, 10});
    text.appendBytes("0123456789\r\nabc");
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QSignalSpy changes(&box, &TextBox::changed);
    QSignalSpy refused(&box, &TextBox::refused);
    box.setSelStart(5); // in the full first line
    QTest::keyClick(&box, Qt::Key_X);
    QCOMPARE(box.bytes(), QByteArray("0123456789\r\nabc"));
    QTRY_COMPARE(refused.count(), 1);
    QVERIFY(refused[0][0].toString().startsWith("A line would grow past 10 bytes"));
    // Enter splits the line; then there is room.
    QTest::keyClick(&box, Qt::Key_Return);
    QTest::keyClick(&box, Qt::Key_X);
    QCOMPARE(box.bytes(), QByteArray("01234\r\nx56789\r\nabc"));
    // The box's own paste.
    QApplication::clipboard()->setText(QStringLiteral("pasted text"));
    box.SendScintilla(TextBox::SCI_PASTE);
    QCOMPARE(box.bytes(), QByteArray("01234\r\nx56789\r\nabc"));
    QTRY_COMPARE(refused.count(), 2);
    // Typing to the size limit: the text holds 30 bytes, no more.
    box.setSelStart(box.textLength());
    QTest::keyClicks(&box, QStringLiteral("\r1234\r5678"));
    const QByteArray full("01234\r\nx56789\r\nabc\r\n1234\r\n5678");
    QCOMPARE(box.bytes(), full);
    QTest::keyClick(&box, Qt::Key_Backspace);
    // Enter makes CR LF: two bytes where one is left.
    QTest::keyClick(&box, Qt::Key_Return);
    QCOMPARE(box.bytes(), full.chopped(1));
    QTRY_COMPARE(refused.count(), 3);
    QVERIFY(refused[2][0].toString().startsWith("The text would grow past 30 bytes"));
    QTest::keyClick(&box, Qt::Key_9);
    QTest::keyClick(&box, Qt::Key_X);
    QCOMPARE(box.bytes(), full.chopped(1) + "9");
    QTRY_COMPARE(refused.count(), 4);
    QCOMPARE(changes.count(), 2 + 10 + 1 + 1);
}

void TestPlatform::quotesInATypedNameAreKept_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("chosen"); // in the dialog's folder
    QTest::newRow("plain") << "page.htm"
                           << "page.htm";
    QTest::newRow("a quote inside") << "q\"uote.htm"
                                    << "q\"uote.htm";
    QTest::newRow("two quotes inside") << "a\"b\"c.htm"
                                       << "a\"b\"c.htm";
    QTest::newRow("wholly in quotes") << "\"page.htm\""
                                      << "page.htm";
    QTest::newRow("a folder and a quote") << "sub/q\"uote.htm"
                                          << "sub/q\"uote.htm";
}

// Qt's own save dialog, a name typed into it and Return: the name chosen is the one typed.
void TestPlatform::quotesInATypedNameAreKept() {
    QFETCH(QString, typed);
    QFETCH(QString, chosen);
    QTemporaryDir dir;
    QDir(dir.path()).mkdir(QStringLiteral("sub"));
    QtDialogBackend backend;
    bool typedIn = false;
    QTimer poll;
    answerFileDialogs(poll, [&](QLineEdit& edit) {
        if (typedIn)
            return false;
        typedIn = true;
        edit.setText(typed);
        return true;
    });
    const auto result =
        backend.saveFile({QStringLiteral("All Files (*)")}, dir.filePath(QStringLiteral("x")));
    QVERIFY(typedIn);
    QCOMPARE(result.value_or(QStringLiteral("<cancelled>")), dir.filePath(chosen));
}

void TestPlatform::aProposedNameStaysWhole_data() {
    QTest::addColumn<QString>("proposed"); // in a fresh folder that holds "Site"
    QTest::newRow("a folder renamed since") << "site/page.htm";
    QTest::newRow("a name that is not UTF-8") << file_names::fromBytes("Site/caf\xe9.html");
    QTest::newRow("a folder whose name is not UTF-8")
        << file_names::fromBytes("d\xe9j\xe0/page.htm");
    QTest::newRow("deeper than the path limit")
        << QString(QString(200, QLatin1Char('d')) + QLatin1Char('/')).repeated(22) + "page.htm";
}

// Qt's save dialog, the name proposed and Return: the name chosen is the one proposed, even
// where the dialog cannot show its folder and shows another ("Site" beside a gone "site").
void TestPlatform::aProposedNameStaysWhole() {
    QFETCH(QString, proposed);
    QTemporaryDir dir;
    QDir(dir.path()).mkdir(QStringLiteral("Site"));
    QCOMPARE(
        ::mkdir(file_names::toBytes(dir.filePath(file_names::fromBytes("d\xe9j\xe0"))).constData(),
                0700),
        0);
    QtDialogBackend backend;
    QTimer poll;
    answerFileDialogs(poll, [](QLineEdit&) { return true; });
    // The dialog was last in "Site".
    backend.saveFile({QStringLiteral("All Files (*)")}, dir.filePath(QStringLiteral("Site/x")));
    const auto result = backend.saveFile({QStringLiteral("All Files (*)")}, dir.filePath(proposed));
    // Qt's own clean-up does not see that folder.
    ::rmdir(file_names::toBytes(dir.filePath(file_names::fromBytes("d\xe9j\xe0"))).constData());
    QCOMPARE(result.value_or(QStringLiteral("<cancelled>")), dir.filePath(proposed));
}

// Qt's open dialog lists no "caf\xE9.html"; typing "café.html" opens it, where no file has that
// UTF-8 name. The save dialog takes a typed name as it is.
void TestPlatform::aLatin1NameOpensByItsText() {
    QTemporaryDir dir;
    const QString latin1 = dir.filePath(file_names::fromBytes("caf\xe9.html"));
    QVERIFY(Files().writeAtomic(latin1, {"x"}).ok()); // QFile would write "caf\uFFFD.html"
    QtDialogBackend backend;
    QTimer poll;
    answerFileDialogs(poll, [](QLineEdit& edit) {
        edit.setText(QStringLiteral("caf\u00e9.html"));
        return true;
    });
    const QString start = dir.filePath(QStringLiteral("x"));
    const QString utf8 = dir.filePath(QStringLiteral("caf\u00e9.html"));
    QCOMPARE(backend.openFile({QStringLiteral("All Files (*)")}, start).value_or("<cancelled>"),
             latin1);
    QCOMPARE(backend.saveFile({QStringLiteral("All Files (*)")}, start).value_or("<cancelled>"),
             utf8);
    // Where a file has the UTF-8 name, that one opens.
    writeBytes(utf8, "y");
    QCOMPARE(backend.openFile({QStringLiteral("All Files (*)")}, start).value_or("<cancelled>"),
             utf8);
    QFile::remove(utf8);
    ::unlink(file_names::toBytes(latin1).constData());
}

// A script's InputBox with a default text of 40,000 characters, accepted as it stands, gives
// back all of it.
void TestPlatform::inputBoxKeepsALongDefaultText() {
    const QString text(40000, QLatin1Char('t'));
    QTimer poll;
    poll.setInterval(10);
    connect(&poll, &QTimer::timeout, this, [] {
        if (auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget()))
            dialog->accept();
    });
    poll.start();
    QtInputBox box(QStringLiteral("HTML Editor"));
    QCOMPARE(box.show(QStringLiteral("Name:"), QString(), text).value_or(QString()).size(),
             text.size());
}

void TestPlatform::windows1252PagesKeepTheLimits_data() {
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("added");
    QTest::addColumn<QByteArray>("result"); // empty: refused
    // Read as Windows-1252, each of these bytes takes two bytes of the box's 12.
    QTest::newRow("a page that fits")
        << QByteArray() << QByteArray("ab\xe9\xe9\xe9\xe9") << QByteArray("ab\xe9\xe9\xe9\xe9");
    QTest::newRow("a page that does not")
        << QByteArray() << QByteArray("\xe9\xe9\xe9\xe9\xe9\xe9\xe9") << QByteArray();
    // Joining UTF-8 text, its characters become UTF-8: two bytes each here too.
    QTest::newRow("a Windows-1252 file that fits UTF-8 text")
        << QByteArray("caf\xc3\xa9 ab") << QByteArray("\xe9\xe9")
        << QByteArray("caf\xc3\xa9 ab\xc3\xa9\xc3\xa9");
    QTest::newRow("a Windows-1252 file too large for UTF-8 text")
        << QByteArray("caf\xc3\xa9 abc") << QByteArray("\xe9\xe9") << QByteArray();
    QTest::newRow("more of a page") << QByteArray("\xe9\xe9\xe9\xe9") << QByteArray("\xe9\xe9")
                                    << QByteArray("\xe9\xe9\xe9\xe9\xe9\xe9");
    QTest::newRow("too much more of a page")
        << QByteArray("\xe9\xe9\xe9\xe9") << QByteArray("\xe9\xe9\xe9") << QByteArray();
    QTest::newRow("a UTF-8 file joins a page")
        << QByteArray("\xe9\xe9\xe9\xe9\xe9") << QByteArray("\xc3\xa9")
        << QByteArray("\xe9\xe9\xe9\xe9\xe9\xe9");
}

// The limits count the box's own bytes: a Windows-1252 page takes more of them than its file.
// Past them nothing changes, the mode included, and the refusal is reported.
void TestPlatform::windows1252PagesKeepTheLimits() {
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, added);
    QFETCH(QByteArray, result);
    const bool fits = !result.isEmpty();
    TextModel text;
    TextBox box(text);
    text.setLimits({12, 12});
    QVERIFY(text.appendBytes(before));
    const encoding_rule::Encoding mode = text.encoding();
    QSignalSpy refused(&box, &TextBox::refused);
    QCOMPARE(text.appendBytes(added), fits);
    QCOMPARE(box.bytes(), fits ? result : before);
    QVERIFY(box.byteLength() <= 12);
    QCOMPARE(refused.count(), fits ? 0 : 1);
    if (!fits)
        QCOMPARE(text.encoding(), mode);
}

// Where a window goes on a screen's free area (512 x 384 from 0, 20, below a panel, unless a
// row says otherwise), with a frame of 4 px and a 20 px title bar.
void TestPlatform::windowWithinScreen_data() {
    QTest::addColumn<QRect>("client");
    QTest::addColumn<bool>("placed");
    QTest::addColumn<bool>("fixedSize");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QRect>("expected");
    QTest::addColumn<bool>("scroll");
    const QRect screen(0, 20, 512, 384);
    QTest::newRow("fits, left where it is")
        << QRect(0, 0, 300, 200) << false << true << screen << QRect(0, 0, 300, 200) << false;
    QTest::newRow("fits exactly") << QRect(4, 44, 504, 356) << true << true << screen
                                  << QRect(4, 44, 504, 356) << false;
    QTest::newRow("fixed, too large: scrolls")
        << QRect(0, 0, 1172, 740) << false << true << screen << QRect(0, 0, 504, 356) << true;
    QTest::newRow("fixed, too wide only")
        << QRect(0, 0, 527, 300) << false << true << screen << QRect(0, 0, 504, 300) << true;
    QTest::newRow("sizable, too tall: smaller")
        << QRect(0, 0, 530, 555) << false << false << screen << QRect(0, 0, 504, 356) << false;
    QTest::newRow("placed past the right edge: moved in")
        << QRect(300, 150, 378, 240) << true << true << screen << QRect(130, 150, 378, 240)
        << false;
    QTest::newRow("placed above the free area: moved down")
        << QRect(10, 0, 100, 100) << true << true << screen << QRect(10, 44, 100, 100) << false;
    QTest::newRow("placed and too large: top left, scrolled")
        << QRect(156, 129, 1172, 740) << true << true << screen << QRect(4, 44, 504, 356) << true;
    QTest::newRow("screen smaller than the frame")
        << QRect(10, 10, 100, 100) << true << true << QRect(0, 0, 6, 20) << QRect(4, 24, 1, 1)
        << true;
}

void TestPlatform::windowWithinScreen() {
    QFETCH(QRect, client);
    QFETCH(bool, placed);
    QFETCH(bool, fixedSize);
    QFETCH(QRect, available);
    QFETCH(QRect, expected);
    QFETCH(bool, scroll);
    const screen_fit::Placement placement =
        screen_fit::place(client, QMargins(4, 24, 4, 4), placed, fixedSize, available);
    QCOMPARE(placement.client, expected);
    QCOMPARE(placement.scroll, scroll);
}

QTEST_MAIN(TestPlatform)
#include "tst_platform.moc"
