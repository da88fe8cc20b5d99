#pragma once
// Style runs that let a text box re-measure a very long line quickly.
//
// Scintilla measures a line piece by piece, and it remembers the widths of pieces shorter
// than 30 bytes, keyed by their bytes and style. A line it has to lay out again after a key
// is measured whole; on a line of megabytes that takes seconds. Cut into short runs of
// alternating styles that all look the same, such a line is measured from the widths it
// remembers, and only the runs around an edit are new.
//
// The cuts depend on the bytes around them, not on their distance from the line's start,
// so an edit anywhere in the line leaves the runs before it and, after a few hundred bytes,
// the runs after it as they were.
#include <QByteArrayView>

namespace measure_runs {

// Lines shorter than this are laid out fast enough as they are, and keep style 0.
constexpr qsizetype longLine = 2048;
// A run is at most this long, so it stays under the 30 bytes Scintilla remembers.
constexpr int maxRun = 28;
// Cuts that depend on the text alone are at least this far apart.
constexpr int minRun = 20;
// The styles used: runs alternate between 0 and 1; the run from an anchor has 2.
constexpr char anchorStyle = 2;

// True when a line of `data` holds at least `longLine` bytes (line ends not counted); the
// first line of `data` started `head` bytes before it. Only a document holding such a line
// needs styles at all.
bool hasLongLine(QByteArrayView data, qsizetype head = 0);

// A position at or before `pos` from which the runs of `line` can be computed without
// looking further back: the start of the line or an anchor, a cut that any computation
// from the line's start makes too.
qsizetype resyncPoint(QByteArrayView line, qsizetype pos);

// The style of each byte of line[from, end): writes line.size() - from bytes to `out`.
// `from` must be a position that resyncPoint returns. Returns the number of runs.
qsizetype styles(QByteArrayView line, qsizetype from, char* out);

} // namespace measure_runs
