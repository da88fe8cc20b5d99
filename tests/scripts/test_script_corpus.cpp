// Runs each corpus script through script-run. A script states what it expects in comments
// (' in VBScript, // in JScript):
//   ' expect: TEXT        one output line (MsgBox or alert text), in order
//   ' expect error N      the run ends with error N (optionally "at LINE" or "at LINE:COLUMN")
//   ' expect text: TEXT   the error's message contains TEXT
//   ' timeout: MS         run with that time limit
//   ' input: TEXT         one line of standard input (InputBox, prompt)

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

namespace {

struct Expectation {
    QStringList output;
    bool error = false;
    QString errorText;
    int errorNumber = 0;
    int errorLine = 0;
    int errorColumn = 0;
    int timeout = 0;
    QStringList input;
};

Expectation readExpectation(const QString& path) {
    Expectation e;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return e;
    const QString comment =
        path.endsWith(QLatin1String(".js")) ? QStringLiteral("//") : QStringLiteral("'");
    static const QRegularExpression errorRe(
        QStringLiteral("^expect error (-?\\d+)(?: at (\\d+)(?::(\\d+))?)?\\s*$"));
    const QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    for (QString line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        QString t = line;
        while (!t.isEmpty() && t.front().isSpace())
            t.remove(0, 1);
        if (!t.startsWith(comment + QLatin1Char(' ')))
            continue;
        t.remove(0, comment.size() + 1);
        // The text after "KEY:", without the one space that follows the colon.
        auto after = [&t](QLatin1String key) {
            QString text = t.mid(key.size());
            return text.startsWith(QLatin1Char(' ')) ? text.mid(1) : text;
        };
        if (t.startsWith(QLatin1String("expect:"))) {
            e.output << after(QLatin1String("expect:"));
        } else if (t.startsWith(QLatin1String("expect text:"))) {
            e.errorText = after(QLatin1String("expect text:"));
        } else if (auto m = errorRe.match(t.trimmed()); m.hasMatch()) {
            e.error = true;
            e.errorNumber = m.captured(1).toInt();
            e.errorLine = m.captured(2).toInt();
            e.errorColumn = m.captured(3).toInt();
        } else if (t.startsWith(QLatin1String("timeout:"))) {
            e.timeout = after(QLatin1String("timeout:")).trimmed().toInt();
        } else if (t.startsWith(QLatin1String("input:"))) {
            e.input << after(QLatin1String("input:"));
        }
    }
    return e;
}

} // namespace

class ScriptCorpusTest : public QObject {
    Q_OBJECT
private slots:
    void run_data();
    void run();
};

void ScriptCorpusTest::run_data() {
    QTest::addColumn<QString>("path");
    QDir root(QStringLiteral(CORPUS_DIR));
    QStringList files;
    QDirIterator it(root.path(), {QStringLiteral("*.vbs"), QStringLiteral("*.js")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    files.sort();
    QVERIFY2(!files.isEmpty(), "no corpus scripts found");
    for (const QString& f : files)
        QTest::newRow(qPrintable(root.relativeFilePath(f))) << f;
}

void ScriptCorpusTest::run() {
    QFETCH(QString, path);
    Expectation e = readExpectation(path);
    QStringList args{QStringLiteral("--error-number")};
    if (e.timeout > 0)
        args << QStringLiteral("--timeout") << QString::number(e.timeout);
    args << path;
    QProcess p;
    p.start(QStringLiteral(SCRIPT_RUN), args);
    QVERIFY(p.waitForStarted());
    for (const QString& line : e.input)
        p.write(line.toUtf8() + '\n');
    p.closeWriteChannel();
    QVERIFY2(p.waitForFinished(60000), "script-run did not finish");
    QString out = QString::fromUtf8(p.readAllStandardOutput());
    QString err = QString::fromUtf8(p.readAllStandardError());
    QStringList outLines = out.split(QLatin1Char('\n'));
    if (!outLines.isEmpty() && outLines.last().isEmpty())
        outLines.removeLast();
    for (QString& l : outLines)
        if (l.endsWith(QLatin1Char('\r')))
            l.chop(1);
    if (outLines != e.output) {
        QString msg =
            QStringLiteral("output differs\n--- expected\n%1\n--- got\n%2\n--- stderr\n%3")
                .arg(e.output.join(QLatin1Char('\n')), outLines.join(QLatin1Char('\n')), err);
        QFAIL(qPrintable(msg));
    }
    QVERIFY(p.exitStatus() == QProcess::NormalExit);
    if (!e.error) {
        QVERIFY2(p.exitCode() == 0, qPrintable(QStringLiteral("unexpected error: ") + err));
        return;
    }
    QCOMPARE(p.exitCode(), 1);
    static const QRegularExpression numRe(QStringLiteral("^error (-?\\d+)$"),
                                          QRegularExpression::MultilineOption);
    auto m = numRe.match(err);
    QVERIFY2(m.hasMatch(), qPrintable(err));
    QVERIFY2(m.captured(1).toInt() == e.errorNumber, qPrintable(err));
    if (!e.errorText.isEmpty())
        QVERIFY2(err.contains(e.errorText), qPrintable(err));
    if (e.errorLine > 0) {
        static const QRegularExpression posRe(QStringLiteral(":(\\d+):(\\d+): "));
        auto pm = posRe.match(err);
        QVERIFY2(pm.hasMatch(), qPrintable(err));
        QCOMPARE(pm.captured(1).toInt(), e.errorLine);
        if (e.errorColumn > 0)
            QCOMPARE(pm.captured(2).toInt(), e.errorColumn);
    }
}

QTEST_GUILESS_MAIN(ScriptCorpusTest)
#include "test_script_corpus.moc"
