// Append from Webpage and Import through the main window, timed.
//
// 1. A 1 KB page appended to a 100 MB document against the same page appended to an empty
//    one: the cost of an append must not grow with the document. A 64 KB document that fills
//    the window shows how much of the difference is painting a full window of text.
// 2. Import of a 20 MB file into an empty document against the floor: the same file read in
//    one step and appended to a bare Scintilla box with no undo history.
//
// Each timing covers the command and the repaint it asks for, on shown windows.
// Usage: bench_transfer [document MB = 100] [import MB = 20] [append repeats = 100]

#include "app/form1.h"
#include "platform/platform.h"
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <Qsci/qsciscintillabase.h>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// Every file dialog answers with the same path.
class FixedDialogs : public DialogBackend {
public:
    QString path;
    std::optional<QString> openFile(const QStringList&, const QString&) override { return path; }
    std::optional<QString> saveFile(const QStringList&, const QString&) override { return path; }
    std::optional<OleColor> color(OleColor) override { return std::nullopt; }
    std::optional<QFont> font(const QFont&) override { return std::nullopt; }
};

QByteArray htmlLines(qint64 size) {
    const QByteArray line("<p class=\"x\">Some paragraph text of a hand-written page.</p>\r\n");
    QByteArray data;
    data.reserve(size);
    while (data.size() + line.size() <= size)
        data.append(line);
    data.append(QByteArray(size - data.size(), 'x'));
    return data;
}

void writeFile(const QString& path, const QByteArray& data) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size())
        qFatal("cannot write %s", qPrintable(path));
}

struct Stats {
    double command; // median ms of the command alone
    double painted; // median ms of the command and the repaint it leaves
    double paintedMin;
};

double median(std::vector<double> ms) {
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

// Times `work`, with `before` run untimed each time.
Stats timeRuns(int runs, const std::function<void()>& before, const std::function<void()>& work) {
    std::vector<double> command;
    std::vector<double> painted;
    for (int i = 0; i < runs; ++i) {
        if (before)
            before();
        QCoreApplication::processEvents();
        QElapsedTimer timer;
        timer.start();
        work();
        command.push_back(timer.nsecsElapsed() / 1e6);
        QCoreApplication::processEvents();
        painted.push_back(timer.nsecsElapsed() / 1e6);
    }
    return {median(command), median(painted), *std::min_element(painted.begin(), painted.end())};
}

void print(const char* what, const Stats& stats, const Stats* base = nullptr) {
    std::printf("  %-34s %9.3f %9.3f %9.3f", what, stats.command, stats.painted, stats.paintedMin);
    if (base)
        std::printf("   x%.2f x%.2f x%.2f", stats.command / base->command,
                    stats.painted / base->painted, stats.paintedMin / base->paintedMin);
    std::printf("\n");
}

struct Editor {
    std::unique_ptr<Platform> platform;
    FixedDialogs* dialogs;
    std::unique_ptr<Form1> form;

    explicit Editor(const QString& path) {
        platform = Platform::makeQt();
        auto fixed = std::make_unique<FixedDialogs>();
        fixed->path = path;
        dialogs = fixed.get();
        platform->dialogs = std::move(fixed);
        form = std::make_unique<Form1>(*platform);
        form->show();
        QCoreApplication::processEvents();
    }
};

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const qint64 documentMb = argc > 1 ? atoll(argv[1]) : 100;
    const qint64 importMb = argc > 2 ? atoll(argv[2]) : 20;
    const int appendRuns = argc > 3 ? atoi(argv[3]) : 100;
    const int importRuns = 7;

    QTemporaryDir dir;
    const QString pagePath = dir.filePath(QStringLiteral("page.htm"));
    const QString importPath = dir.filePath(QStringLiteral("import.txt"));
    writeFile(pagePath, htmlLines(1024));
    const QByteArray importData = htmlLines(importMb << 20);
    writeFile(importPath, importData);

    // 1. Append a 1 KB page: empty document, one that fills the window, and a large one.
    Editor small(pagePath);
    const Stats toEmpty = timeRuns(
        appendRuns, [&] { small.form->mnunew_Click(); }, [&] { small.form->mnu_append_Click(); });
    Editor full(pagePath);
    full.form->document().text().appendBytes(htmlLines(64 << 10));
    const Stats toFull = timeRuns(appendRuns, nullptr, [&] { full.form->mnu_append_Click(); });
    Editor large(pagePath);
    large.form->document().text().appendBytes(htmlLines(documentMb << 20));
    QCoreApplication::processEvents();
    const Stats toLarge = timeRuns(appendRuns, nullptr, [&] { large.form->mnu_append_Click(); });
    const qint64 largeLength = large.form->txtscript->byteLength();
    large.form.reset();

    // 2. Import 20 MB against the floor.
    Editor importer(importPath);
    const Stats imported = timeRuns(
        importRuns, [&] { importer.form->mnunew_Click(); },
        [&] { importer.form->mnu_import_textfile_Click(); });
    if (importer.form->txtscript->byteLength() != importData.size())
        qFatal("import read %lld bytes", importer.form->txtscript->byteLength());
    importer.form.reset();

    std::unique_ptr<QsciScintillaBase> bare;
    const Stats floor = timeRuns(
        importRuns,
        [&] {
            bare = std::make_unique<QsciScintillaBase>();
            bare->SendScintilla(QsciScintillaBase::SCI_SETUNDOCOLLECTION, 0L);
            bare->show();
        },
        [&] {
            QFile file(importPath);
            if (!file.open(QIODevice::ReadOnly))
                qFatal("cannot read %s", qPrintable(importPath));
            const QByteArray data = file.readAll();
            bare->SendScintilla(QsciScintillaBase::SCI_APPENDTEXT, long(data.size()),
                                data.constData());
        });

    std::printf("Append from Webpage, 1 KB page, %d runs; ms: command, with repaint, its min\n",
                appendRuns);
    print("to an empty document", toEmpty);
    print("to 64 KB (fills the window)", toFull, &toEmpty);
    const QByteArray largeName = "to " + QByteArray::number(largeLength) + " bytes";
    print(largeName.constData(), toLarge, &toEmpty);
    std::printf("  %-34s %9s %9s %9s   x%.2f x%.2f x%.2f\n", "  large against 64 KB", "", "", "",
                toLarge.command / toFull.command, toLarge.painted / toFull.painted,
                toLarge.paintedMin / toFull.paintedMin);
    std::printf("Import Text File, %lld MB file, %d runs; ms: command, with repaint, its min\n",
                importMb, importRuns);
    print("floor: read + bare append", floor);
    print("Import into an empty document", imported, &floor);
    return 0;
}
