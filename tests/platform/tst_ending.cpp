// Ended from outside: the signals reach the event loop, a last wish runs when the process exits
// past main(), and recovery copies are written whole, exactly, and only where they belong.

#include "platform/external_end.h"
#include "platform/recovery_store.h"
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

class TestEnding : public QObject {
    Q_OBJECT
private slots:
    void stateFolder_data();
    void stateFolder();
    void copiesComeOldestFirst();
    void writeKeepsBytesAndReplacesWhole();
    void failedWriteLeavesTheOldCopy();
    void signalsReachTheEventLoop();
    void lastWishRunsWhenTheProcessExits();
};

namespace {
QByteArray readBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}
} // namespace

void TestEnding::stateFolder_data() {
    QTest::addColumn<QString>("state"); // XDG_STATE_HOME
    QTest::addColumn<QString>("folder");
    QTest::newRow("set") << "/srv/state"
                         << "/srv/state/html-editor";
    QTest::newRow("trailing slash") << "/srv/state/"
                                    << "/srv/state/html-editor";
    QTest::newRow("unset") << ""
                           << "/home/u/.local/state/html-editor";
    // The base directory rules ignore a relative path.
    QTest::newRow("relative") << "state"
                              << "/home/u/.local/state/html-editor";
}

void TestEnding::stateFolder() {
    QFETCH(QString, state);
    QFETCH(QString, folder);
    const auto environment = [&](const char* name) {
        return qstrcmp(name, "XDG_STATE_HOME") == 0 ? state
               : qstrcmp(name, "HOME") == 0         ? QStringLiteral("/home/u")
                                                    : QString();
    };
    QCOMPARE(recovery_store::folder(environment), folder);
}

void TestEnding::copiesComeOldestFirst() {
    QTemporaryDir dir;
    const QDateTime first(QDate(2026, 1, 2), QTime(9, 59, 59, 999), Qt::UTC);
    const QStringList names = {recovery_store::copyName(first.addMSecs(1), 7),
                               recovery_store::copyName(first, 12345),
                               recovery_store::copyName(first.addDays(400), 3)};
    for (const QString& name : names)
        QVERIFY(
            recovery_store::writeAtomically(QFile::encodeName(dir.filePath(name)), "x").isEmpty());
    // Neither a half-written copy nor anything else in the folder is offered.
    QFile(dir.filePath(names[0] + ".part")).open(QIODevice::WriteOnly);
    QFile(dir.filePath("notes.txt")).open(QIODevice::WriteOnly);
    QCOMPARE(recovery_store::copies(dir.path()),
             QStringList({dir.filePath(names[1]), dir.filePath(names[0]), dir.filePath(names[2])}));
    QCOMPARE(recovery_store::copies(dir.filePath("missing")), QStringList());
}

// A copy holds the document's bytes as they are (a Windows-1252 page, NUL, lone CR); it is made
// in a new folder for the user alone, and a second write replaces the first whole.
void TestEnding::writeKeepsBytesAndReplacesWhole() {
    QTemporaryDir dir;
    const QString folder = dir.filePath("state/html-editor");
    const QString path = folder + "/copy.recovery";
    const QByteArray page("<p>caf\xe9\0\r\x81</p>", 13);
    QCOMPARE(recovery_store::writeAtomically(QFile::encodeName(path), page), QString());
    QCOMPARE(readBytes(path), page);
    struct stat info = {};
    QCOMPARE(::stat(QFile::encodeName(folder).constData(), &info), 0);
    QCOMPARE(int(info.st_mode & 0777), 0700);
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &info), 0);
    QCOMPARE(int(info.st_mode & 0777), 0600);
    QCOMPARE(recovery_store::writeAtomically(QFile::encodeName(path), "short"), QString());
    QCOMPARE(readBytes(path), QByteArray("short"));
    QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{"copy.recovery"});
}

void TestEnding::failedWriteLeavesTheOldCopy() {
    QTemporaryDir dir;
    const QString path = dir.filePath("copy.recovery");
    QCOMPARE(recovery_store::writeAtomically(QFile::encodeName(path), "old"), QString());
    // A folder standing where the temporary file goes makes the write fail half way.
    QVERIFY(QDir(dir.path()).mkdir("copy.recovery.part"));
    QVERIFY(!recovery_store::writeAtomically(QFile::encodeName(path), "new").isEmpty());
    QCOMPARE(readBytes(path), QByteArray("old"));
    // A folder that cannot be made (a file stands in the way) is a failure too.
    const QString blocked = dir.filePath("copy.recovery/state/x.recovery");
    QVERIFY(!recovery_store::writeAtomically(QFile::encodeName(blocked), "new").isEmpty());
    QCOMPARE(readBytes(path), QByteArray("old"));
}

// The handler does no work: each signal comes out of the event loop, and the program's default
// handling is back once the catcher goes.
void TestEnding::signalsReachTheEventLoop() {
    for (int signalNumber : EndSignals::caught) {
        {
            EndSignals catcher;
            QSignalSpy ended(&catcher, &EndSignals::ended);
            QCOMPARE(::raise(signalNumber), 0);
            QCOMPARE(ended.count(), 0);
            QVERIFY(ended.wait(5000));
            QCOMPARE(ended.takeFirst().at(0).toInt(), signalNumber);
        }
        struct sigaction current = {};
        QCOMPARE(::sigaction(signalNumber, nullptr, &current), 0);
        QVERIFY(current.sa_handler == SIG_DFL);
    }
}

// The toolkit ends the process with exit() when the display is lost: the wish runs then, and
// not when it was cleared before.
void TestEnding::lastWishRunsWhenTheProcessExits() {
    QTemporaryDir dir;
    for (bool cleared : {false, true}) {
        const QByteArray marker = QFile::encodeName(dir.filePath(cleared ? "cleared" : "kept"));
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            setLastWish([marker] { recovery_store::writeAtomically(marker, "text"); });
            if (cleared)
                setLastWish(nullptr);
            std::exit(1);
        }
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        QVERIFY(WIFEXITED(status));
        QCOMPARE(WEXITSTATUS(status), 1);
        QCOMPARE(QFile::exists(QFile::decodeName(marker)), !cleared);
    }
    QCOMPARE(readBytes(dir.filePath("kept")), QByteArray("text"));
}

QTEST_MAIN(TestEnding)
#include "tst_ending.moc"
