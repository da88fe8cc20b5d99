// Find, Replace All and typing on large documents, each beside its floor in the same run.
// Run: QT_QPA_PLATFORM=offscreen build/bench/edit/bench_edit [find|replace|type|line]
//      ... bench_edit pasted-line [KB [MB]]: a line of KB kilobytes pasted at the end of MB
//      megabytes of lines that came without styles, then keys typed at its end

#include "../peak_memory.h"
#include "app/form1.h"
#include "edit/frm_replace.h"
#include "edit/search_rule.h"
#include "platform/platform.h"
#include "platform/textbox.h"
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QtTest>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>

namespace {

// Every message box is answered Ok without being shown, so Find or Replace All reporting a result
// never stops a timed run; main installs it in place of the platform's boxes.
class SilentMessages : public MessageBox {
public:
    int show(const QString&, int, const QString&) override { return msgbox::Ok; }
};

// Median milliseconds of `runs` runs.
double medianMs(int runs, const std::function<void()>& step) {
    // Each run's time goes in on its own, so one slow run moves the result at most one place.
    QList<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        step();
        times << timer.nsecsElapsed() / 1e6;
    }
    std::sort(times.begin(), times.end());
    // After sorting, the upper middle is taken: 7 runs give index 3, 3 runs give index 1. Runs
    // must be at least 1, or the index is out of range.
    return times[times.size() / 2];
}

// HTML-like lines of mixed ASCII and accented text, `size` bytes.
QByteArray htmlBytes(qint64 size) {
    const QByteArray line = "<p class=\"c\">Caf\xc3\xa9 na\xc3\xafve text, line of a page</p>\r\n";
    QByteArray out;
    out.reserve(size);
    // Whole lines go in while they fit, then 'x' pads to exactly `size` bytes, so the result is
    // never longer than asked and the last line may be cut short.
    while (out.size() + line.size() <= size)
        out.append(line);
    out.append(QByteArray(size - out.size(), 'x'));
    return out;
}

// The ratio is ours over the floor, so above 1 means slower than the floor; a zero floor prints
// inf.
void row(const char* what, double ms, const char* floorName, double floorMs) {
    std::printf("%-58s %9.2f ms | %-28s %9.2f ms | ratio %6.2f\n", what, ms, floorName, floorMs,
                ms / floorMs);
    std::fflush(stdout);
}

// sendEvent delivers at once rather than queuing, so the edit has happened by the time the timer
// is read.
void typeKey(QWidget* target) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QApplication::sendEvent(target, &press);
    QApplication::sendEvent(target, &release);
}

void benchFind(Form1& form) {
    QByteArray doc = htmlBytes(100 << 20);
    const QByteArray needle = "needle near the end";
    // The needle overwrites bytes that start 1000 bytes before the end, so the search has to pass
    // nearly the whole document before it matches.
    doc.replace(doc.size() - 1000, needle.size(), needle);
    form.txtscript->setText({});
    form.document().text().appendBytes(doc);
    const QString what = QString::fromUtf8(needle);
    qint64 found = 0;
    const double ours =
        medianMs(7, [&] { found = search::findInText(form.document().text(), what, 1); });
    // The floor scans the box's own bytes after the append, so both searches read the same memory.
    const QByteArrayView bytes = form.txtscript->buffer();
    const void* hit = nullptr;
    const double floor = medianMs(7, [&] {
        hit = memmem(bytes.data(), size_t(bytes.size()), needle.constData(), size_t(needle.size()));
    });
    // A miss is reported, but the row is still printed.
    if (found <= 0 || !hit)
        std::printf("find failed\n");
    row("Find near the end of 100 MB (findInText)", ours, "memmem on the bytes", floor);
}

void benchReplaceAll(Form1& form) {
    // 200,000 occurrences spread through 20 MB.
    const qint64 size = 20 << 20;
    const int count = 200000;
    QByteArray doc = htmlBytes(size);
    const QByteArray what = "<b>", with = "<strong>";
    // 20 MB over 200,000 gives a step of 104 bytes, so each three-byte "<b>" at i*104+5 stays
    // apart from the next and the last lands at 20,799,901, inside the 20,971,520 bytes.
    const qint64 step = size / count;
    for (int i = 0; i < count; ++i)
        std::memcpy(doc.data() + i * step + 5, what.constData(), size_t(what.size()));
    // Replacing on a copy keeps `doc` unchanged for reloading and for the undo check below.
    const QByteArray expected = QByteArray(doc).replace(what, with);

    frm_replace& replace = form.replaceWindow();
    replace.txt_find_str->setText(QString::fromLatin1(what));
    replace.txt_repl_str->setText(QString::fromLatin1(with));
    QList<double> ours;
    // Each of the three runs reloads the original text, and ours[1] after the sort is their
    // median.
    for (int run = 0; run < 3; ++run) {
        form.txtscript->setText({});
        form.document().text().appendBytes(doc);
        ours << medianMs(1, [&] { replace.cmd_replace_all_Click(); });
        if (form.txtscript->bytes() != expected)
            std::printf("replace all gave a different text\n");
    }
    std::sort(ours.begin(), ours.end());
    // A single undo after the last run brings back `doc` only if Replace All made one undo step,
    // which the row's label reports.
    form.txtscript->undo();
    const bool oneStep = form.txtscript->bytes() == QByteArrayView(doc);
    const double floor = medianMs(3, [&] {
        QByteArray copy = doc;
        // Detaching makes the copy real inside the timed step, so the floor pays for copying 20 MB
        // as its label says.
        copy.detach();
        copy.replace(what, with);
    });
    row(oneStep ? "Replace All, 200,000 in 20 MB (one undo step: yes)"
                : "Replace All, 200,000 in 20 MB (one undo step: NO)",
        ours[1], "QByteArray::replace (+copy)", floor);
}

// Median time of a key typed at the caret, with or without painting the box afterwards.
double typingMs(Form1& form, bool paint) {
    // Pending events, such as paints from loading the text, are handled before timing so they do
    // not land in the first sample.
    QApplication::processEvents();
    // Each sample is 20 keys, so timer resolution does not matter.
    return medianMs(21,
                    [&] {
                        // 21 samples of 20 keys each, divided by 20, give the median time of one
                        // key; 420 letters are added to the text per call.
                        for (int i = 0; i < 20; ++i) {
                            typeKey(form.txtscript);
                            if (paint)
                                form.txtscript->viewport()->repaint();
                        }
                    }) /
           20;
}

void benchTyping(Form1& form) {
    form.txtscript->setFocus();
    const QByteArray big = htmlBytes(100 << 20);
    struct Doc {
        const char* name;
        QByteArray bytes;
        bool atEnd;
    };
    const Doc docs[] = {{"empty document", {}, false},
                        {"small document", big.left(20000), true},
                        {"start of 100 MB", big, false},
                        {"end of 100 MB", big, true}};
    // Indexes follow `docs`: 0 empty, 1 the 20,000-byte start of `big`, 2 the start of 100 MB, 3
    // its end.
    double plain[4], painted[4];
    for (int i = 0; i < 4; ++i) {
        form.txtscript->setText({});
        form.document().text().appendBytes(docs[i].bytes);
        // The caret goes to the end for docs marked atEnd and to 0 otherwise; the painted timing
        // then starts where the plain keys left it.
        form.txtscript->setSelStart(docs[i].atEnd ? form.txtscript->textLength() : 0);
        plain[i] = typingMs(form, false);
        painted[i] = typingMs(form, true);
    }
    row("Key typed at the start of 100 MB", plain[2], "same in an empty document", plain[0]);
    row("Key typed at the end of 100 MB", plain[3], "same in an empty document", plain[0]);
    row("Key typed at the start of 100 MB, then painted", painted[2], "same in a 20 kB document",
        painted[1]);
    row("Key typed at the end of 100 MB, then painted", painted[3], "same in a 20 kB document",
        painted[1]);
    // Set against itself, so the ratio reads 1.00 and the row only shows the time.
    row("(a key typed and painted in an empty document)", painted[0], "", painted[0]);
}

// One line of minified markup: tags, attributes, words and numbers drawn at random, so the
// line does not repeat itself the way a line of one character does.
QByteArray minifiedLine(qint64 size) {
    static const char* const words[] = {
        "div",  "span",  "class", "item", "price", "caf\xc3\xa9", "na\xc3\xafve", "link", "href",
        "data", "value", "main",  "nav",  "menu",  "title",       "text",         "row",  "cell"};
    constexpr int wordCount = int(sizeof words / sizeof *words);
    // A fixed seed makes the line the same in every run and every process.
    quint32 seed = 20261212;
    auto next = [&seed] {
        // Linear congruential step; dropping the low 8 bits leaves the bits with the longer cycle.
        seed = seed * 1664525u + 1013904223u;
        return seed >> 8;
    };
    QByteArray out;
    // One element may run past `size` before the loop ends, hence the spare room and the truncate
    // below, which can cut the line inside a tag.
    out.reserve(size + 200);
    while (out.size() < size) {
        // The tag comes from the first three words only, and the closing tag repeats it.
        const char* tag = words[next() % 3];
        out += '<';
        out += tag;
        out += " class=\"";
        out += words[next() % wordCount];
        out += '-';
        out += QByteArray::number(next() % 100000);
        out += "\">";
        // n is 0 to 5 and the loop runs n+1 times, so each element holds 1 to 6 words.
        for (int n = int(next() % 6); n >= 0; --n) {
            out += words[next() % wordCount];
            out += ' ';
        }
        out += QByteArray::number(next() % 1000000);
        out += "</";
        out += tag;
        out += '>';
    }
    out.truncate(size);
    return out;
}

void benchLongLine(Form1& form, const QByteArray& line, const char* what) {
    form.txtscript->setText({});
    // The empty box is painted before the timer starts, so `oursShown` holds only the append, the
    // caret move and the first paint of the line.
    form.txtscript->viewport()->repaint();
    QElapsedTimer shown;
    shown.start();
    form.document().text().appendBytes(line);
    form.txtscript->setSelStart(form.txtscript->textLength());
    form.txtscript->viewport()->repaint();
    const double oursShown = double(shown.nsecsElapsed()) / 1e6;
    form.txtscript->setFocus();
    QApplication::processEvents();
    const double ours = medianMs(5, [&] {
        typeKey(form.txtscript);
        form.txtscript->viewport()->repaint();
    });
    const double backspace = medianMs(5, [&] {
        // Backspace is sent as a press only; each of the five samples removes one character typed
        // above.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
        QApplication::sendEvent(form.txtscript, &press);
        form.txtscript->viewport()->repaint();
    });
    // Half of textLength puts the caret mid-line for the key typed there.
    form.txtscript->setSelStart(form.txtscript->textLength() / 2);
    QApplication::processEvents();
    const double middle = medianMs(5, [&] {
        typeKey(form.txtscript);
        form.txtscript->viewport()->repaint();
    });

    // Without wrapping, like the text box; wrapped, the bare widget takes minutes to show.
    QPlainTextEdit bare;
    bare.setLineWrapMode(QPlainTextEdit::NoWrap);
    bare.resize(form.txtscript->size());
    bare.show();
    QApplication::processEvents();
    shown.restart();
    // The bare widget gets the line decoded from UTF-8, so its shown time includes that decoding.
    bare.setPlainText(QString::fromUtf8(line));
    bare.moveCursor(QTextCursor::End);
    bare.viewport()->repaint();
    const double bareShown = double(shown.nsecsElapsed()) / 1e6;
    bare.setFocus();
    QApplication::processEvents();
    // Three samples only, since each key in the bare widget is slow.
    const double floor = medianMs(3, [&] {
        typeKey(&bare);
        bare.viewport()->repaint();
    });
    row(what, ours, "bare QPlainTextEdit", floor);
    std::printf("  (Backspace at the end of the line, then painted: %.0f ms)\n", backspace);
    std::printf("  (a key typed in the middle of the line, then painted: %.0f ms)\n", middle);
    std::printf("  (the line added and shown with the caret at its end: %.0f ms; bare: %.0f ms)\n",
                oursShown, bareShown);
}

void benchLongLines(Form1& form) {
    // 5 << 20 is 5,242,880 bytes, all one line since no line break is in it.
    benchLongLine(form, QByteArray(5 << 20, 'w'), "Key typed at the end of a 5 MB line of 'w'");
    benchLongLine(form, minifiedLine(5 << 20), "Key typed at the end of a 5 MB minified line");
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    std::unique_ptr<Platform> platform = Platform::makeQt();
    // Replacing the platform's message boxes before Form1 is made means every box the form shows
    // comes from SilentMessages.
    platform->messages = std::make_unique<SilentMessages>();
    Form1 form(*platform);
    form.show();
    QApplication::processEvents();
    // With no argument, find, replace, type and line all run; the profile modes and pasted-line
    // run only when named.
    const QString only = argc > 1 ? QString::fromLatin1(argv[1]) : QString();
    if (only.isEmpty() || only == "find")
        benchFind(form);
    if (only.isEmpty() || only == "replace")
        benchReplaceAll(form);
    if (only.isEmpty() || only == "type")
        benchTyping(form);
    if (only == "profile-type") { // a long loop for a profiler
        form.document().text().appendBytes(htmlBytes(100 << 20));
        // Any second argument puts the caret at the end of the 100 MB; without one it stays at the
        // start.
        form.txtscript->setSelStart(argc > 2 ? form.txtscript->textLength() : 0);
        QApplication::processEvents();
        QThread::sleep(1);
        const double ms = medianMs(3000, [&] {
            typeKey(form.txtscript);
            form.txtscript->viewport()->repaint();
        });
        std::printf("%.3f ms\n", ms);
    }
    if (only == "profile-line") {
        // Any second argument chooses the line of 'w'; without one the minified line is used.
        form.document().text().appendBytes(argc > 2 ? QByteArray(5 << 20, 'w')
                                                    : minifiedLine(5 << 20));
        form.txtscript->setSelStart(form.txtscript->textLength());
        QApplication::processEvents();
        QThread::sleep(1);
        // The key alone, the paint alone and both together are timed apart so their costs can be
        // compared.
        const double key = medianMs(20, [&] { typeKey(form.txtscript); });
        const double paint = medianMs(3, [&] { form.txtscript->viewport()->repaint(); });
        const double both = medianMs(20, [&] {
            typeKey(form.txtscript);
            form.txtscript->viewport()->repaint();
        });
        std::printf("key %.3f ms, paint %.3f ms, both %.3f\n", key, paint, both);
    }
    if (only == "pasted-line") {
        // A long line pasted into a large document that came without one.
        const qint64 kb = argc > 2 ? QByteArray(argv[2]).toLongLong() : 1024;
        const qint64 documentMb = argc > 3 ? QByteArray(argv[3]).toLongLong() : 20;
        form.document().text().appendBytes(htmlBytes(documentMb << 20));
        form.txtscript->setSelStart(form.txtscript->textLength());
        const QString pasted = QString::fromUtf8(minifiedLine(kb << 10));
        // The peak is a high-water mark, so `before` already covers making the document and the
        // figure after the paste is never lower.
        const double before = peakKb() / 1024.0;
        QElapsedTimer timer;
        timer.start();
        // The pasted line goes in at the caret set at the end just above.
        form.txtscript->setSelText(pasted);
        form.txtscript->viewport()->repaint();
        std::printf("a %lld KB line pasted at the end of %lld MB and painted: %.1f ms (with the "
                    "move into a styled document; peak memory %.1f MB, %.1f MB before)\n",
                    kb, documentMb, timer.nsecsElapsed() / 1e6, peakKb() / 1024.0, before);
        form.txtscript->setFocus();
        QApplication::processEvents();
        const double ms = medianMs(5, [&] {
            typeKey(form.txtscript);
            form.txtscript->viewport()->repaint();
        });
        std::printf("key at the end of that line, painted: %.1f ms\n", ms);
    }
    if (only.isEmpty() || only == "line")
        benchLongLines(form);
    return 0;
}
