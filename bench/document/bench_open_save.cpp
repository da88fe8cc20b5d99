// Open and Save of 1, 20 and 100 MB of HTML-like text through the main window's commands
// (dialogs scripted), side by side with their floors: the same bytes appended straight into a
// bare QsciScintillaBase, and written with a bare QFile.
//
//   bench_open_save            the timing table
//   bench_open_save --peak MB  one Open of MB megabytes in this process, then its peak memory
//   bench_open_save --open FILE  the same for a given file

#include "../peak_memory.h"
#include "app/form1.h"
#include "scripted_platform.h"
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <Qsci/qsciscintillabase.h>
#include <algorithm>
#include <cstdio>
#include <unistd.h>

namespace {
QByteArray htmlLike(qint64 bytes) {
    const QByteArray lines[] = {
        "<div class=\"section\">\r\n",
        "  <p>Hand-written page text, with <a href=\"page.htm\">a link</a> and more.</p>\r\n",
        "  <img src=\"picture.jpg\" width=\"120\" height=\"80\" alt=\"\">\r\n", "</div>\r\n"};
    QByteArray data;
    data.reserve(bytes);
    for (int i = 0; data.size() < bytes; ++i)
        data.append(lines[i % 4]);
    data.truncate(bytes);
    return data;
}

template <typename F> double bestMs(int runs, F&& run) {
    double best = 1e18;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        run();
        best = std::min(best, timer.nsecsElapsed() / 1e6);
    }
    return best;
}

// Each run opens into a fresh, empty box; making the box is not timed.
double floorOpen(const QString& path) {
    double best = 1e18;
    for (int i = 0; i < 3; ++i) {
        QsciScintillaBase box;
        best = std::min(best, bestMs(1, [&] {
                            QFile file(path);
                            file.open(QIODevice::ReadOnly);
                            const QByteArray data = file.readAll();
                            box.SendScintilla(QsciScintillaBase::SCI_SETUNDOCOLLECTION, 0UL);
                            box.SendScintilla(QsciScintillaBase::SCI_APPENDTEXT,
                                              (unsigned long)data.size(), data.constData());
                        }));
    }
    return best;
}

double editorOpen(const QString& path) {
    double best = 1e18;
    for (int i = 0; i < 3; ++i) {
        ScriptedPlatform p;
        Form1 form(*p.platform);
        p.dialogs->files << path;
        best = std::min(best, bestMs(1, [&] { form.mnuopen_Click(); }));
    }
    return best;
}

// The bare write, optionally made durable the way the editor's save is (fdatasync before the
// new file replaces the old one).
double floorSave(const QByteArray& data, const QString& out, bool sync) {
    return bestMs(3, [&] {
        QFile file(out);
        file.open(QIODevice::WriteOnly);
        file.write(data);
        file.write("\r\n");
        file.flush();
        if (sync)
            ::fdatasync(file.handle());
        file.close();
    });
}

double editorSave(Form1& form, ScriptedPlatform& p, const QString& out) {
    return bestMs(3, [&] {
        QFile::remove(out);
        p.dialogs->files << out;
        form.mnusave_Click();
    });
}
// Save over a file of the same size that has a second hard link: the text goes over the file
// itself, after a synced copy of its old text.
double editorSaveInPlace(Form1& form, ScriptedPlatform& p, const QString& out,
                         const QByteArray& old) {
    double best = 1e18;
    for (int i = 0; i < 3; ++i) {
        QFile::remove(out);
        {
            QFile file(out);
            file.open(QIODevice::WriteOnly);
            file.write(old);
        }
        ::link(QFile::encodeName(out).constData(),
               QFile::encodeName(out + QStringLiteral(".hard")).constData());
        p.dialogs->files << out;
        p.messages->answers << msgbox::Yes;
        QElapsedTimer timer;
        timer.start();
        form.mnusave_Click();
        best = std::min(best, timer.nsecsElapsed() / 1e6);
        QFile::remove(out + QStringLiteral(".hard"));
    }
    return best;
}
} // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const QStringList args = app.arguments();

    const bool given = args.size() == 3 && args[1] == QLatin1String("--open");
    if (given || (args.size() == 3 && args[1] == QLatin1String("--peak"))) {
        const QString path = given ? args[2] : dir.filePath(QStringLiteral("peak.htm"));
        const qint64 mb = given ? QFileInfo(path).size() >> 20 : args[2].toLongLong();
        if (!given) {
            // Written a megabyte at a time, so making the file does not raise the peak.
            QFile file(path);
            file.open(QIODevice::WriteOnly);
            const QByteArray chunk = htmlLike(1 << 20);
            for (qint64 i = 0; i < mb; ++i)
                file.write(chunk);
        }
        const long before = peakKb();
        ScriptedPlatform p;
        Form1 form(*p.platform);
        p.dialogs->files << path;
        QElapsedTimer timer;
        timer.start();
        form.mnuopen_Click();
        const double ms = timer.nsecsElapsed() / 1e6;
        std::printf("Open of %lld MB: %.0f ms, peak resident memory %.1f MB (%.2f x the file; "
                    "%.1f MB before the Open)\n",
                    mb, ms, peakKb() / 1024.0, peakKb() / 1024.0 / double(mb), before / 1024.0);
        return 0;
    }

    std::printf("| size | Open | floor (bare Scintilla append) | ratio | Save | floor (bare "
                "QFile) | ratio | bare QFile + fdatasync | ratio | Save over a hard-linked file "
                "| ratio to Save |\n"
                "|---|---|---|---|---|---|---|---|---|---|---|\n");
    for (qint64 mb : {1, 20, 100}) {
        const QByteArray data = htmlLike(mb << 20);
        const QString path = dir.filePath(QStringLiteral("in.htm"));
        {
            QFile file(path);
            file.open(QIODevice::WriteOnly);
            file.write(data);
        }
        const double fOpen = floorOpen(path);
        const double eOpen = editorOpen(path);
        const QString out = dir.filePath(QStringLiteral("out.htm"));
        const double fSave = floorSave(data, out, false);
        const double fSaveSync = floorSave(data, out, true);
        ScriptedPlatform p;
        Form1 form(*p.platform);
        form.document().text().appendBytes(data);
        const double eSave = editorSave(form, p, out);
        const double eSaveInPlace = editorSaveInPlace(form, p, out, data);
        std::printf("| %lld MB | %.1f ms | %.1f ms | %.2f | %.1f ms | %.1f ms | %.2f | %.1f ms | "
                    "%.2f | %.1f ms | %.2f |\n",
                    mb, eOpen, fOpen, eOpen / fOpen, eSave, fSave, eSave / fSave, fSaveSync,
                    eSave / fSaveSync, eSaveInPlace, eSaveInPlace / eSave);
        std::fflush(stdout);
    }
    return 0;
}
