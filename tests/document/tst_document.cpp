// Open, Save and Save As through the main window with scripted dialogs: the bytes on disk,
// the overwrite protocol, and the failures that must leave the text and the old file alone.

#include "app/startup.h"
#include "document/file_commands.h"
#include "edit/frm_replace.h"
#include "edit/search_rule.h"
#include "editor_test.h"
#include "full_filesystem.h"
#include "pipe_guard.h"
#include "text_of.h"
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>
#include <unistd.h>

class TestDocument : public EditorTest {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void saveWritesTextAndCrLf_data();
    void saveWritesTextAndCrLf();
    void roundTripKeepsBytes_data();
    void roundTripKeepsBytes();
    void openAddsAfterTheText();
    void legacyPageShowsWindowsCharacters_data();
    void legacyPageShowsWindowsCharacters();
    void typingIntoALegacyPageWritesItsBytes();
    void characterWithoutAByteIsRefused_data();
    void characterWithoutAByteIsRefused();
    void modeFollowsTheTextThatComesIn();
    void typingGoesOnAfterAnOpenedFile();
    void failedReadAfterAConversionLeavesTheText();
    void saveFilterAndDialogState();
    void overwriteProtocol_data();
    void overwriteProtocol();
    void cancelEndsCommandWhateverTheOldName();
    void unreadableFiles_data();
    void unreadableFiles();
    void openIsOneChangeAndOneUndoStep();
    void readFailingHalfWayLeavesText();
    void failedWriteKeepsOldFile_data();
    void failedWriteKeepsOldFile();
    void saveOntoAFullDiskKeepsOldFile_data();
    void saveOntoAFullDiskKeepsOldFile();
    void failedWriteSaysWhereTheOldTextIs();
    void largeFileOpens();
    void largeFileTakesStylesOnlyForLongLines_data();
    void largeFileTakesStylesOnlyForLongLines();
    void historyGoesOnAcrossTheMoveToStyles_data();
    void historyGoesOnAcrossTheMoveToStyles();
    void fileBeyondTheDocumentLimitIsRefused_data();
    void fileBeyondTheDocumentLimitIsRefused();
    void filesFromTheCommandLine();
};

void TestDocument::init() {
    startEditor();
}

void TestDocument::cleanup() {
    stopEditor();
}

void TestDocument::saveWritesTextAndCrLf_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("file");
    QTest::newRow("empty") << QByteArray() << QByteArray("\r\n");
    QTest::newRow("abc") << QByteArray("abc") << QByteArray("abc\r\n");
    QTest::newRow("ends in crlf") << QByteArray("abc\r\n") << QByteArray("abc\r\n\r\n");
}

void TestDocument::saveWritesTextAndCrLf() {
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, file);
    m_form->document().text().appendBytes(text);
    const QString title = m_form->windowTitle();
    const VbBool modified = m_form->modified();
    for (const char* item : {"mnusave", "mnu_save_as"}) {
        const QString target = path(item);
        m_p->dialogs->files << target;
        m_form->menuItem(QString::fromLatin1(item))->trigger();
        QCOMPARE(readBytes(target), file);
        QCOMPARE(readBytes(target).size(), text.size() + 2);
    }
    QCOMPARE(m_form->windowTitle(), title);
    QCOMPARE(m_form->modified(), modified);
    QVERIFY(m_p->messages->shown.isEmpty());
}

void TestDocument::roundTripKeepsBytes_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("ascii") << QByteArray("<html><body>plain</body></html>");
    QTest::newRow("utf-8") << QByteArray("<p>caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80</p>");
    QTest::newRow("windows quotes and dashes") << QByteArray("\x80 \x93q\x94 a\x96z \x97\x85");
    QTest::newRow("unassigned windows bytes") << QByteArray("<\x81\x8d\x8f\x90\x9d>");
    QTest::newRow("utf-8 and stray bytes") << QByteArray("\xc3\xa9t\xe9 \xe2\x82\xac\x80 \xc3");
    QTest::newRow("1252 with nul and lone line ends") << QByteArray("\xe9\0\r\n\r\n\x80\0", 9);
    // A character across the boundary of two read blocks stays one UTF-8 character.
    QTest::newRow("utf-8 across read blocks")
        << QByteArray((1 << 20) - 1, 'a') + QByteArray("\xc3\xa9\xe2\x82\xac");
    QTest::newRow("1252 byte at the end of a large file")
        << QByteArray((1 << 20) + 5, 'a') + QByteArray("\xe9");
    QTest::newRow("latin-1") << QByteArray("<p>caf\xe9 \xe0 la cr\xe8me</p>");
    QTest::newRow("nul bytes") << QByteArray("a\0b\0\0c", 6);
    QTest::newRow("lone cr and lf") << QByteArray("one\rtwo\nthree\r\n");
    QTest::newRow("bom kept") << QByteArray("\xef\xbb\xbf<html>");
    QByteArray random;
    quint32 seed = 99;
    for (int i = 0; i < 65536; ++i) {
        seed = seed * 1664525u + 1013904223u;
        random.append(char(seed >> 24));
    }
    QTest::newRow("random bytes") << random;
}

void TestDocument::roundTripKeepsBytes() {
    QFETCH(QByteArray, bytes);
    writeBytes(path("in.htm"), bytes);
    m_p->dialogs->files << path("in.htm") << path("out.htm");
    m_form->menuItem(QStringLiteral("mnuopen"))->trigger();
    QCOMPARE(m_form->modified(), VbTrue);
    m_form->menuItem(QStringLiteral("mnusave"))->trigger();
    QCOMPARE(readBytes(path("out.htm")), bytes + "\r\n");
    // Saved again after an edit that was undone: still the same bytes.
    m_form->txtscript->setSelStart(m_form->txtscript->textLength());
    m_form->txtscript->typeText(QStringLiteral("x"));
    m_form->txtscript->undo();
    m_form->menuItem(QStringLiteral("mnusave"))->trigger();
    QCOMPARE(readBytes(path("out.htm")), bytes + "\r\n");
    QVERIFY(m_p->messages->shown.isEmpty());
}

void TestDocument::legacyPageShowsWindowsCharacters_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("found"); // found at the third character
    QTest::newRow("utf-8") << QByteArray("Z\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80 end")
                           << QStringLiteral("Zé€😀 end") << QStringLiteral("€");
    QTest::newRow("windows-1252") << QByteArray("Z\xe9\x80\x93q\x94 end")
                                  << QStringLiteral("Zé€“q” end") << QStringLiteral("€");
    QTest::newRow("utf-8 among 1252 bytes")
        << QByteArray("\xc3\xa9\x80 end") << QStringLiteral("Ã©€ end") << QStringLiteral("€");
}

// What the box shows, and positions counted in the characters shown (in a Windows-1252
// page one per byte).
void TestDocument::legacyPageShowsWindowsCharacters() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, shown);
    QFETCH(QString, found);
    writeBytes(path("page.htm"), bytes);
    m_p->dialogs->files << path("page.htm");
    m_form->menuItem(QStringLiteral("mnuopen"))->trigger();
    TextBox& box = *m_form->txtscript;
    QCOMPARE(box.Text(), shown);
    QCOMPARE(box.textLength(), shown.size());
    QCOMPARE(search::findInText(textOf(box), found, 1), 3);
    box.setSelStart(2);
    box.setSelLength(1);
    QCOMPARE(box.SelText(), found);
    QCOMPARE(box.SelStart(), 2);
    QCOMPARE(box.SelLength(), 1);
    m_form->menuItem(QStringLiteral("mnucopy"))->trigger();
    QCOMPARE(m_p->clipboard->content, found);
}

namespace {
// Keys of a keyboard that has the letters (QTest's own clicks know only ASCII).
void typeKeys(QWidget& box, const QString& text) {
    for (const QChar ch : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(&box, &press);
    }
}

// Whether the box's document has a style buffer (one byte of memory for every byte of text).
bool hasStyleBuffer(const TextBox& box) {
    return !(box.SendScintilla(TextBox::SCI_GETDOCUMENTOPTIONS) &
             TextBox::SC_DOCUMENTOPTION_STYLES_NONE);
}
} // namespace

void TestDocument::typingIntoALegacyPageWritesItsBytes() {
    writeBytes(path("page.htm"), "<p>caf\xe9</p>");
    m_p->dialogs->files << path("page.htm") << path("out.htm");
    m_form->show();
    m_form->menuItem(QStringLiteral("mnuopen"))->trigger();
    TextBox& box = *m_form->txtscript;
    box.setFocus();
    box.setSelStart(7);
    typeKeys(box, QStringLiteral("è€"));
    m_p->clipboard->content = QStringLiteral("“ü”");
    m_form->menuItem(QStringLiteral("mnupaste"))->trigger();
    QCOMPARE(box.Text(), QStringLiteral("<p>caféè€“ü”</p>"));
    QCOMPARE(box.SelStart(), 12);
    m_form->menuItem(QStringLiteral("mnusave"))->trigger();
    QCOMPARE(readBytes(path("out.htm")), QByteArray("<p>caf\xe9\xe8\x80\x93\xfc\x94</p>\r\n"));
    QVERIFY(m_p->messages->shown.isEmpty());
}

void TestDocument::characterWithoutAByteIsRefused_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("typed") << QStringLiteral("typed");
    QTest::newRow("pasted") << QStringLiteral("pasted");
    QTest::newRow("replaced") << QStringLiteral("replaced");
    QTest::newRow("replaced all") << QStringLiteral("replaced all");
}

void TestDocument::characterWithoutAByteIsRefused() {
    QFETCH(QString, how);
    const QByteArray page("<p>caf\xe9 x</p>");
    writeBytes(path("page.htm"), page);
    m_p->dialogs->files << path("page.htm") << path("page.htm");
    m_form->show();
    m_form->menuItem(QStringLiteral("mnuopen"))->trigger();
    TextBox& box = *m_form->txtscript;
    box.setSelStart(8);
    box.setSelLength(1);
    const QString text = QStringLiteral("ā");
    if (how == "typed") {
        box.setFocus();
        typeKeys(box, text);
    } else if (how == "pasted") {
        m_p->clipboard->content = text;
        m_form->menuItem(QStringLiteral("mnupaste"))->trigger();
    } else {
        m_form->mnu_replace_Click();
        frm_replace& replace = m_form->replaceWindow();
        replace.txt_find_str->setText(QStringLiteral("x"));
        replace.txt_repl_str->setText(text);
        QTest::mouseClick(how == "replaced" ? replace.cmd_replace : replace.cmd_replace_all,
                          Qt::LeftButton);
    }
    QCOMPARE(m_p->messages->texts(),
             QStringList{QStringLiteral("This page is written in the Windows-1252 character set, "
                                        "which has no \"ā\".  The character was not added.")});
    QCOMPARE(m_p->messages->shown[0].style, int(msgbox::Critical)); // as every refused change
    QCOMPARE(box.Text(), QStringLiteral("<p>café x</p>"));
    QCOMPARE(box.canUndo(), true); // the Open, and nothing after it
    box.undo();
    QCOMPARE(box.byteLength(), 0);
}

void TestDocument::modeFollowsTheTextThatComesIn() {
    TextBox& box = *m_form->txtscript;
    writeBytes(path("legacy.htm"), "\xe9\x80");
    writeBytes(path("utf8.htm"), "\xc3\xa9");
    box.typeText(QStringLiteral("é"));
    QCOMPARE(box.bytes(), QByteArray("\xc3\xa9"));

    // A Windows-1252 file joins UTF-8 text: its characters come as UTF-8, the text there
    // shows as it did.
    m_p->dialogs->files << path("legacy.htm");
    m_form->menuItem(QStringLiteral("mnuopen"))->trigger();
    QCOMPARE(textOf(box).encoding(), encoding_rule::Encoding::Utf8);
    QCOMPARE(box.Text(), QStringLiteral("éé€"));
    QCOMPARE(box.bytes(), QByteArray("\xc3\xa9\xc3\xa9\xe2\x82\xac"));
    box.undo();
    QCOMPARE(box.Text(), QStringLiteral("é"));
    box.redo();
    QCOMPARE(box.Text(), QStringLiteral("éé€"));

    // A new document takes the mode of the file; a UTF-8 file then joins the page as its bytes.
    m_form->menuItem(QStringLiteral("mnunew"))->trigger();
    m_p->dialogs->files << path("legacy.htm") << path("utf8.htm");
    m_form->menuItem(QStringLiteral("mnuopen"))->trigger();
    QCOMPARE(textOf(box).encoding(), encoding_rule::Encoding::Windows1252);
    m_form->menuItem(QStringLiteral("mnuopen"))->trigger();
    QCOMPARE(box.Text(), QStringLiteral("é€é"));
    QCOMPARE(box.bytes(), QByteArray("\xe9\x80\xe9"));

    // Emptied, the document starts over as UTF-8 with what is typed next.
    m_form->menuItem(QStringLiteral("mnu_delete_all"))->trigger();
    QCOMPARE(textOf(box).encoding(), encoding_rule::Encoding::Windows1252);
    box.typeText(QStringLiteral("ā"));
    QCOMPARE(box.bytes(), QByteArray("\xc4\x81"));
    QCOMPARE(textOf(box).encoding(), encoding_rule::Encoding::Utf8);
    box.undo();
    box.undo();
    QCOMPARE(textOf(box).encoding(), encoding_rule::Encoding::Windows1252);
    QCOMPARE(box.bytes(), QByteArray("\xe9\x80\xe9"));

    // New starts over too, and a file then decides by itself.
    m_form->menuItem(QStringLiteral("mnunew"))->trigger();
    QCOMPARE(textOf(box).encoding(), encoding_rule::Encoding::Utf8);
    m_p->dialogs->files << path("utf8.htm");
    m_form->menuItem(QStringLiteral("mnuopen"))->trigger();
    QCOMPARE(box.Text(), QStringLiteral("é"));
    QVERIFY(m_p->messages->shown.isEmpty());
}

// Open puts the caret after the file's text: what is typed next follows it.
void TestDocument::typingGoesOnAfterAnOpenedFile() {
    TextBox& box = *m_form->txtscript;
    box.typeText(QStringLiteral("\u00e9"));
    box.setSelStart(0);
    writeBytes(path("page.htm"), "ab\xe9");
    m_p->dialogs->files << path("page.htm");
    m_form->menuItem(QStringLiteral("mnuopen"))->trigger();
    box.typeText(QStringLiteral("x"));
    QCOMPARE(box.bytes(), QByteArray("\xc3\xa9"
                                     "ab\xc3\xa9x"));
}

// Bytes read as Windows-1252 when the read fails: the text and its mode are as they were.
void TestDocument::failedReadAfterAConversionLeavesTheText() {
    TextBox& box = *m_form->txtscript;
    box.typeText(QStringLiteral("é"));
    writeBytes(path("page.htm"), "ab\xe9\x80"
                                 "cd");
    m_p->files->failReadAfter = 4;
    m_p->dialogs->files << path("page.htm");
    m_form->menuItem(QStringLiteral("mnuopen"))->trigger();
    QCOMPARE(m_p->messages->shown.size(), 1);
    QCOMPARE(textOf(box).encoding(), encoding_rule::Encoding::Utf8);
    QCOMPARE(box.bytes(), QByteArray("\xc3\xa9"));
    QCOMPARE(box.Text(), QStringLiteral("é"));
}

void TestDocument::openAddsAfterTheText() {
    m_form->txtscript->appendText(QStringLiteral("abc"));
    m_p->dialogs->files << path("abc.txt") << path("abc.txt");
    m_form->menuItem(QStringLiteral("mnusave"))->trigger();
    m_form->menuItem(QStringLiteral("mnuopen"))->trigger();
    QCOMPARE(m_form->txtscript->bytes(), QByteArray("abcabc\r\n"));
    QCOMPARE(m_form->windowTitle(), QStringLiteral("Quorvel Lumetta HTML Editor 3.0-Untitled"));

    // After New, Open shows exactly the file's text and the title stays as New left it.
    m_form->menuItem(QStringLiteral("mnunew"))->trigger();
    m_p->dialogs->files << path("abc.txt");
    m_form->menuItem(QStringLiteral("mnuopen"))->trigger();
    QCOMPARE(m_form->txtscript->bytes(), QByteArray("abc\r\n"));
    QCOMPARE(m_form->windowTitle(), QStringLiteral("Quorvel HTML Editor 3.0-Untitled"));
    QCOMPARE(m_form->modified(), VbTrue);
}

void TestDocument::saveFilterAndDialogState() {
    m_p->dialogs->files << path("a.htm") << std::nullopt;
    m_form->menuItem(QStringLiteral("mnusave"))->trigger();
    m_form->menuItem(QStringLiteral("mnuopen"))->trigger();
    QCOMPARE(m_form->cmndlg.Filter,
             QStringLiteral("Text Files (*.txt)|*.txt|HTM Files (*.htm)|*.htm|HTML Files "
                            "(*.html)|*.html|MHTML Documents (*.mht)|*.mht"));
    QCOMPARE(m_p->dialogs->calls.size(), 2);
    QCOMPARE(m_p->dialogs->calls[0].filters.size(), 4);
    // The second dialog starts from the name the first one chose.
    QCOMPARE(m_p->dialogs->calls[1].fileName, path("a.htm"));
    QCOMPARE(m_form->cmndlg.FileName, path("a.htm"));
}

void TestDocument::overwriteProtocol_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<QByteArray>("fileAfter");
    QTest::addColumn<QStringList>("boxes");
    const QString question = QStringLiteral("File already exist, overwrite ?");
    QTest::newRow("yes replaces") << int(msgbox::Yes) << QByteArray("new\r\n")
                                  << QStringList{question};
    QTest::newRow("no aborts") << int(msgbox::No) << QByteArray("old")
                               << QStringList{question,
                                              QStringLiteral("Aborted saving operation.")};
}

void TestDocument::overwriteProtocol() {
    QFETCH(int, answer);
    QFETCH(QByteArray, fileAfter);
    QFETCH(QStringList, boxes);
    writeBytes(path("page.htm"), "old");
    m_form->txtscript->appendText(QStringLiteral("new"));
    m_p->dialogs->files << path("page.htm");
    m_p->messages->answers << answer;
    m_form->menuItem(QStringLiteral("mnusave"))->trigger();
    QCOMPARE(readBytes(path("page.htm")), fileAfter);
    // The question names the file on the line below.
    boxes[0] += QLatin1Char('\n') + QDir::toNativeSeparators(path("page.htm"));
    QCOMPARE(m_p->messages->texts(), boxes);
    QCOMPARE(m_p->messages->shown[0].title, QStringLiteral("Save scene"));
    QCOMPARE(m_p->messages->shown[0].style, 0x124); // Yes, No; No the default
    if (boxes.size() > 1) {
        QCOMPARE(m_p->messages->shown[1].title, QStringLiteral("Abort"));
        QCOMPARE(m_p->messages->shown[1].style, 0x10);
    }
}

void TestDocument::cancelEndsCommandWhateverTheOldName() {
    writeBytes(path("a.txt"), "file");
    m_p->dialogs->files << path("a.txt") << std::nullopt << std::nullopt;
    m_form->menuItem(QStringLiteral("mnuopen"))->trigger();
    QCOMPARE(m_form->txtscript->bytes(), QByteArray("file"));
    // The dialog still holds a.txt, but Cancel reads and writes nothing.
    m_form->menuItem(QStringLiteral("mnuopen"))->trigger();
    m_form->menuItem(QStringLiteral("mnusave"))->trigger();
    QCOMPARE(m_form->txtscript->bytes(), QByteArray("file"));
    QCOMPARE(readBytes(path("a.txt")), QByteArray("file"));
    QVERIFY(m_p->messages->shown.isEmpty());
}

void TestDocument::unreadableFiles_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("reason");
    const QString notRegular = QStringLiteral("not a regular file");
    QTest::newRow("missing file") << "vanished.htm"
                                  << "No such file or directory";
    QTest::newRow("a folder") << "folder" << notRegular;
    QTest::newRow("a pipe without a writer") << "pipe.htm" << notRegular;
    // Endless, or empty while claiming nothing: devices are never read.
    QTest::newRow("/dev/zero") << "/dev/zero" << notRegular;
    QTest::newRow("/dev/urandom") << "/dev/urandom" << notRegular;
    QTest::newRow("/dev/null") << "/dev/null" << notRegular;
}

// Open of anything but a readable regular file names it and the reason, at once, and leaves
// the text as it was; Save under a pipe's name neither waits nor replaces the pipe.
void TestDocument::unreadableFiles() {
    QFETCH(QString, name);
    QFETCH(QString, reason);
    QDir(m_dir->path()).mkdir(QStringLiteral("folder"));
    PipeGuard pipe(path(QStringLiteral("pipe.htm")));
    QVERIFY(pipe.made());
    m_form->txtscript->appendText(QStringLiteral("keep me"));
    const QString target = QDir(m_dir->path()).absoluteFilePath(name);
    QElapsedTimer timer;
    timer.start();
    m_p->dialogs->files << target << target;
    m_form->menuItem(QStringLiteral("mnuopen"))->trigger();
    QCOMPARE(m_form->txtscript->Text(), QStringLiteral("keep me"));
    QCOMPARE(m_p->messages->shown.size(), 1);
    const QString shown = m_p->messages->shown[0].text;
    QVERIFY2(shown.contains(QDir::toNativeSeparators(target)), qPrintable(shown));
    QVERIFY2(shown.contains(reason), qPrintable(shown));
    QCOMPARE(m_p->messages->shown[0].style, 0x10);

    // Saving is tried only in the test's own folder: a regression must not touch /dev.
    if (name == QLatin1String("folder") || name == QLatin1String("pipe.htm")) {
        // No overwrite question: it is not a file to overwrite. The save is refused.
        m_form->menuItem(QStringLiteral("mnusave"))->trigger();
        QCOMPARE(m_p->messages->shown.size(), 2);
        const QString refused = m_p->messages->shown[1].text;
        QVERIFY2(refused.contains(QDir::toNativeSeparators(target)), qPrintable(refused));
        QVERIFY2(refused.contains(reason), qPrintable(refused));
        QVERIFY(QFileInfo(path(QStringLiteral("pipe.htm"))).exists());
        QVERIFY(!QFileInfo(path(QStringLiteral("pipe.htm"))).isFile());
    }
    QVERIFY2(!pipe.rescued() && timer.elapsed() < 4000, "waited on the pipe");
}

void TestDocument::openIsOneChangeAndOneUndoStep() {
    writeBytes(path("page.htm"), "<p>one</p>\r\n<p>two</p>");
    m_form->txtscript->appendText(QStringLiteral("abc"));
    QSignalSpy changes(m_form->txtscript, &TextBox::changed);
    m_p->dialogs->files << path("page.htm");
    m_form->menuItem(QStringLiteral("mnuopen"))->trigger();
    QCOMPARE(changes.count(), 1);
    m_form->txtscript->undo();
    QCOMPARE(m_form->txtscript->Text(), QStringLiteral("abc"));
}

void TestDocument::readFailingHalfWayLeavesText() {
    writeBytes(path("page.htm"), "0123456789");
    m_p->files->failReadAfter = 4;
    m_p->dialogs->files << path("page.htm");
    m_form->menuItem(QStringLiteral("mnuopen"))->trigger();
    QCOMPARE(m_form->txtscript->byteLength(), 0);
    QCOMPARE(m_form->modified(), VbFalse);
    QCOMPARE(m_p->messages->shown.size(), 1);
    QVERIFY(m_p->messages->shown[0].text.contains(QDir::toNativeSeparators(path("page.htm"))));
}

void TestDocument::failedWriteKeepsOldFile_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("failHalfWay");
    QTest::addColumn<QString>("outcome");
    const QString kept = QStringLiteral("The file was left as it was");
    const QString none = QStringLiteral("No file was made");
    QTest::newRow("write fails half way") << "page.htm" << true << kept;
    QTest::newRow("new file fails half way") << "new.htm" << true << none;
    QTest::newRow("folder does not exist") << "no/such/page.htm" << false << none;
    QTest::newRow("a folder as the file") << "sub" << false << kept;
}

void TestDocument::failedWriteKeepsOldFile() {
    QFETCH(QString, target);
    QFETCH(bool, failHalfWay);
    QFETCH(QString, outcome);
    QDir(m_dir->path()).mkdir(QStringLiteral("sub"));
    const QString full = m_dir->filePath(target);
    writeBytes(path("page.htm"), "old content");
    if (failHalfWay)
        m_p->files->failWriteAfter = 5;
    m_form->txtscript->appendText(QStringLiteral("a much longer new content"));
    m_p->dialogs->files << full;
    m_p->messages->answers << msgbox::Yes;
    m_form->menuItem(QStringLiteral("mnusave"))->trigger();
    QCOMPARE(readBytes(path("page.htm")), QByteArray("old content"));
    QCOMPARE(m_form->txtscript->Text(), QStringLiteral("a much longer new content"));
    const QString last = m_p->messages->shown.last().text;
    QVERIFY2(last.contains(QDir::toNativeSeparators(full)), qPrintable(last));
    // Says what became of the file: an old one kept, or none made.
    QVERIFY2(last.endsWith(outcome + QStringLiteral("; the text is still in the editor.")),
             qPrintable(last));
    QCOMPARE(m_p->messages->shown.last().style, 0x10);
    QStringList left = QDir(m_dir->path()).entryList(QDir::Files);
    QCOMPARE(left, QStringList{QStringLiteral("page.htm")});
}

void TestDocument::saveOntoAFullDiskKeepsOldFile_data() {
    QTest::addColumn<qint64>("textSize");
    QTest::addColumn<qint64>("room");
    QTest::addColumn<bool>("hardLinked"); // then the text goes over the file itself
    // Qt keeps the last 16 KB of a write in its buffer until the file is closed.
    QTest::newRow("small text, no room") << qint64(100) << qint64(0) << false;
    QTest::newRow("text over the buffer, no room") << qint64(40 << 10) << qint64(0) << false;
    QTest::newRow("text over the buffer, some room")
        << qint64(40 << 10) << qint64(16 << 10) << false;
    QTest::newRow("1 MB text, some room") << qint64(1 << 20) << qint64(64 << 10) << false;
    QTest::newRow("hard-linked, no room for a copy") << qint64(100) << qint64(0) << true;
    QTest::newRow("hard-linked, room for a copy only")
        << qint64(40 << 10) << qint64(8 << 10) << true;
}

// On a file system that is really full, the save fails with a message naming the file and
// the reason; the old file keeps every byte and no temporary file is left.
void TestDocument::saveOntoAFullDiskKeepsOldFile() {
    QFETCH(qint64, textSize);
    QFETCH(qint64, room);
    QFETCH(bool, hardLinked);
    MOUNT_FULL_FILESYSTEM(disk);
    const QString target = disk.path(QStringLiteral("page.htm"));
    const QString link = disk.path(QStringLiteral("link.htm"));
    QByteArray old(3000, 'o');
    old.append("\r\nold end\r\n");
    writeBytes(target, old);
    if (hardLinked)
        QCOMPARE(::link(QFile::encodeName(target).constData(), QFile::encodeName(link).constData()),
                 0);
    disk.fill(room);
    const QByteArray text(textSize, 'n');
    m_form->document().text().appendBytes(text);
    m_p->dialogs->files << target;
    m_p->messages->answers << msgbox::Yes;
    m_form->menuItem(QStringLiteral("mnusave"))->trigger();
    QCOMPARE(readBytes(target), old);
    QCOMPARE(m_form->txtscript->bytes(), text);
    QCOMPARE(m_p->messages->shown.size(), 2); // the overwrite question, then the failure
    const QString shown = m_p->messages->shown[1].text;
    QVERIFY2(shown.contains(QDir::toNativeSeparators(target)), qPrintable(shown));
    QVERIFY2(shown.contains(QStringLiteral("No space left on device")), qPrintable(shown));
    QCOMPARE(m_p->messages->shown[1].style, 0x10);
    QVERIFY2(shown.contains(QStringLiteral("The file was left as it was")), qPrintable(shown));
    if (hardLinked)
        QCOMPARE(readBytes(link), old);
    QStringList left = QDir(disk.path(QString())).entryList(QDir::Files);
    left.removeOne(QStringLiteral("link.htm"));
    QCOMPARE(left, QStringList{QStringLiteral("page.htm")});
}

// When the old text could not be put back after a failed write over the file itself, the
// message says which copy holds it.
void TestDocument::failedWriteSaysWhereTheOldTextIs() {
    struct KeptCopy : Files {
        WriteResult writeAtomic(const QString&, std::initializer_list<QByteArrayView>) override {
            return {QStringLiteral("Input/output error"),
                    QStringLiteral("/site/page.htm.old-Ab12Cd")};
        }
    } files;
    ScriptedMessageBox messages;
    QVERIFY(!document::writeTextFile(messages, files, QStringLiteral("/site/page.htm"), "x"));
    QCOMPARE(messages.texts(),
             QStringList{QStringLiteral("Could not save the file \"/site/page.htm\".\nInput/output "
                                        "error\nIts old text is kept in \"/site/page.htm.old-"
                                        "Ab12Cd\"; the text is still in the editor.")});
}

void TestDocument::largeFileOpens() {
    // 100 MB of HTML-like lines.
    QByteArray line("<p class=\"x\">Some paragraph text of a hand-written page.</p>\r\n");
    QByteArray big;
    big.reserve(100 << 20);
    while (big.size() + line.size() <= (100 << 20))
        big.append(line);
    writeBytes(path("big.htm"), big);
    m_p->dialogs->files << path("big.htm") << path("big-out.htm");
    m_form->menuItem(QStringLiteral("mnuopen"))->trigger();
    QCOMPARE(m_form->txtscript->byteLength(), big.size());
    m_form->menuItem(QStringLiteral("mnusave"))->trigger();
    QCOMPARE(QFileInfo(path("big-out.htm")).size(), big.size() + 2);
}

// A large file goes into a document without styles unless it has a long line, which needs
// them to be cut into runs. Whichever document it ends in, its bytes are kept, and a failed
// Open leaves the text and its undo history as they were.
void TestDocument::largeFileTakesStylesOnlyForLongLines_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<qint64>("longLineAt"); // -1: none
    QTest::addColumn<qint64>("failReadAfter");
    QTest::addColumn<qint64>("lineLimit");
    QByteArray lines;
    const QByteArray line("<p class=\"x\">Some paragraph text of a hand-written page.</p>\r\n");
    while (lines.size() < (20 << 20))
        lines += line;
    const QByteArray longLine = QByteArray("<td>cell</td>").repeated(400) + "\r\n";
    const qint64 middle = lines.indexOf('\n', 10 << 20) + 1;
    QByteArray inMiddle = lines;
    inMiddle.insert(middle, longLine);
    // Read as Windows-1252, 1500 bytes of E9 become 3000 bytes of text: a long line.
    QByteArray legacy = lines;
    legacy.insert(middle, QByteArray(1500, '\xe9') + "\r\n");
    const qint64 none = -1, never = -1, noLimit = text_limits::maxLineBytes;
    QTest::newRow("short lines") << lines << none << never << noLimit;
    QTest::newRow("long line first") << longLine + lines << qint64(0) << never << noLimit;
    QTest::newRow("long line in the middle") << inMiddle << middle << never << noLimit;
    QTest::newRow("long line last") << lines + longLine << qint64(lines.size()) << never << noLimit;
    QTest::newRow("long Windows-1252 line") << legacy << middle << never << noLimit;
    QTest::newRow("read fails") << lines << none << qint64(12 << 20) << noLimit;
    QTest::newRow("read fails after a long line")
        << inMiddle << middle << qint64(15 << 20) << noLimit;
    QTest::newRow("line past the limit") << inMiddle << middle << never << qint64(4000);
}

void TestDocument::largeFileTakesStylesOnlyForLongLines() {
    QFETCH(QByteArray, file);
    QFETCH(qint64, longLineAt);
    QFETCH(qint64, failReadAfter);
    QFETCH(qint64, lineLimit);
    TextBox& box = *m_form->txtscript;
    textOf(box).setLimits({text_limits::maxBytes, lineLimit});
    box.appendText(QStringLiteral("abc\r\n"));
    box.setSelStart(5);
    box.typeText(QStringLiteral("d"));
    writeBytes(path("big.htm"), file);
    m_p->files->failReadAfter = failReadAfter;
    m_p->dialogs->files << path("big.htm");
    m_form->menuItem(QStringLiteral("mnuopen"))->trigger();

    const bool styled = hasStyleBuffer(box);
    if (failReadAfter >= 0 || lineLimit < file.size()) {
        QCOMPARE(m_p->messages->shown.size(), 1);
        QCOMPARE(box.bytes(), QByteArray("abc\r\nd"));
        QVERIFY(styled);
        box.undo();
        QCOMPARE(box.bytes(), QByteArray("abc\r\n"));
        return;
    }
    QCOMPARE(m_p->messages->shown.size(), 0);
    // A Windows-1252 file's letters join the UTF-8 text as UTF-8.
    const QByteArray came = codepage::isUtf8(file) ? file : codepage::fromWindows1252(file);
    QCOMPARE(box.bytes(), "abc\r\nd" + came);
    QCOMPARE(styled, longLineAt >= 0);
    if (longLineAt >= 0) {
        // Cut into runs of more than one style.
        const qint64 start = 6 + longLineAt + (longLineAt == 0 ? 1 : 0);
        QSet<int> styles;
        for (qint64 pos = start; pos < start + 200; ++pos)
            styles.insert(box.SendScintilla(TextBox::SCI_GETSTYLEAT, (unsigned long)pos));
        QVERIFY2(styles.size() > 1, qPrintable(QString::number(styles.size())));
    }
    // Typing goes on after the file.
    box.typeText(QStringLiteral("e"));
    QCOMPARE(box.bytes(), "abc\r\nd" + came + "e");
}

// A long line pasted into a large document that came without styles moves the text into a
// styled document; Undo and Redo still walk the whole history, through both documents.
// Steps: "u" undo, "r" redo, "A"/"B" insert that letter at the end, "L" a long line, "a" a
// long line added at the end as a file's text is (it moves nothing), "k" a key typed at the
// end, "x" Backspace at the end (a long line's first key moves it). Each step is checked against
// the text, and what Undo and Redo offer, that the same steps give in a single document.
void TestDocument::historyGoesOnAcrossTheMoveToStyles_data() {
    QTest::addColumn<QByteArray>("steps");
    QTest::addColumn<bool>("styledAtEnd");
    QTest::newRow("undo through, redo back") << QByteArray("ALBuuurrr") << true;
    QTest::newRow("a change in the old document ends redo") << QByteArray("ALuuB") << false;
    QTest::newRow("redo never brings back what the paste replaced")
        << QByteArray("ABuLuurr") << true;
    QTest::newRow("two moves") << QByteArray("ALuuBLAuuurrr") << true;
    QTest::newRow("a key after the paste") << QByteArray("LkuurrA") << true;
    QTest::newRow("a key on a long line added at the end") << QByteArray("AakuuurrrB") << true;
    QTest::newRow("Backspace on a long line added at the end") << QByteArray("AaxuurrB") << true;
}

void TestDocument::historyGoesOnAcrossTheMoveToStyles() {
    QFETCH(QByteArray, steps);
    QFETCH(bool, styledAtEnd);
    QByteArray lines;
    while (lines.size() < (17 << 20))
        lines += "<p>text of a page</p>\r\n";
    const QByteArray longLine = QByteArray("<b>x</b>").repeated(400);
    writeBytes(path("big.htm"), lines);
    m_p->dialogs->files << path("big.htm");
    m_form->menuItem(QStringLiteral("mnuopen"))->trigger();
    TextBox& box = *m_form->txtscript;
    QVERIFY(!hasStyleBuffer(box));

    // The expected texts: a plain undo list of states.
    QList<QByteArray> states{lines};
    qsizetype at = 0;
    for (qsizetype i = 0; i < steps.size(); ++i) {
        const char step = steps[i];
        const QByteArray where = steps.first(i + 1);
        box.setSelStart(box.textLength());
        if (step == 'u') {
            QVERIFY2(box.canUndo(), where);
            box.undo();
            --at;
        } else if (step == 'r') {
            QVERIFY2(box.canRedo(), where);
            box.redo();
            ++at;
        } else if (step == 'x') {
            QTest::keyClick(&box, Qt::Key_Backspace);
            states.resize(at + 1);
            states.append(states[at].chopped(1));
            ++at;
        } else {
            const QByteArray added = step == 'L' || step == 'a' ? longLine : QByteArray(1, step);
            if (step == 'k')
                QTest::keyClick(&box, 'k');
            else if (step == 'a')
                box.appendText(QString::fromLatin1(added));
            else
                box.setSelText(QString::fromLatin1(added));
            states.resize(at + 1);
            states.append(states[at] + added);
            ++at;
        }
        QVERIFY2(box.bytes() == states[at], where);
        // The box shows the document the text is in, whichever that is now.
        QVERIFY2(box.SendScintilla(TextBox::SCI_GETDOCPOINTER) == textOf(box).document(), where);
        QVERIFY2(box.SendScintilla(TextBox::SCI_GETLENGTH) == states[at].size(), where);
        QVERIFY2(box.canUndo() == (at > 0), where);
        QVERIFY2(box.canRedo() == (at + 1 < states.size()), where);
    }
    QCOMPARE(hasStyleBuffer(box), styledAtEnd);
}

void TestDocument::fileBeyondTheDocumentLimitIsRefused_data() {
    QTest::addColumn<qint64>("fileSize");
    QTest::addColumn<QString>("reason");
    const QString tooLarge = QStringLiteral("The text would grow past 2 GB");
    QTest::newRow("a 2.5 GB file") << qint64(5) * (1 << 29) << tooLarge;
    // Small enough alone; too large after the text already there.
    QTest::newRow("the file and the text together") << TextModel::maxBytes - 4 << tooLarge;
    // Fits the document, but as one line of NUL bytes it would take some 16 GB to draw: the
    // read stops where the line passes its limit.
    QTest::newRow("one line of 1.9 GB")
        << qint64(19) * (1 << 30) / 10 << QStringLiteral("A line would grow past 64 MB");
}

// A file the document cannot hold is refused with a message before it goes in (Scintilla
// would break on it, or drawing it would take all memory); the text and its undo history stay
// as they were. The files are sparse, so the test neither writes nor reads gigabytes.
void TestDocument::fileBeyondTheDocumentLimitIsRefused() {
    QFETCH(qint64, fileSize);
    QFETCH(QString, reason);
    QFile file(path("huge.htm"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.resize(fileSize));
    file.close();
    m_form->txtscript->appendText(QStringLiteral("keep me"));
    QSignalSpy changes(m_form->txtscript, &TextBox::changed);
    m_p->dialogs->files << path("huge.htm");
    m_form->menuItem(QStringLiteral("mnuopen"))->trigger();
    QCOMPARE(m_form->txtscript->Text(), QStringLiteral("keep me"));
    QCOMPARE(changes.count(), 0);
    QCOMPARE(m_p->messages->shown.size(), 1);
    const QString text = m_p->messages->shown[0].text;
    QVERIFY2(text.contains(QDir::toNativeSeparators(path("huge.htm"))), qPrintable(text));
    QVERIFY2(text.contains(reason), qPrintable(text));
    m_form->txtscript->undo();
    QCOMPARE(m_form->txtscript->Text(), QString());
}

// Files named when the program starts never share a document: the first goes in as Open adds
// it, and Save proposes its name; every other file opens in a window of its own, and one whose
// window cannot be started is reported.
void TestDocument::filesFromTheCommandLine() {
    writeBytes(path("one.htm"), "<p>caf\xe9</p>\r\n");
    writeBytes(path("two.txt"), "two");
    QStringList started;
    const auto startWindow = [&](const QString& file) {
        started << file;
        return file.endsWith(QLatin1String("two.txt")) ? QStringLiteral("Too many processes")
                                                       : QString();
    };
    startup::openFiles(*m_form, {path("one.htm"), path("missing.htm"), path("two.txt")},
                       startWindow);
    QCOMPARE(m_form->txtscript->bytes(), QByteArray("<p>caf\xe9</p>\r\n"));
    QCOMPARE(m_form->modified(), VbTrue);
    QCOMPARE(started, QStringList({path("missing.htm"), path("two.txt")}));
    QCOMPARE(m_p->messages->texts(),
             QStringList{QStringLiteral("Could not open the file \"%1\" in a window of its "
                                        "own.\nToo many processes")
                             .arg(QDir::toNativeSeparators(path("two.txt")))});
    m_p->dialogs->files << path("out.htm");
    m_form->menuItem(QStringLiteral("mnusave"))->trigger();
    QCOMPARE(m_p->dialogs->calls.last().fileName, path("one.htm"));
    QCOMPARE(m_p->dialogs->calls.last().filters.size(), 4);
    QCOMPARE(readBytes(path("out.htm")), QByteArray("<p>caf\xe9</p>\r\n\r\n"));

    // A first file that cannot be read is reported in its own window, as Open reports it.
    stopEditor();
    startEditor();
    started.clear();
    startup::openFiles(*m_form, {path("missing.htm")}, startWindow);
    QVERIFY(started.isEmpty());
    QCOMPARE(m_p->messages->shown.size(), 1);
    QVERIFY(m_p->messages->shown[0].text.startsWith(
        QStringLiteral("Could not open the file \"%1\".\n")
            .arg(QDir::toNativeSeparators(path("missing.htm")))));

    // A document that already holds text (a recovered one) sends every file elsewhere.
    m_form->txtscript->appendText(QStringLiteral("kept"));
    started.clear();
    startup::openFiles(*m_form, {path("one.htm")}, startWindow);
    QCOMPARE(started, QStringList{path("one.htm")});
    QCOMPARE(m_form->txtscript->Text(), QStringLiteral("kept"));
}

QTEST_MAIN(TestDocument)
#include "tst_document.moc"
