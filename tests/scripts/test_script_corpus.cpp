// Runs each corpus script through script-run. A script states what it expects in comments
// (' in VBScript, // in JScript):
//   ' expect: TEXT        one output line (MsgBox or alert text), in order
//   ' expect error N      the run ends with error N (optionally "at LINE" or "at LINE:COLUMN")
//   ' expect text: TEXT   the error's message contains TEXT
//   ' timeout: MS         run with that time limit
//   ' input: TEXT         one line of standard input (InputBox, prompt)
//   ' env: NAME=VALUE     run with that environment variable (a locale's is made if missing);
//                         otherwise the locale is C.UTF-8
//   ' encode: ENCODING    run the script saved in UTF-8 BOM, UTF-16LE, UTF-16BE or
//                         Windows-1252 (the test writes those bytes to a temporary folder)
//   ' then run: FILE      a file of the same folder given to script-run after this one
//   ' expect file: NAME   the error is reported under that file's name

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>
#include <optional>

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
    QList<std::pair<QString, QString>> env;
    QString encoding;
    QStringList thenRun;
    QString errorFile;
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
        } else if (t.startsWith(QLatin1String("env:"))) {
            const QString assignment = after(QLatin1String("env:")).trimmed();
            const qsizetype eq = assignment.indexOf(QLatin1Char('='));
            e.env.append({assignment.left(eq), assignment.mid(eq + 1)});
        } else if (t.startsWith(QLatin1String("encode:"))) {
            e.encoding = after(QLatin1String("encode:")).trimmed();
        } else if (t.startsWith(QLatin1String("then run:"))) {
            e.thenRun << after(QLatin1String("then run:")).trimmed();
        } else if (t.startsWith(QLatin1String("expect file:"))) {
            e.errorFile = after(QLatin1String("expect file:")).trimmed();
        }
    }
    return e;
}

// The script's text as a file in that encoding holds it, written here character by character
// so that the runner's reading is checked against bytes it did not make.
std::optional<QByteArray> encoded(const QString& text, const QString& encoding) {
    QByteArray out;
    auto utf16 = [&](bool bigEndian) {
        for (QChar c : QStringLiteral("\uFEFF") + text) {
            const char high = char(c.unicode() >> 8), low = char(c.unicode() & 0xFF);
            out.append(bigEndian ? high : low).append(bigEndian ? low : high);
        }
        return out;
    };
    if (encoding == QLatin1String("UTF-16LE"))
        return utf16(false);
    if (encoding == QLatin1String("UTF-16BE"))
        return utf16(true);
    if (encoding == QLatin1String("UTF-8 BOM"))
        return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
    if (encoding == QLatin1String("Windows-1252")) {
        for (QChar c : text) {
            if (c == QChar(0x20AC))
                out.append('\x80'); // the euro sign; the rest used here is Latin-1
            else if (c.unicode() < 0x80 || (c.unicode() >= 0xA0 && c.unicode() <= 0xFF))
                out.append(char(c.unicode()));
            else
                return std::nullopt;
        }
        return out;
    }
    return std::nullopt;
}

// Locales the scripts ask for that the system lacks are made here, in a folder of the test's
// own (LOCPATH), so nothing outside the test changes.
class Locales {
public:
    // Empty when the locale is there or was made; otherwise why it could not be.
    QString ensure(const QString& name) {
        if (name.startsWith(QLatin1String("C.")) || name == QLatin1String("C") || has(name))
            return {};
        if (!m_dir.isValid())
            return QStringLiteral("no temporary folder for locales");
        const qsizetype dot = name.indexOf(QLatin1Char('.'));
        const QString base = name.left(dot);
        const QString charmap = dot < 0 ? QStringLiteral("UTF-8") : name.mid(dot + 1);
        QProcess make;
        make.start(QStringLiteral("localedef"), {QStringLiteral("-i"), base, QStringLiteral("-f"),
                                                 charmap, m_dir.filePath(name)});
        if (!make.waitForFinished(120000) || make.exitCode() != 0 ||
            !QDir(m_dir.filePath(name)).exists())
            return QStringLiteral("the system has no %1 locale and localedef could not make one "
                                  "(install the package locales): %2")
                .arg(name, QString::fromLocal8Bit(make.readAllStandardError()).trimmed());
        return {};
    }
    // The LOCPATH a run in that locale needs (glibc then reads no other), or empty.
    QString pathFor(const QString& name) const {
        return QDir(m_dir.filePath(name)).exists() ? m_dir.path() : QString();
    }

private:
    bool has(const QString& name) {
        if (!m_listed) {
            QProcess list;
            list.start(QStringLiteral("locale"), {QStringLiteral("-a")});
            list.waitForFinished(30000);
            for (const QByteArray& line : list.readAllStandardOutput().split('\n'))
                m_system << normal(QString::fromLatin1(line.trimmed()));
            m_listed = true;
        }
        return m_system.contains(normal(name)) || QDir(m_dir.filePath(name)).exists();
    }
    // "de_DE.UTF-8" and "de_DE.utf8" name the same locale.
    static QString normal(QString name) { return name.toLower().remove(QLatin1Char('-')); }
    QTemporaryDir m_dir;
    QStringList m_system;
    bool m_listed = false;
};

Locales& locales() {
    static Locales l;
    return l;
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
    QString scriptPath = path;
    QTemporaryDir encodedDir;
    if (!e.encoding.isEmpty()) {
        QFile source(path);
        QVERIFY(source.open(QIODevice::ReadOnly));
        const auto bytes = encoded(QString::fromUtf8(source.readAll()), e.encoding);
        QVERIFY2(bytes, qPrintable(QStringLiteral("cannot write in ") + e.encoding));
        scriptPath = encodedDir.filePath(QFileInfo(path).fileName());
        QFile out(scriptPath);
        QVERIFY(out.open(QIODevice::WriteOnly) && out.write(*bytes) == bytes->size());
    }
    args << scriptPath;
    for (const QString& next : e.thenRun)
        args << QFileInfo(path).dir().filePath(next);
    // The user's locale is part of what a script sees: each run states it.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const QString& name : env.keys())
        if (name.startsWith(QLatin1String("LC_")) || name == QLatin1String("LANG") ||
            name == QLatin1String("LANGUAGE"))
            env.remove(name);
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    for (const auto& [name, value] : e.env) {
        if (name.startsWith(QLatin1String("LC_")) || name == QLatin1String("LANG")) {
            if (const QString missing = locales().ensure(value); !missing.isEmpty())
                QSKIP(qPrintable(missing));
            if (name != QLatin1String("LC_ALL"))
                env.remove(QStringLiteral("LC_ALL"));
            if (const QString made = locales().pathFor(value); !made.isEmpty())
                env.insert(QStringLiteral("LOCPATH"), made);
        }
        env.insert(name, value);
    }
    QProcess p;
    p.setProcessEnvironment(env);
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
    if (!e.errorFile.isEmpty())
        QVERIFY2(err.contains(QLatin1Char('/') + e.errorFile + QLatin1Char(':')), qPrintable(err));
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
