// Import, Export and Append from Webpage through the main window's menu with scripted dialogs:
// what each command hands the dialog, the document and file bytes afterwards, the document
// state they must leave alone, and the failures that must leave text and files as they were.

#include "editor_test.h"
#include <QAction>
#include <QDir>
#include <QSignalSpy>
#include <QtTest>

// Each test drives a menu command with scripted answers. File names are queued in dialogs->files
// and replies in messages->answers. The test then compares document bytes, file bytes and the
// recorded message boxes.
class TestTransfer : public EditorTest {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void dialogOfEachCommand_data();
    void dialogOfEachCommand();
    void readingCommands_data();
    void readingCommands();
    void oneChangeAndOneUndoStep_data();
    void oneChangeAndOneUndoStep();
    void exportWritesTextAndCrLf_data();
    void exportWritesTextAndCrLf();
    void exportThenImportAddsOneLineEnd();
    void exportOverwriteProtocol_data();
    void exportOverwriteProtocol();
    void exportFailureKeepsOldFile();
    void cancelEndsCommandWhateverTheOldName_data();
    void cancelEndsCommandWhateverTheOldName();
    void unreadableFileLeavesTextAlone_data();
    void unreadableFileLeavesTextAlone();

private:
    // Looks the action up by its object name and triggers it synchronously. If the item is
    // missing, QVERIFY2 logs the name and returns from run only, so the calling test goes on and
    // its later checks fail too.
    void run(const QString& item) {
        QAction* action = m_form->menuItem(item);
        QVERIFY2(action, qPrintable(item));
        action->trigger();
    }
    // Compares raw bytes rather than QString, so CR, LF, NUL and non-UTF-8 bytes must match
    // exactly.
    QByteArray text() const { return m_form->txtscript->bytes(); }
};

namespace {
// Commands that read a file into the document: the four imports plus Append.
const QStringList readingItems = {"mnu_import_textfile", "mnu_import_java_script", "mnu_import_css",
                                  "mnu_import_vbscript", "mnu_append"};
// Commands that write the document to a file.
const QStringList exportItems = {"mnu_export_textfile", "mnu_export_javascript", "mnu_export_css",
                                 "mnu_export_vbscript"};
// The title a fresh document carries; no reading or export command may change it.
const QString untitledTitle = QStringLiteral("Quorvel Lumetta HTML Editor 3.0-Untitled");
} // namespace

// Runs before every test function and every data row, so queued answers and recorded boxes never
// carry over between rows.
void TestTransfer::init() {
    startEditor();
}

void TestTransfer::cleanup() {
    stopEditor();
}

// Each row gives the caption, the dialog kind, the pipe-separated filter kept in cmndlg.Filter,
// the Qt filter handed to the dialog, and the name the dialog should propose.
void TestTransfer::dialogOfEachCommand_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("qtFilter");
    QTest::addColumn<QString>("proposed"); // the name the dialog starts from after before.txt
    auto row = [](const char* item, const char* caption, const char* kind, const char* filter,
                  const char* qtFilter, const char* proposed) {
        QTest::newRow(item) << QString::fromLatin1(item) << QString::fromLatin1(caption)
                            << QString::fromLatin1(kind) << QString::fromLatin1(filter)
                            << QString::fromLatin1(qtFilter) << QString::fromLatin1(proposed);
    };
    // Open dialogs, Append included, propose the last name unchanged even when its extension is
    // not in their filter.
    row("mnu_import_textfile", "&Text File", "open", "Text Files (*.txt)|*.txt|",
        "Text Files (*.txt)", "before.txt");
    row("mnu_import_java_script", "&Java Script", "open", "Java Script Files (*.js)|*.js|",
        "Java Script Files (*.js)", "before.txt");
    row("mnu_import_css", "&CSS Script", "open", "CSS Files (*.css)|*.css|", "CSS Files (*.css)",
        "before.txt");
    row("mnu_import_vbscript", "&VBScript", "open", "VBScript Files (*.vbs)|*.vbs|",
        "VBScript Files (*.vbs)", "before.txt");
    // A save proposes the carried name with an extension its filter lists, so Enter never
    // writes over the file of another type that the name came from.
    row("mnu_export_textfile", "&Text File", "save", "Text Files (*.txt)|*.txt|",
        "Text Files (*.txt)", "before.txt");
    // A save swaps the extension for its filter's: before.txt becomes before.js here.
    row("mnu_export_javascript", "&Java Script", "save", "JavaScript Files (*.js)|*.js|",
        "JavaScript Files (*.js)", "before.js");
    row("mnu_export_css", "&CSS Script", "save", "Text Files (*.css)|*.css|", "Text Files (*.css)",
        "before.css");
    row("mnu_export_vbscript", "&VBScript", "save", "Text Files (*.vbs)|*.vbs|",
        "Text Files (*.vbs)", "before.vbs");
    row("mnu_append", "&Append from Webpage...", "open", "HTM Files (*.htm)|*.htm|",
        "HTM Files (*.htm)", "before.txt");
}

void TestTransfer::dialogOfEachCommand() {
    QFETCH(QString, item);
    QFETCH(QString, caption);
    QFETCH(QString, kind);
    QFETCH(QString, filter);
    QFETCH(QString, qtFilter);
    QFETCH(QString, proposed);
    QCOMPARE(m_form->menuItem(item)->text(), caption);
    // The dialog starts from the name the previous file dialog left, and keeps this one's.
    writeBytes(path("before.txt"), "x");
    // The first answer opens before.txt through mnuopen. std::nullopt then cancels the command
    // under test, so only the dialog's arguments are checked and no file is read or written.
    m_p->dialogs->files << path("before.txt") << std::nullopt;
    run(QStringLiteral("mnuopen"));
    run(item);
    // calls[0] is the Open dialog and calls[1] belongs to the command under test.
    QCOMPARE(m_p->dialogs->calls.size(), 2);
    const auto& call = m_p->dialogs->calls[1];
    QCOMPARE(call.kind, kind);
    QCOMPARE(call.filters, QStringList{qtFilter});
    QCOMPARE(call.fileName, path(proposed));
    QCOMPARE(m_form->cmndlg.Filter, filter);
}

// before is the document's starting bytes, file the fragment's content, and times how often the
// command runs. after and modified are the expected document bytes and modified flag.
void TestTransfer::readingCommands_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("times");
    QTest::addColumn<QByteArray>("after");
    QTest::addColumn<VbBool>("modified");
    auto row = [](const char* name, const char* item, const QByteArray& before,
                  const QByteArray& file, int times, const QByteArray& after, VbBool modified) {
        QTest::newRow(name) << QString::fromLatin1(item) << before << file << times << after
                            << modified;
    };
    // An import adds the file at the end with nothing between: "abc" + "def\r\n" gives
    // "abcdef\r\n".
    row("import runs on the last line", "mnu_import_textfile", "abc", "def\r\n", 1, "abcdef\r\n",
        VbTrue);
    row("import keeps lone LF", "mnu_import_java_script", "x\r\n", "a\nb\n", 1, "x\r\na\nb\n",
        VbTrue);
    row("import twice", "mnu_import_css", "", "p{}\r\n", 2, "p{}\r\np{}\r\n", VbTrue);
    row("import into empty document", "mnu_import_vbscript", "", "MsgBox 1", 1, "MsgBox 1", VbTrue);
    // The explicit length of 6 keeps the embedded NUL, which would otherwise end the literal.
    row("import keeps bytes that are not UTF-8", "mnu_import_textfile", "",
        QByteArray("caf\xe9\0\r", 6), 1, QByteArray("caf\xe9\0\r", 6), VbTrue);
    // An empty import leaves a fresh document unmodified. The next row shows it also leaves the
    // flag set once text is already present.
    row("empty import, fresh document", "mnu_import_textfile", "", "", 1, "", VbFalse);
    row("empty import, modified document", "mnu_import_vbscript", "abc", "", 1, "abc", VbTrue);
    // In every Append row a CR LF goes before the page, even in an empty document or after an
    // existing line end. For example, "abc\r\n" + "\r\n" + "<p>" gives "abc\r\n\r\n<p>".
    row("append to empty document", "mnu_append", "", "P", 1, "\r\nP", VbTrue);
    row("append after a line end", "mnu_append", "abc\r\n", "<p>", 1, "abc\r\n\r\n<p>", VbTrue);
    row("append runs nothing on", "mnu_append", "abc", "<p>", 1, "abc\r\n<p>", VbTrue);
    // Unlike an empty import, an empty page still adds two bytes and sets the modified flag.
    row("append an empty page", "mnu_append", "", "", 1, "\r\n", VbTrue);
    // "a" + "\r\nP\n" + "\r\nP\n": each run adds its own CR LF.
    row("append twice", "mnu_append", "a", "P\n", 2, "a\r\nP\n\r\nP\n", VbTrue);
}

void TestTransfer::readingCommands() {
    QFETCH(QString, item);
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, file);
    QFETCH(int, times);
    QFETCH(QByteArray, after);
    QFETCH(VbBool, modified);
    m_form->document().text().appendBytes(before);
    writeBytes(path("fragment"), file);
    // Each run consumes one queued name, so one is queued per run.
    for (int i = 0; i < times; ++i) {
        m_p->dialogs->files << path("fragment");
        run(item);
    }
    // Besides the bytes, the command must leave the title, name and empty location alone, show no
    // box, and leave the fragment file untouched.
    QCOMPARE(text(), after);
    QCOMPARE(m_form->modified(), modified);
    QCOMPARE(m_form->windowTitle(), untitledTitle);
    QCOMPARE(m_form->document().docname(), QStringLiteral("Untitled"));
    QCOMPARE(m_form->document().docloc(), QString());
    QVERIFY(m_p->messages->shown.isEmpty());
    QCOMPARE(readBytes(path("fragment")), file);
}

void TestTransfer::oneChangeAndOneUndoStep_data() {
    QTest::addColumn<QString>("item");
    for (const QString& item : readingItems)
        QTest::newRow(qPrintable(item)) << item;
}

void TestTransfer::oneChangeAndOneUndoStep() {
    QFETCH(QString, item);
    m_form->txtscript->appendText(QStringLiteral("doc"));
    // 500 lines of 6 bytes give 3000 bytes, so after adding to "doc" the text exceeds 3000 bytes.
    writeBytes(path("many-lines"), QByteArray("line\r\n").repeated(500));
    // Exactly one changed signal means the whole file goes in as a single edit, not line by line.
    QSignalSpy changes(m_form->txtscript, &TextBox::changed);
    m_p->dialogs->files << path("many-lines");
    run(item);
    QCOMPARE(changes.count(), 1);
    QVERIFY(text().size() > 3000);
    // A single undo restoring "doc" proves the insert is one undo step.
    m_form->txtscript->undo();
    QCOMPARE(text(), QByteArray("doc"));
}

// An export writes the document bytes plus CR LF, so an empty document yields a two-byte file.
void TestTransfer::exportWritesTextAndCrLf_data() {
    QTest::addColumn<QByteArray>("textBefore");
    QTest::addColumn<QByteArray>("file");
    QTest::newRow("empty document is two bytes") << QByteArray() << QByteArray("\r\n");
    QTest::newRow("text") << QByteArray("abc") << QByteArray("abc\r\n");
    QTest::newRow("ends in a line end") << QByteArray("abc\r\n") << QByteArray("abc\r\n\r\n");
    // The explicit lengths of 5 and 7 keep the NUL inside the data.
    QTest::newRow("lone LF and NUL") << QByteArray("a\nb\0c", 5) << QByteArray("a\nb\0c\r\n", 7);
}

void TestTransfer::exportWritesTextAndCrLf() {
    QFETCH(QByteArray, textBefore);
    QFETCH(QByteArray, file);
    m_form->document().text().appendBytes(textBefore);
    // The selection has no say in what is written.
    m_form->txtscript->setSelStart(1);
    m_form->txtscript->setSelLength(1);
    const VbBool modified = m_form->modified();
    // Each export writes to its own file named after the item; all four must hold the same bytes.
    for (const QString& item : exportItems) {
        const QString target = path(item);
        m_p->dialogs->files << target;
        run(item);
        QCOMPARE(readBytes(target), file);
    }
    // Exporting changes neither the text, the modified flag, the title nor the name, and shows no
    // box.
    QCOMPARE(text(), textBefore);
    QCOMPARE(m_form->modified(), modified);
    QCOMPARE(m_form->windowTitle(), untitledTitle);
    QCOMPARE(m_form->document().docname(), QStringLiteral("Untitled"));
    QVERIFY(m_p->messages->shown.isEmpty());
}

void TestTransfer::exportThenImportAddsOneLineEnd() {
    // The export adds a trailing CR LF. Importing the file into a new document brings it back, so
    // the round trip adds exactly that one line end.
    m_form->document().text().appendBytes("<p>one</p>\r\n<p>two</p>");
    m_p->dialogs->files << path("out.js");
    run(QStringLiteral("mnu_export_javascript"));
    run(QStringLiteral("mnunew"));
    m_p->dialogs->files << path("out.js");
    run(QStringLiteral("mnu_import_java_script"));
    QCOMPARE(text(), QByteArray("<p>one</p>\r\n<p>two</p>\r\n"));
}

// answer is the reply to the overwrite question, and boxes lists the texts of all boxes shown, in
// order.
void TestTransfer::exportOverwriteProtocol_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<QByteArray>("fileAfter");
    QTest::addColumn<QStringList>("boxes");
    const QString question = QStringLiteral("File already exist, overwrite ?");
    // Yes: "old" is replaced by "new\r\n" and only the question appears.
    QTest::newRow("yes replaces") << int(msgbox::Yes) << QByteArray("new\r\n")
                                  << QStringList{question};
    // No: the file keeps "old" and a second box reports the abort.
    QTest::newRow("no aborts") << int(msgbox::No) << QByteArray("old")
                               << QStringList{question,
                                              QStringLiteral("Aborted saving operation.")};
}

void TestTransfer::exportOverwriteProtocol() {
    QFETCH(int, answer);
    QFETCH(QByteArray, fileAfter);
    QFETCH(QStringList, boxes);
    // The question ends with a newline and the native-separator path. It is built once because
    // every export targets the same file.
    boxes[0] += QLatin1Char('\n') + QDir::toNativeSeparators(path("style.css"));
    m_form->txtscript->appendText(QStringLiteral("new"));
    for (const QString& item : exportItems) {
        // Each item starts with a cleared box record, a recreated "old" file, one queued name and
        // one queued answer.
        m_p->messages->shown.clear();
        writeBytes(path("style.css"), "old");
        m_p->dialogs->files << path("style.css");
        m_p->messages->answers << answer;
        run(item);
        QCOMPARE(readBytes(path("style.css")), fileAfter);
        QCOMPARE(m_p->messages->texts(), boxes);
        QCOMPARE(m_p->messages->shown[0].title, QStringLiteral("Save scene"));
        QCOMPARE(m_p->messages->shown[0].style, 0x124); // Yes, No; No the default
        if (boxes.size() > 1) {
            // Only the No row shows this second box.
            QCOMPARE(m_p->messages->shown[1].title, QStringLiteral("Abort"));
            QCOMPARE(m_p->messages->shown[1].style, 0x10);
        }
    }
}

void TestTransfer::exportFailureKeepsOldFile() {
    writeBytes(path("old.vbs"), "old content");
    m_form->txtscript->appendText(QStringLiteral("a much longer new content"));
    // Makes the export's write fail. The queued Yes answer gets the command past the overwrite
    // question first.
    m_p->files->failWriteAfter = 4;
    m_p->dialogs->files << path("old.vbs");
    m_p->messages->answers << msgbox::Yes;
    run(QStringLiteral("mnu_export_vbscript"));
    // The old file stays byte for byte and the second box names its path. Only old.vbs is left in
    // the folder, with no partial or extra file beside it, and the document text is unchanged.
    QCOMPARE(readBytes(path("old.vbs")), QByteArray("old content"));
    QCOMPARE(m_p->messages->shown.size(), 2);
    QVERIFY(m_p->messages->shown[1].text.contains(QDir::toNativeSeparators(path("old.vbs"))));
    QCOMPARE(m_p->messages->shown[1].style, 0x10);
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList{"old.vbs"});
    QCOMPARE(m_form->txtscript->Text(), QStringLiteral("a much longer new content"));
}

void TestTransfer::cancelEndsCommandWhateverTheOldName_data() {
    QTest::addColumn<QString>("item");
    // Every reading and export command gets a row.
    for (const QString& item : readingItems + exportItems)
        QTest::newRow(qPrintable(item)) << item;
}

void TestTransfer::cancelEndsCommandWhateverTheOldName() {
    QFETCH(QString, item);
    // The dialog still holds the name of the last file, but Cancel reads and writes nothing.
    writeBytes(path("last.txt"), "file");
    // The first answer imports last.txt, which leaves its name in cmndlg.FileName. std::nullopt
    // then cancels the command under test.
    m_p->dialogs->files << path("last.txt") << std::nullopt;
    run(QStringLiteral("mnu_import_textfile"));
    QCOMPARE(m_form->cmndlg.FileName, path("last.txt"));
    run(item);
    // The document still holds "file" from the first import, the file is unchanged, and no box
    // appears, so Cancel does not fall back on the remembered name.
    QCOMPARE(text(), QByteArray("file"));
    QCOMPARE(readBytes(path("last.txt")), QByteArray("file"));
    QVERIFY(m_p->messages->shown.isEmpty());
}

void TestTransfer::unreadableFileLeavesTextAlone_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("name");
    for (const QString& item : readingItems) {
        // Two rows per reading command: a name never created, and a directory.
        QTest::newRow(qPrintable(item + " missing")) << item << "vanished.htm";
        QTest::newRow(qPrintable(item + " folder")) << item << "folder";
    }
}

void TestTransfer::unreadableFileLeavesTextAlone() {
    QFETCH(QString, item);
    QFETCH(QString, name);
    // The folder is made in every row, so the "folder" rows point at a directory; vanished.htm is
    // never written.
    QDir(m_dir->path()).mkdir(QStringLiteral("folder"));
    const QString target = path(name);
    m_p->dialogs->files << target;
    run(item);
    // The document stays empty and unmodified. Exactly one box appears, naming the
    // native-separator path.
    QCOMPARE(text(), QByteArray());
    QCOMPARE(m_form->modified(), VbFalse);
    QCOMPARE(m_p->messages->shown.size(), 1);
    QVERIFY(m_p->messages->shown[0].text.contains(QDir::toNativeSeparators(target)));
    QCOMPARE(m_p->messages->shown[0].style, 0x10);
}

QTEST_MAIN(TestTransfer)
#include "tst_transfer.moc"
