#include "measure_runs.h"

#include <algorithm>
#include <cstring>

namespace measure_runs {

// Looks at one window of `longLine` bytes from each line start: a line is long when its
// window holds no line end, and the next line starts after the last line end in the window.
// Searched backwards from the window's end, a text of short lines is mostly skipped.
bool hasLongLine(QByteArrayView data, qsizetype head) {
    const char* const begin = data.data();
    qsizetype lineStart = -head; // offset from `begin`
    for (;;) {
        if (lineStart + longLine > data.size())
            return false;
        // Offsets first: the window may end before `data` begins.
        const qsizetype fromOffset = std::max<qsizetype>(lineStart, 0);
        const qsizetype toOffset = lineStart + longLine;
        if (toOffset <= fromOffset)
            return true; // the part before `data` is long already
        const char* from = begin + fromOffset;
        const char* to = begin + toOffset;
        const char* lastEnd = static_cast<const char*>(memrchr(from, '\n', size_t(to - from)));
        const char* afterLf = lastEnd ? lastEnd + 1 : from;
        if (const void* cr = memrchr(afterLf, '\r', size_t(to - afterLf)))
            lastEnd = static_cast<const char*>(cr);
        if (!lastEnd)
            return true;
        lineStart = lastEnd + 1 - begin;
    }
}

namespace {

// A natural cut is a position whose eight preceding bytes hash to a multiple of 16 and that
// starts a character, with no such position in the `minRun - 1` bytes before it (so text
// that repeats every few bytes is not cut into crumbs). About one natural cut in 16 is an
// anchor: those whose hash has four more zero bits, unless another such cut lies less than
// `maxRun` before. Anchors are therefore never in neighbouring runs, and both kinds of cut
// depend on a few bytes around them only.
constexpr int window = minRun;
constexpr quint32 cutMask = 15;
constexpr quint32 anchorMask = 15;

bool startsCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

// Eight bytes rather than four: text made of a few different characters (digits, a short
// alphabet) still has enough different hashes to hold anchors.
constexpr qsizetype hashed = 8;

quint32 hashBefore(const char* text, qsizetype pos) {
    quint64 word;
    std::memcpy(&word, text + pos - hashed, hashed);
    word *= 0x9E3779B97F4A7C15ull;
    word ^= word >> 29;
    word *= 0xBF58476D1CE4E5B9ull;
    return quint32(word >> 32);
}

bool isCandidate(const char* text, qsizetype pos, quint32& hash) {
    if (pos < hashed || !startsCharacter(text[pos]))
        return false;
    hash = hashBefore(text, pos);
    return (hash & cutMask) == 0;
}

bool candidateWithin(const char* text, qsizetype from, qsizetype to) {
    quint32 hash;
    for (qsizetype pos = std::max(from, hashed); pos < to; ++pos)
        if (isCandidate(text, pos, hash))
            return true;
    return false;
}

bool hasAnchorBits(quint32 hash) {
    return ((hash >> 4) & anchorMask) == 0;
}

bool isAnchorLike(const char* text, qsizetype pos) {
    quint32 hash;
    return isCandidate(text, pos, hash) && hasAnchorBits(hash) &&
           !candidateWithin(text, pos - window + 1, pos);
}

qsizetype lastAnchorLike(const char* text, qsizetype from, qsizetype to) {
    for (qsizetype pos = to - 1; pos >= std::max(from, hashed); --pos)
        if (isAnchorLike(text, pos))
            return pos;
    return -maxRun - 1;
}

bool isAnchor(const char* text, qsizetype pos) {
    return isAnchorLike(text, pos) && lastAnchorLike(text, pos - maxRun, pos) < 0;
}

} // namespace

qsizetype resyncPoint(QByteArrayView line, qsizetype pos) {
    for (qsizetype at = std::min(pos, line.size() - 1); at > 0; --at)
        if (isAnchor(line.data(), at))
            return at;
    return 0;
}

qsizetype styles(QByteArrayView line, qsizetype from, char* out) {
    const char* text = line.data();
    const qsizetype end = line.size();
    if (from >= end)
        return 0;
    // The last candidate before `from` decides whether the candidates just after it cut.
    qsizetype lastCandidate = from - window;
    quint32 hash;
    for (qsizetype pos = std::max(from - window + 1, hashed); pos <= from; ++pos)
        if (isCandidate(text, pos, hash))
            lastCandidate = pos;
    qsizetype lastAnchor =
        std::max(lastAnchorLike(text, from - maxRun, from + 1), from - maxRun - 1);

    qsizetype runStart = from;
    qsizetype runs = 1;
    // The line's first run has style 0, so an anchor right after it still differs from it.
    char style = from == 0 ? 0 : anchorStyle;
    out[0] = style;
    for (qsizetype pos = from + 1; pos < end; ++pos) {
        bool cut = false;
        bool anchor = false;
        if (isCandidate(text, pos, hash)) {
            if (pos - lastCandidate >= window) {
                cut = true;
                if (hasAnchorBits(hash)) {
                    anchor = pos - lastAnchor > maxRun;
                    lastAnchor = pos;
                }
            }
            lastCandidate = pos;
        }
        // Otherwise cut before the run grows too long, at a character's start if one comes.
        const qsizetype length = pos - runStart;
        if (!cut && length >= maxRun - 3 && (startsCharacter(text[pos]) || length >= maxRun))
            cut = true;
        if (cut) {
            style = anchor ? anchorStyle : (style == 0 ? 1 : 0);
            runStart = pos;
            ++runs;
        }
        out[pos - from] = style;
    }
    return runs;
}

} // namespace measure_runs
