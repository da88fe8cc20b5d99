// What one long line costs to draw: a shown text box gets a single line of N megabytes (NUL
// bytes or letters), the caret goes to its end, the window paints, and the peak resident
// memory is read. One line per process, so the peaks do not mix.
//
//   bench_line_memory MB nul|text

#include "../peak_memory.h"
#include "document/text_model.h"
#include "platform/textbox.h"
#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: bench_line_memory MB nul|text\n");
        return 2;
    }
    const qint64 mb = args[1].toLongLong();
    const bool nul = args[2] == QLatin1String("nul");
    TextModel text;
    TextBox box(text);
    box.resize(800, 600);
    box.show();
    QApplication::processEvents();
    const long before = peakKb();
    QElapsedTimer timer;
    timer.start();
    {
        const QByteArray block(1 << 20, nul ? '\0' : 'a');
        TextModel::Append append(text, mb << 20);
        for (qint64 i = 0; i < mb; ++i)
            append.add(block);
    }
    box.setSelStart(box.textLength());
    box.repaint();
    QApplication::processEvents();
    std::printf("one line of %lld MB (%s): drawn in %.1f s, peak resident memory %.1f MB "
                "(%.1f x the line; %.1f MB before)\n",
                mb, nul ? "NUL bytes" : "letters", timer.elapsed() / 1000.0, peakKb() / 1024.0,
                (peakKb() - before) / 1024.0 / double(mb), before / 1024.0);
    return 0;
}
