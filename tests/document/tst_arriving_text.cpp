// Text that arrives in a document by every path that adds text: the document keeps its one
// encoding (an empty one takes the mode of what comes), the file saved afterwards holds the
// bytes of that encoding only, one Undo takes the whole change back with its conversion, and
// the caret stands after what was added.

#include "edit/frm_replace.h"
#include "editor_test.h"
#include "text_of.h"
#include "tools/frm_html_color_code_developer.h"
#include "tools/frm_html_fonts_library.h"
#include "tools/frm_script_debugger.h"
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QtTest>

using encoding_rule::Encoding;

class TestArrivingText : public EditorTest {
    Q_OBJECT
private slots:
    void init() { startEditor(); }
    void cleanup() { stopEditor(); }

    void oneEncodingOnEveryPath_data();
    void oneEncodingOnEveryPath();
    void fileThatTurnsOutNotUtf8LateIsReadWhole_data();
    void fileThatTurnsOutNotUtf8LateIsReadWhole();
    void pageRefusesAFileWithACharacterItHasNoByteFor_data();
    void pageRefusesAFileWithACharacterItHasNoByteFor();
    void byteOrderMarkJoinsOnlyUtf8Text();
    void scriptBoxLoadsIntoItsOwnMode();
    void textScintillaInsertsItselfKeepsThePage();
    void addedTextEndsInView_data();
    void addedTextEndsInView();
};

namespace {
// The document before the text arrives, as its file holds it. "@" is what Replace replaces.
const QByteArray utf8Document("Caf\xc3\xa9 @");
const QByteArray pageDocument("Caf\xe9 @");

// What arrives: a file's bytes, or (for the paths that carry characters) those bytes' text.
const QByteArray utf8Text("<\xc3\xa9\xe2\x82\xac>");
const QByteArray pageText("<\xe9\x80>");  // the same characters in a Windows-1252 file
const QByteArray unfitText("<\xc4\x81>"); // a-macron: Windows-1252 has no byte for it
const QString unfitMessage = encoding_rule::refusalMessage(QStringLiteral("\u0101"));

const QStringList filePaths = {"open", "import", "append", "load and send script"};
const QStringList textPaths = {"paste",       "drop",      "input method", "send script",
                               "send colour", "send font", "replace"};

// What each path puts before the text it adds.
QByteArray separatorOf(const QString& path) {
    return path == "append" || path.endsWith("send script") ? QByteArray("\r\n") : QByteArray();
}
} // namespace

void TestArrivingText::oneEncodingOnEveryPath_data() {
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("arriving");
    QTest::addColumn<QByteArray>("saved"); // empty: refused, the document stays as it was

    for (const QString& start : {"new", "emptied page", "utf-8", "page"}) {
        const QByteArray document = start == "utf-8"  ? utf8Document
                                    : start == "page" ? pageDocument
                                                      : QByteArray();
        for (const QString& path : filePaths + textPaths) {
            const bool replaces = path == "replace";
            if (replaces && document.isEmpty())
                continue; // nothing to replace
            const QByteArray head = replaces ? document.chopped(1) : document + separatorOf(path);
            // An empty document takes the mode of the file it opens; characters come as UTF-8.
            const bool takesFileMode =
                document.isEmpty() && (path == "open" || path == "import" || path == "append");
            const QByteArray same = start == "page" ? pageText : utf8Text;
            const QString row = QStringLiteral("%1 document, %2, ").arg(start, path);
            QTest::newRow(qPrintable(row + "utf-8")) << start << path << utf8Text << head + same;
            if (filePaths.contains(path))
                QTest::newRow(qPrintable(row + "windows-1252"))
                    << start << path << pageText << head + (takesFileMode ? pageText : same);
            QTest::newRow(qPrintable(row + "no windows-1252 byte"))
                << start << path << unfitText
                << (start == "page" ? QByteArray() : head + unfitText);
        }
    }
}

void TestArrivingText::oneEncodingOnEveryPath() {
    QFETCH(QString, start);
    QFETCH(QString, path);
    QFETCH(QByteArray, arriving);
    QFETCH(QByteArray, saved);
    m_form->show();
    TextBox& box = *m_form->txtscript;
    if (start == "utf-8")
        textOf(box).appendBytes(utf8Document);
    if (start == "page" || start == "emptied page")
        textOf(box).appendBytes(pageDocument);
    if (start == "emptied page")
        m_form->menuItem(QStringLiteral("mnu_delete_all"))->trigger();
    QByteArray document = box.bytes();
    document.detach(); // a view of the buffer until then
    const QString shown = box.Text();
    const Encoding mode = textOf(box).encoding();
    const QString text = QString::fromUtf8(arriving);
    writeBytes(this->path("in.txt"), arriving);
    if (filePaths.contains(path))
        m_p->dialogs->files << this->path("in.txt");
    box.setSelStart(box.textLength());

    if (path == "open") {
        m_form->menuItem(QStringLiteral("mnuopen"))->trigger();
    } else if (path == "import") {
        m_form->menuItem(QStringLiteral("mnu_import_textfile"))->trigger();
    } else if (path == "append") {
        m_form->menuItem(QStringLiteral("mnu_append"))->trigger();
    } else if (path == "paste") {
        m_p->clipboard->content = text;
        m_form->menuItem(QStringLiteral("mnupaste"))->trigger();
    } else if (path == "drop") {
        QMimeData data;
        data.setText(text);
        const unsigned long end = box.byteLength();
        const QPoint at(int(box.SendScintilla(TextBox::SCI_POINTXFROMPOSITION, 0UL, end)) + 2,
                        int(box.SendScintilla(TextBox::SCI_POINTYFROMPOSITION, 0UL, end)) + 2);
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(box.viewport(), &enter);
        QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(box.viewport(), &move);
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(box.viewport(), &drop);
    } else if (path == "input method") {
        box.setFocus();
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QApplication::sendEvent(&box, &commit);
    } else if (path.endsWith("send script")) {
        frm_script_debugger window(m_form->context());
        if (path == "send script")
            window.se->setText(text);
        else
            QTest::mouseClick(window.cmd_load_script, Qt::LeftButton);
        QTest::mouseClick(window.cmd_send_to_editor, Qt::LeftButton);
    } else if (path == "send colour") {
        frm_html_color_code_developer window(m_form->context());
        window.Text4->setText(text);
        QTest::mouseClick(window.Command2, Qt::LeftButton);
    } else if (path == "send font") {
        m_p->fonts->list = {text};
        frm_html_fonts_library window(m_form->context());
        window.List1->setCurrentRow(0);
        QTest::mouseClick(window.Command1, Qt::LeftButton);
    } else if (path == "replace") {
        m_form->mnu_replace_Click();
        frm_replace& replace = m_form->replaceWindow();
        replace.txt_find_str->setText(QStringLiteral("@"));
        replace.txt_repl_str->setText(text);
        QTest::mouseClick(replace.cmd_replace, Qt::LeftButton);
    }

    if (saved.isEmpty()) {
        // Refused with the message typing gives; nothing changed, nothing entered the history.
        QCOMPARE(m_p->messages->shown.size(), 1);
        QVERIFY2(m_p->messages->shown[0].text.endsWith(unfitMessage),
                 qPrintable(m_p->messages->shown[0].text));
        QCOMPARE(box.bytes(), document);
        QCOMPARE(textOf(box).encoding(), mode);
        box.undo();
        QCOMPARE(box.byteLength(), 0);
        return;
    }
    QVERIFY2(m_p->messages->shown.isEmpty(), qPrintable(m_p->messages->texts().join('\n')));
    if (path != "drop") {
        // Typing goes on after what came.
        QCOMPARE(box.SelStart(), box.textLength());
        QCOMPARE(box.SelLength(), 0);
    }
    m_p->dialogs->files << this->path("out.htm");
    m_form->menuItem(QStringLiteral("mnusave"))->trigger();
    QCOMPARE(readBytes(this->path("out.htm")), saved + "\r\n");
    // The text that was there shows as it did.
    QVERIFY(box.Text().startsWith(path == "replace" ? shown.chopped(1) : shown));
    // One Undo takes the text back with its conversion, and the mode with it; Redo both again.
    box.undo();
    QCOMPARE(box.bytes(), document);
    QCOMPARE(textOf(box).encoding(), mode);
    box.redo();
    QCOMPARE(box.bytes(), saved);
}

// Up to 16 MB a file is read whole before it goes in; a larger one goes in block by block and
// clears the undo history. Either way, a file whose first bytes are UTF-8 and one far into it
// is not is read as Windows-1252 from its first byte, and the text before it stays as it was.
void TestArrivingText::fileThatTurnsOutNotUtf8LateIsReadWhole_data() {
    QTest::addColumn<int>("megabytes");
    QTest::newRow("read whole") << 3;
    QTest::newRow("block by block") << 17;
}

void TestArrivingText::fileThatTurnsOutNotUtf8LateIsReadWhole() {
    QFETCH(int, megabytes);
    TextBox& box = *m_form->txtscript;
    textOf(box).appendBytes("\xc3\xa9 ");
    const QByteArray file = QByteArray("\xc3\xa9") + QByteArray(megabytes << 20, 'a') + "\xe9";
    writeBytes(path("late.htm"), file);
    m_p->dialogs->files << path("late.htm");
    m_form->menuItem(QStringLiteral("mnuopen"))->trigger();
    QCOMPARE(textOf(box).encoding(), Encoding::Utf8);
    QVERIFY(box.Text().startsWith(QStringLiteral("é Ã©aaa")));
    QVERIFY(box.Text().endsWith(QStringLiteral("aaé")));
    QCOMPARE(box.bytes().size(), 3 + 4 + (megabytes << 20) + 2);
    QVERIFY(codepage::isUtf8(box.bytes()));
    if (megabytes < 16) {
        box.undo();
        QCOMPARE(box.bytes(), QByteArray("\xc3\xa9 "));
    }
}

// A UTF-8 file with a character a page has no byte for is refused whole, however far into it
// the character stands, with the message typing gives; the page and its history are as they
// were, whichever way the file was read.
void TestArrivingText::pageRefusesAFileWithACharacterItHasNoByteFor_data() {
    fileThatTurnsOutNotUtf8LateIsReadWhole_data();
}

void TestArrivingText::pageRefusesAFileWithACharacterItHasNoByteFor() {
    QFETCH(int, megabytes);
    TextBox& box = *m_form->txtscript;
    textOf(box).appendBytes(pageDocument);
    box.typeText(QStringLiteral("x"));
    writeBytes(path("far.htm"), QByteArray(megabytes << 20, 'a') + "\xe2\x80\x94\xe2\x86\x92");
    m_p->dialogs->files << path("far.htm");
    m_form->menuItem(QStringLiteral("mnu_import_textfile"))->trigger();
    QCOMPARE(m_p->messages->shown.size(), 1);
    QVERIFY(m_p->messages->shown[0].text.endsWith(
        encoding_rule::refusalMessage(QStringLiteral("\u2192"))));
    QCOMPARE(box.bytes(), "x" + pageDocument);
    QCOMPARE(textOf(box).encoding(), Encoding::Windows1252);
    box.undo();
    QCOMPARE(box.bytes(), pageDocument);
}

// A UTF-8 file's byte-order mark is a character like any other when it joins text: UTF-8 text
// keeps it, and a page, which has no byte for it, refuses the file with a message naming it.
void TestArrivingText::byteOrderMarkJoinsOnlyUtf8Text() {
    TextBox& box = *m_form->txtscript;
    writeBytes(path("bom.js"), "\xef\xbb\xbfvar x;");
    textOf(box).appendBytes(utf8Document);
    m_p->dialogs->files << path("bom.js");
    m_form->menuItem(QStringLiteral("mnu_import_java_script"))->trigger();
    QCOMPARE(box.bytes(), utf8Document + "\xef\xbb\xbfvar x;");
    m_form->menuItem(QStringLiteral("mnunew"))->trigger();
    textOf(box).appendBytes(pageDocument);
    m_p->dialogs->files << path("bom.js");
    m_form->menuItem(QStringLiteral("mnu_import_java_script"))->trigger();
    QCOMPARE(box.bytes(), pageDocument);
    QCOMPARE(m_p->messages->shown.size(), 1);
    QVERIFY2(m_p->messages->shown[0].text.endsWith(
                 QStringLiteral("which has no \"U+FEFF\".  The character was not added.")),
             qPrintable(m_p->messages->shown[0].text));
}

// Load Script adds to what the script box holds in the box's own mode, as Import does.
void TestArrivingText::scriptBoxLoadsIntoItsOwnMode() {
    frm_script_debugger window(m_form->context());
    window.script().appendBytes("MsgBox \"caf\xe9\"\r\n");
    writeBytes(path("more.vbs"), "MsgBox \"cr\xc3\xa8me\"");
    writeBytes(path("arrow.vbs"), "MsgBox \"\xe2\x86\x92\"");
    m_p->dialogs->files << path("more.vbs") << path("arrow.vbs") << path("out.vbs");
    QTest::mouseClick(window.cmd_load_script, Qt::LeftButton);
    QCOMPARE(window.se->Text(), QStringLiteral("MsgBox \"café\"\r\nMsgBox \"crème\""));
    QCOMPARE(window.se->SelStart(), window.se->textLength());
    QTest::mouseClick(window.cmd_load_script, Qt::LeftButton);
    QCOMPARE(m_p->messages->shown.size(), 1);
    QVERIFY(m_p->messages->shown[0].text.endsWith(
        encoding_rule::refusalMessage(QStringLiteral("\u2192"))));
    // A character typed there is refused once, as in the document.
    window.se->typeText(QStringLiteral("\u2192"));
    QCOMPARE(m_p->messages->shown.size(), 2);
    QCOMPARE(m_p->messages->shown[1].text, encoding_rule::refusalMessage(QStringLiteral("\u2192")));
    QTest::mouseClick(window.cmd_save_script, Qt::LeftButton);
    QCOMPARE(readBytes(path("out.vbs")),
             QByteArray("MsgBox \"caf\xe9\"\r\nMsgBox \"cr\xe8me\"\r\n"));
}

namespace {
// What the middle button pastes (the X selection) reaches the box only through fromMimeData.
class MimeBox : public TextBox {
public:
    explicit MimeBox(TextStore& text) : TextBox(text) {}
    using TextBox::fromMimeData;
};
} // namespace

void TestArrivingText::textScintillaInsertsItselfKeepsThePage() {
    TextModel text;
    MimeBox box(text);
    text.appendBytes(pageDocument);
    QSignalSpy refused(&box, &TextBox::refused);
    QMimeData data;
    bool rectangular = false;
    data.setText(QStringLiteral("é€"));
    QCOMPARE(box.fromMimeData(&data, rectangular), QByteArray("\xc3\xa9\xe2\x82\xac"));
    data.setText(QStringLiteral("é\u0101"));
    QCOMPARE(box.fromMimeData(&data, rectangular), QByteArray());
    QTRY_COMPARE(refused.count(), 1);
    QCOMPARE(refused[0][0].toString(), unfitMessage);
    QCOMPARE(box.bytes(), pageDocument);
}

// After a Send or an Import the end is in view even when the document is longer than the
// window, and what is typed next follows what came.
void TestArrivingText::addedTextEndsInView_data() {
    QTest::addColumn<QString>("path");
    QTest::newRow("send font") << "send font";
    QTest::newRow("import") << "import";
}

void TestArrivingText::addedTextEndsInView() {
    QFETCH(QString, path);
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    TextBox& box = *m_form->txtscript;
    textOf(box).appendBytes(QByteArray("line\r\n").repeated(500) + "font-family: ");
    box.setSelStart(0);
    if (path == "import") {
        writeBytes(this->path("font.txt"), "Arial");
        m_p->dialogs->files << this->path("font.txt");
        m_form->menuItem(QStringLiteral("mnu_import_textfile"))->trigger();
    } else {
        m_p->fonts->list = {QStringLiteral("Arial")};
        frm_html_fonts_library window(m_form->context());
        window.List1->setCurrentRow(0);
        QTest::mouseClick(window.Command1, Qt::LeftButton);
    }
    const long last = box.SendScintilla(TextBox::SCI_GETLINECOUNT) - 1;
    const long first = box.SendScintilla(TextBox::SCI_GETFIRSTVISIBLELINE);
    const long shown = box.SendScintilla(TextBox::SCI_LINESONSCREEN);
    QVERIFY2(first <= last && last < first + shown, qPrintable(QString::number(first)));
    box.typeText(QStringLiteral("\">"));
    QVERIFY(box.Text().endsWith(QStringLiteral("line\r\nfont-family: Arial\">")));
}

QTEST_MAIN(TestArrivingText)
#include "tst_arriving_text.moc"
