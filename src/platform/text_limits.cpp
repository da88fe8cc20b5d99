#include "text_limits.h"

#include <algorithm>
#include <cstring>

namespace text_limits {

namespace {
QString limitText(qint64 bytes) {
    if (bytes >= (1 << 30))
        return QStringLiteral("%1 GB").arg(qRound64(double(bytes) / (1 << 30)));
    if (bytes >= (1 << 20))
        return QStringLiteral("%1 MB").arg(bytes >> 20);
    return QStringLiteral("%1 bytes").arg(bytes);
}

// The next CR or LF at or after `from`, or the end.
const char* nextLineEnd(const char* from, const char* end) {
    const auto* lf = static_cast<const char*>(std::memchr(from, '\n', size_t(end - from)));
    const char* until = lf ? lf : end;
    const auto* cr = static_cast<const char*>(std::memchr(from, '\r', size_t(until - from)));
    return cr ? cr : until;
}
} // namespace

LineSpans lineSpans(QByteArrayView data, qint64 lineLimit) {
    LineSpans spans;
    const char* end = data.data() + data.size();
    const char* at = nextLineEnd(data.data(), end);
    spans.first = at - data.data();
    if (at == end) {
        spans.last = spans.first;
        return spans;
    }
    spans.hasLineEnd = true;
    const char* lastEnd = end - 1;
    while (*lastEnd != '\n' && *lastEnd != '\r')
        --lastEnd;
    spans.last = end - (lastEnd + 1);
    const qint64 stretch = lastEnd - (at + 1);
    if (stretch <= lineLimit) {
        spans.longest = std::max<qint64>(0, stretch);
        return spans;
    }
    for (;;) {
        const char* start = at + 1;
        at = nextLineEnd(start, end);
        if (at == end) {
            spans.last = end - start;
            return spans;
        }
        spans.longest = std::max<qint64>(spans.longest, at - start);
    }
}

QString tooLargeText(const Limits& limits) {
    return QStringLiteral("The text would grow past %1, the most the editor holds. Nothing was "
                          "changed.")
        .arg(limitText(limits.text));
}

QString sizeRefusal(qint64 textBytes, qint64 added, const Limits& limits) {
    return added > limits.text - textBytes ? tooLargeText(limits) : QString();
}

QString refusal(qint64 textBytes, qint64 removed, qint64 head, const LineSpans& spans, qint64 size,
                qint64 tail, const Limits& limits) {
    if (QString tooLarge = sizeRefusal(textBytes - removed, size, limits); !tooLarge.isEmpty())
        return tooLarge;
    const qint64 longest = spans.hasLineEnd
                               ? std::max({head + spans.first, spans.longest, spans.last + tail})
                               : head + spans.first + tail;
    if (longest > limits.line)
        return QStringLiteral("A line would grow past %1, the most one line holds. Nothing was "
                              "changed.")
            .arg(limitText(limits.line));
    return QString();
}

QString refusal(qint64 textBytes, qint64 removed, qint64 head, QByteArrayView data, qint64 tail,
                const Limits& limits) {
    if (QString tooLarge = sizeRefusal(textBytes - removed, data.size(), limits);
        !tooLarge.isEmpty())
        return tooLarge;
    return refusal(textBytes, removed, head, lineSpans(data, limits.line), data.size(), tail,
                   limits);
}

} // namespace text_limits
