// A saved file stays the same file to its user: its other hard links see the new text, its
// owner, group, mode, ACL and extended attributes stay, and a folder that takes no new file
// does not stop the save. Where the text is written over the file itself, a full disk or a
// process killed half way never loses the old text. Names that are not UTF-8 save under
// themselves.

#include "full_filesystem.h"
#include "platform/file_names.h"
#include "platform/files.h"
#include "scripted_platform.h"
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {
constexpr uid_t someUser = 12345;
constexpr gid_t someGroup = 12345;
constexpr uid_t otherUser = 23456;

QByteArray bytesOf(const QString& path) {
    return file_names::toBytes(path);
}

struct stat statusOf(const QString& path) {
    struct stat status {};
    if (::stat(bytesOf(path).constData(), &status) != 0)
        status.st_ino = 0;
    return status;
}

// The names in a folder as the system gives them, bytes and all (Qt skips names that are not
// UTF-8).
QList<QByteArray> namesIn(const QString& folder) {
    QList<QByteArray> names;
    if (DIR* dir = ::opendir(bytesOf(folder).constData())) {
        while (const dirent* entry = ::readdir(dir))
            if (qstrcmp(entry->d_name, ".") != 0 && qstrcmp(entry->d_name, "..") != 0)
                names << entry->d_name;
        ::closedir(dir);
    }
    std::sort(names.begin(), names.end());
    return names;
}

QByteArray contentOf(const QString& path) {
    QByteArray data;
    const int fd = ::open(bytesOf(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return "(missing)";
    char buffer[65536];
    for (ssize_t got; (got = ::read(fd, buffer, sizeof buffer)) > 0;)
        data.append(buffer, got);
    ::close(fd);
    return data;
}

void putContent(const QString& path, const QByteArray& data) {
    const int fd =
        ::open(bytesOf(path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    QVERIFY(fd >= 0);
    QCOMPARE(::write(fd, data.constData(), size_t(data.size())), ssize_t(data.size()));
    ::close(fd);
}

QString run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished();
    return QString::fromLocal8Bit(process.readAllStandardOutput() + process.readAllStandardError());
}

QByteArray attribute(const QString& path, const char* name) {
    char value[256];
    const ssize_t size = ::getxattr(bytesOf(path).constData(), name, value, sizeof value);
    return size < 0 ? QByteArray("(none)") : QByteArray(value, size);
}

// Runs `work` in a child process with the given user and group (a process that is not root,
// as most users run the editor); its text comes back, or why it did not.
QString runAs(uid_t user, gid_t group, const std::function<QString()>& work) {
    int pipe[2];
    if (::pipe(pipe) != 0)
        return QStringLiteral("no pipe");
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipe[0]);
        QByteArray answer = "could not become the user";
        if (::setgroups(0, nullptr) == 0 && ::setresgid(group, group, group) == 0 &&
            ::setresuid(user, user, user) == 0)
            answer = work().toUtf8();
        (void)!::write(pipe[1], answer.constData(), size_t(answer.size()));
        ::_exit(0);
    }
    ::close(pipe[1]);
    QByteArray answer;
    char buffer[4096];
    for (ssize_t got; (got = ::read(pipe[0], buffer, sizeof buffer)) > 0;)
        answer.append(buffer, got);
    ::close(pipe[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return QString::fromUtf8(answer);
}

#define NEEDS_ROOT(what)                                                                           \
    if (::geteuid() != 0)                                                                          \
        QSKIP(what " needs root, to give files to other users");
} // namespace

class TestFileIdentity : public QObject {
    Q_OBJECT
private slots:
    void hardLinksSeeTheNewText();
    void aLinkStaysALink();
    void anotherOwnersFileKeepsOwnerAclAndAttributes();
    void processesThatAreNotRootKeepTheFile_data();
    void processesThatAreNotRootKeepTheFile();
    void noPlaceForTheCopyLeavesTheFile();
    void failedWriteOverTheFileRestoresIt_data();
    void failedWriteOverTheFileRestoresIt();
    void fullDiskDuringWriteOverTheFile();
    void killedSaveLeavesOldTextRecoverable_data();
    void killedSaveLeavesOldTextRecoverable();
    void namesThatAreNotUtf8RoundTrip_data();
    void namesThatAreNotUtf8RoundTrip();
    void commandLineNames_data();
    void commandLineNames();
    void relativeNamesInDeepOrRemovedFolders();
    void latin1NameSavesUnderItself();
};

void TestFileIdentity::hardLinksSeeTheNewText() {
    QTemporaryDir dir;
    const QString page = dir.filePath(QStringLiteral("page.htm"));
    const QString other = dir.filePath(QStringLiteral("other.htm"));
    putContent(page, "old text\r\n");
    QCOMPARE(::link(bytesOf(page).constData(), bytesOf(other).constData()), 0);
    const ino_t inode = statusOf(page).st_ino;
    Files files;
    const WriteResult result = files.writeAtomic(page, {"new text", "\r\n"});
    QVERIFY2(result.ok(), qPrintable(result.error));
    QCOMPARE(contentOf(page), QByteArray("new text\r\n"));
    QCOMPARE(contentOf(other), QByteArray("new text\r\n"));
    QCOMPARE(statusOf(page).st_ino, inode);
    QCOMPARE(statusOf(page).st_nlink, nlink_t(2));
    // The copy of the old text is gone once the new text is on disk.
    QCOMPARE(namesIn(dir.path()), (QList<QByteArray>{"other.htm", "page.htm"}));
}

// Saving through a symbolic link writes the file it names; the link stays a link.
void TestFileIdentity::aLinkStaysALink() {
    QTemporaryDir dir;
    const QString page = dir.filePath(QStringLiteral("site/page.htm"));
    const QString link = dir.filePath(QStringLiteral("page.htm"));
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("site")));
    putContent(page, "old text\r\n");
    QCOMPARE(::symlink("site/page.htm", bytesOf(link).constData()), 0);
    Files files;
    const WriteResult result = files.writeAtomic(link, {"new text", "\r\n"});
    QVERIFY2(result.ok(), qPrintable(result.error));
    struct stat status {};
    QCOMPARE(::lstat(bytesOf(link).constData(), &status), 0);
    QVERIFY(S_ISLNK(status.st_mode));
    QCOMPARE(contentOf(page), QByteArray("new text\r\n"));
    QCOMPARE(namesIn(dir.filePath(QStringLiteral("site"))), QList<QByteArray>{"page.htm"});
}

void TestFileIdentity::anotherOwnersFileKeepsOwnerAclAndAttributes() {
    NEEDS_ROOT("saving another user's file");
    if (QStandardPaths::findExecutable(QStringLiteral("setfacl")).isEmpty())
        QSKIP("setfacl and getfacl (package acl) are not installed");
    QTemporaryDir dir;
    const QString page = dir.filePath(QStringLiteral("page.htm"));
    putContent(page, "old text\r\n");
    QCOMPARE(::chown(bytesOf(page).constData(), someUser, someGroup), 0);
    QCOMPARE(::chmod(bytesOf(page).constData(), 0640), 0);
    const QString aclSet = run(QStringLiteral("setfacl"), {"-m", "u:23456:rw", page});
    QVERIFY2(aclSet.isEmpty(), qPrintable(aclSet));
    if (::setxattr(bytesOf(page).constData(), "user.origin", "scanner", 7, 0) != 0)
        QSKIP("this file system takes no user extended attributes");
    const QString aclBefore = run(QStringLiteral("getfacl"), {"-c", page});
    QVERIFY(aclBefore.contains(QStringLiteral("user:23456:rw-")));
    const struct stat before = statusOf(page);

    Files files;
    const WriteResult result = files.writeAtomic(page, {"new text", "\r\n"});
    QVERIFY2(result.ok(), qPrintable(result.error));
    QCOMPARE(contentOf(page), QByteArray("new text\r\n"));
    const struct stat after = statusOf(page);
    QCOMPARE(after.st_uid, before.st_uid);
    QCOMPARE(after.st_gid, before.st_gid);
    QCOMPARE(after.st_mode, before.st_mode);
    QCOMPARE(run(QStringLiteral("getfacl"), {"-c", page}), aclBefore);
    QCOMPARE(attribute(page, "user.origin"), QByteArray("scanner"));
    QCOMPARE(namesIn(dir.path()), QList<QByteArray>{"page.htm"});
}

// A user who may write the file but cannot make it anew (another owner's group-writable
// file, a folder that takes no new file) saves it in place: same file, same owner.
void TestFileIdentity::processesThatAreNotRootKeepTheFile_data() {
    QTest::addColumn<uid_t>("fileOwner");
    QTest::addColumn<int>("fileMode");
    QTest::addColumn<uid_t>("folderOwner");
    QTest::addColumn<int>("folderMode");
    QTest::newRow("another owner's file, group may write") << otherUser << 0664 << someUser << 0755;
    QTest::newRow("own file, folder takes no new file") << someUser << 0644 << uid_t(0) << 0755;
    QTest::newRow("another owner's file in a folder that takes no new file")
        << otherUser << 0666 << uid_t(0) << 0755;
}

void TestFileIdentity::processesThatAreNotRootKeepTheFile() {
    QFETCH(uid_t, fileOwner);
    QFETCH(int, fileMode);
    QFETCH(uid_t, folderOwner);
    QFETCH(int, folderMode);
    NEEDS_ROOT("running a save as another user");
    QTemporaryDir top;
    QVERIFY(::chmod(bytesOf(top.path()).constData(), 0755) == 0);
    const QString folder = top.filePath(QStringLiteral("site"));
    const QString cache = top.filePath(QStringLiteral("cache"));
    QVERIFY(QDir().mkpath(folder) && QDir().mkpath(cache));
    QCOMPARE(::chown(bytesOf(cache).constData(), someUser, someGroup), 0);
    const QString page = folder + QStringLiteral("/page.htm");
    putContent(page, "old text\r\n");
    QCOMPARE(::chown(bytesOf(page).constData(), fileOwner, someGroup), 0);
    QCOMPARE(::chmod(bytesOf(page).constData(), mode_t(fileMode)), 0);
    QCOMPARE(::chown(bytesOf(folder).constData(), folderOwner, someGroup), 0);
    QCOMPARE(::chmod(bytesOf(folder).constData(), mode_t(folderMode)), 0);
    const struct stat before = statusOf(page);
    qputenv("XDG_CACHE_HOME", bytesOf(cache));

    const QString answer = runAs(someUser, someGroup, [&] {
        Files files;
        const WriteResult result = files.writeAtomic(page, {"new text", "\r\n"});
        return result.ok() ? QStringLiteral("saved") : result.error;
    });
    qunsetenv("XDG_CACHE_HOME");
    QCOMPARE(answer, QStringLiteral("saved"));
    QCOMPARE(contentOf(page), QByteArray("new text\r\n"));
    const struct stat after = statusOf(page);
    QCOMPARE(after.st_ino, before.st_ino);
    QCOMPARE(after.st_uid, before.st_uid);
    QCOMPARE(after.st_mode, before.st_mode);
    QCOMPARE(namesIn(folder), QList<QByteArray>{"page.htm"});
    // The copy kept in the cache folder while the file was written is gone too.
    QCOMPARE(namesIn(cache + QStringLiteral("/html-editor")), QList<QByteArray>{});
}

// Where neither the file's folder nor the cache folder takes the copy of the old text, the file
// is not written over: it keeps its text, and the reason says why.
void TestFileIdentity::noPlaceForTheCopyLeavesTheFile() {
    NEEDS_ROOT("running a save as another user");
    QTemporaryDir top;
    QVERIFY(::chmod(bytesOf(top.path()).constData(), 0755) == 0);
    const QString folder = top.filePath(QStringLiteral("site"));
    const QString cache = top.filePath(QStringLiteral("cache")); // root's: takes nothing
    QVERIFY(QDir().mkpath(folder) && QDir().mkpath(cache));
    const QString page = folder + QStringLiteral("/page.htm");
    putContent(page, "old text\r\n");
    QCOMPARE(::chmod(bytesOf(page).constData(), 0666), 0);
    qputenv("XDG_CACHE_HOME", bytesOf(cache));
    const QString answer = runAs(someUser, someGroup, [&] {
        Files files;
        const WriteResult result = files.writeAtomic(page, {"new text", "\r\n"});
        return result.ok() ? QStringLiteral("saved") : result.error + result.oldTextIn;
    });
    qunsetenv("XDG_CACHE_HOME");
    QVERIFY2(answer.startsWith(QStringLiteral("The folder takes no new file")), qPrintable(answer));
    QCOMPARE(contentOf(page), QByteArray("old text\r\n"));
    QCOMPARE(namesIn(folder), QList<QByteArray>{"page.htm"});
}

// A write that fails half way over the file itself puts the old text back.
void TestFileIdentity::failedWriteOverTheFileRestoresIt_data() {
    QTest::addColumn<qint64>("failAfter");
    QTest::newRow("nothing written") << qint64(0);
    QTest::newRow("part of the new text written") << qint64(5);
    QTest::newRow("more than the old text written") << qint64(20000);
}

void TestFileIdentity::failedWriteOverTheFileRestoresIt() {
    QFETCH(qint64, failAfter);
    QTemporaryDir dir;
    const QString page = dir.filePath(QStringLiteral("page.htm"));
    const QString other = dir.filePath(QStringLiteral("other.htm"));
    const QByteArray old = QByteArray(3000, 'o') + "\r\nold end\r\n";
    putContent(page, old);
    QCOMPARE(::link(bytesOf(page).constData(), bytesOf(other).constData()), 0);
    ScriptedFiles files;
    files.failWriteAfter = failAfter;
    const QByteArray text(40000, 'n');
    const WriteResult result = files.writeAtomic(page, {text, "\r\n"});
    QVERIFY(!result.ok());
    QVERIFY2(result.oldTextIn.isEmpty(), qPrintable(result.oldTextIn));
    QCOMPARE(contentOf(page), old);
    QCOMPARE(contentOf(other), old);
    QCOMPARE(namesIn(dir.path()), (QList<QByteArray>{"other.htm", "page.htm"}));
}

void TestFileIdentity::fullDiskDuringWriteOverTheFile() {
    MOUNT_FULL_FILESYSTEM(disk);
    const QString page = disk.path(QStringLiteral("page.htm"));
    const QString other = disk.path(QStringLiteral("other.htm"));
    const QByteArray old = QByteArray(3000, 'o') + "\r\nold end\r\n";
    putContent(page, old);
    QCOMPARE(::link(bytesOf(page).constData(), bytesOf(other).constData()), 0);
    // Room for the copy of the old text, not for the new text.
    disk.fill(16 << 10);
    Files files;
    const WriteResult result = files.writeAtomic(page, {QByteArray(64 << 10, 'n'), "\r\n"});
    QVERIFY(!result.ok());
    QVERIFY2(result.error.contains(QStringLiteral("No space left on device")),
             qPrintable(result.error));
    QCOMPARE(contentOf(page), old);
    QCOMPARE(contentOf(other), old);
    QCOMPARE(namesIn(disk.path(QString())),
             (QList<QByteArray>{".filler", "other.htm", "page.htm"}));
}

// A save killed half way: the file holds its old text, or the copy beside it does.
void TestFileIdentity::killedSaveLeavesOldTextRecoverable_data() {
    QTest::addColumn<bool>("hardLinked");
    QTest::newRow("a new file replaces the old") << false;
    QTest::newRow("the text goes over the file itself") << true;
}

void TestFileIdentity::killedSaveLeavesOldTextRecoverable() {
    QFETCH(bool, hardLinked);
    QTemporaryDir dir;
    const QString page = dir.filePath(QStringLiteral("page.htm"));
    const QByteArray old = QByteArray(100000, 'o') + "\r\nold end\r\n";
    putContent(page, old);
    if (hardLinked)
        QCOMPARE(::link(bytesOf(page).constData(),
                        bytesOf(dir.filePath(QStringLiteral("other.htm"))).constData()),
                 0);
    int pipe[2];
    QCOMPARE(::pipe(pipe), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        // Stops for good after the first block of the new text, until killed.
        struct StoppingFiles : Files {
            int signal;
            qint64 writeBlock(int fd, const char* data, qint64 size) override {
                const qint64 written = Files::writeBlock(fd, data, size);
                (void)!::write(signal, "w", 1);
                for (;;)
                    ::pause();
                return written;
            }
        } files;
        files.signal = pipe[1];
        files.writeAtomic(page, {QByteArray(10 << 20, 'n'), "\r\n"});
        ::_exit(0);
    }
    ::close(pipe[1]);
    char mark = 0;
    QCOMPARE(::read(pipe[0], &mark, 1), ssize_t(1));
    ::close(pipe[0]);
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);

    const QList<QByteArray> names = namesIn(dir.path());
    QList<QByteArray> oldTexts;
    for (const QByteArray& name : names)
        if (contentOf(dir.filePath(QString::fromUtf8(name))) == old)
            oldTexts << name;
    if (hardLinked) {
        // The file is half written; its old text is whole in the copy, and says whose it is.
        QCOMPARE(oldTexts.size(), 1);
        QVERIFY2(oldTexts[0].startsWith("page.htm.old-"), oldTexts[0].constData());
    } else {
        QCOMPARE(oldTexts, QList<QByteArray>{"page.htm"});
    }
}

void TestFileIdentity::namesThatAreNotUtf8RoundTrip_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("Latin-1") << QByteArray("caf\xe9.html");
    QTest::newRow("UTF-8") << QByteArray("caf\xc3\xa9.html");
    QTest::newRow("a cut UTF-8 character") << QByteArray("\xe2\x82.htm");
    QTest::newRow("an overlong slash") << QByteArray("a\xc0\xaf"
                                                     "b");
    QTest::newRow("an encoded surrogate") << QByteArray("\xed\xa0\x80\xed\xb3\xa9");
    QTest::newRow("past U+10FFFF") << QByteArray("\xf4\x90\x80\x80");
    QTest::newRow("every high byte") << [] {
        QByteArray all;
        for (int b = 0x80; b <= 0xFF; ++b)
            all += char(b);
        return all;
    }();
}

void TestFileIdentity::namesThatAreNotUtf8RoundTrip() {
    QFETCH(QByteArray, bytes);
    const QString name = file_names::fromBytes(bytes);
    QCOMPARE(file_names::toBytes(name), bytes);
    if (QString::fromUtf8(bytes).toUtf8() == bytes)
        QCOMPARE(name, QString::fromUtf8(bytes)); // UTF-8 names are their own text
    else
        QVERIFY(file_names::shown(name).contains(QChar::ReplacementCharacter));
}

void TestFileIdentity::commandLineNames_data() {
    QTest::addColumn<QByteArray>("argument");
    QTest::addColumn<QByteArray>("path"); // "./" stands for the current folder
    QTest::newRow("relative, Latin-1")
        << QByteArray("caf\xe9.html") << QByteArray("./caf\xe9.html");
    QTest::newRow("absolute") << QByteArray("/tmp/x/../caf\xe9.html")
                              << QByteArray("/tmp/caf\xe9.html");
    QTest::newRow("file address, escaped byte")
        << QByteArray("file:///tmp/caf%E9.html") << QByteArray("/tmp/caf\xe9.html");
    QTest::newRow("file address on localhost, escaped space")
        << QByteArray("file://localhost/tmp/a%20b.htm") << QByteArray("/tmp/a b.htm");
}

void TestFileIdentity::commandLineNames() {
    QFETCH(QByteArray, argument);
    QFETCH(QByteArray, path);
    if (path.startsWith("./"))
        path = QDir::currentPath().toUtf8() + path.sliced(1);
    QCOMPARE(file_names::toBytes(file_names::absoluteFromArgument(argument)), path);
}

// A relative name given in a folder deeper than the system's path limit is that folder's file
// (Qt knows no current folder there, and the name went to whatever folder the dialog showed);
// in a folder removed since, it names nothing.
void TestFileIdentity::relativeNamesInDeepOrRemovedFolders() {
    QTemporaryDir dir;
    const QByteArray start = bytesOf(QDir::currentPath());
    const QByteArray part(200, 'd');
    QVERIFY(::chdir(bytesOf(dir.path()).constData()) == 0);
    QByteArray deep = bytesOf(dir.path());
    for (int i = 0; i < 22; ++i) {
        QVERIFY(::mkdir(part.constData(), 0700) == 0 && ::chdir(part.constData()) == 0);
        deep += '/' + part;
    }
    QVERIFY(deep.size() > PATH_MAX);
    const QByteArray inDeep = file_names::toBytes(file_names::absoluteFromArgument("page.htm"));
    QVERIFY(::mkdir("gone", 0700) == 0 && ::chdir("gone") == 0 && ::rmdir("../gone") == 0);
    const QString inGone = file_names::absoluteFromArgument("page.htm");
    QVERIFY(::chdir(start.constData()) == 0);
    QCOMPARE(inDeep, deep + "/page.htm");
    QCOMPARE(inGone, QString());
    QVERIFY(file_names::absoluteFromArgument("/tmp/page.htm") == QStringLiteral("/tmp/page.htm"));
    // Qt cannot remove what is deeper than the limit either.
    QVERIFY(QProcess::execute(QStringLiteral("rm"), {"-rf", dir.path()}) == 0);
}

void TestFileIdentity::latin1NameSavesUnderItself() {
    QTemporaryDir dir;
    const QString name = dir.filePath(file_names::fromBytes("caf\xe9.html"));
    putContent(name, "<p>caf\xe9</p>");
    Files files;
    QCOMPARE(files.FileExists(name), VbTrue);
    const ReadResult read = files.readAll(name);
    QVERIFY2(read.ok(), qPrintable(read.error));
    QCOMPARE(read.data, QByteArray("<p>caf\xe9</p>"));
    const WriteResult written = files.writeAtomic(name, {read.data, "\r\n"});
    QVERIFY2(written.ok(), qPrintable(written.error));
    QCOMPARE(namesIn(dir.path()), QList<QByteArray>{"caf\xe9.html"});
    QCOMPARE(contentOf(name), QByteArray("<p>caf\xe9</p>\r\n"));
    // Qt's own clean-up does not see the name.
    ::unlink(bytesOf(name).constData());
}

QTEST_GUILESS_MAIN(TestFileIdentity)
#include "tst_file_identity.moc"
