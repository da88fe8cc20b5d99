#pragma once
// How much text a document holds, and the check every insertion passes before it goes in.
// A text past either limit would not merely be slow: Scintilla breaks on it, or the program
// runs out of memory drawing it.

#include <QByteArrayView>
#include <QString>

namespace text_limits {

// Scintilla counts its positions in 32-bit integers here; a longer text corrupts it.
constexpr qint64 maxBytes = 0x7FFFFFFF - 1;
// Scintilla lays out a whole line before it draws any of it, at about nine bytes of memory
// per byte of the line (bench_line_memory): a 64 MB line takes some 600 MB and seconds to
// draw, a line of 1.9 GB more memory than a desktop has.
constexpr qint64 maxLineBytes = 64 << 20;

struct Limits {
    qint64 text = maxBytes;
    qint64 line = maxLineBytes;
};

// The lengths of the lines in `data`, line ends (CR, LF) not counted: the part before the
// first line end, the longest line between two line ends, and the part after the last.
// Lines between two line ends are measured one by one only when their whole stretch is longer
// than `lineLimit`; otherwise none of them can pass it, and `longest` is that stretch's length
// (a file read in 1 MB blocks is then scanned at its two ends only).
struct LineSpans {
    qint64 first = 0;
    qint64 longest = 0;
    qint64 last = 0;
    bool hasLineEnd = false;
};
LineSpans lineSpans(QByteArrayView data, qint64 lineLimit = maxLineBytes);

// Why `data` may not take the place of `removed` bytes in a text of `textBytes` bytes, where
// the line it goes into has `head` bytes before the place and `tail` bytes after it; an empty
// text when it may. The reasons are the messages the user sees.
QString refusal(qint64 textBytes, qint64 removed, qint64 head, QByteArrayView data, qint64 tail,
                const Limits& limits = {});
// The same for data of `size` bytes whose lines were measured already.
QString refusal(qint64 textBytes, qint64 removed, qint64 head, const LineSpans& spans, qint64 size,
                qint64 tail, const Limits& limits = {});
// The message for a text that would pass the size limit.
QString tooLargeText(const Limits& limits = {});
// Why a text of `textBytes` bytes may not grow by `added`; an empty text when it may.
QString sizeRefusal(qint64 textBytes, qint64 added, const Limits& limits = {});

} // namespace text_limits
