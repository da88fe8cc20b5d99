#include "search_rule.h"

#include "document/text_model.h"
#include <algorithm>
#include <cstring>
#include <vector>

namespace search {

qint64 findPosition(QStringView text, QStringView what, qint64 start) {
    start = std::max<qint64>(start, 1);
    if (text.isEmpty() || start > text.size())
        return 0;
    if (what.isEmpty())
        return start;
    const qsizetype at = text.indexOf(what, start - 1, Qt::CaseSensitive);
    return at < 0 ? 0 : at + 1;
}

qint64 findBytes(QByteArrayView text, QByteArrayView what, qint64 from) {
    if (from < 0 || what.isEmpty() || from + what.size() > text.size())
        return -1;
    const void* hit =
        memmem(text.data() + from, size_t(text.size() - from), what.data(), size_t(what.size()));
    return hit ? static_cast<const char*>(hit) - text.data() : -1;
}

int utf8CharLength(QByteArrayView text, qint64 pos) {
    const auto byte = [&](qint64 i) { return i < text.size() ? uchar(text[i]) : 0u; };
    const uint lead = byte(pos);
    int length = 1;
    uint low = 0x80, high = 0xBF; // the range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0)
            low = 0xA0; // overlong
        else if (lead == 0xED)
            high = 0x9F; // surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0)
            low = 0x90;
        else if (lead == 0xF4)
            high = 0x8F;
    } else {
        return 1;
    }
    if (byte(pos + 1) < low || byte(pos + 1) > high)
        return 1;
    for (int i = 2; i < length; ++i) {
        if ((byte(pos + i) & 0xC0) != 0x80)
            return 1;
    }
    return length;
}

qint64 startByte(const TextModel& text, qint64 start) {
    // The first character that begins at or after the start: a start inside a surrogate pair
    // moves on to the next character, where the pair's second half could never match.
    qint64 from = text.byteAt(start - 1);
    if (text.utf16At(from) < start - 1)
        from += utf8CharLength(text.buffer(), from);
    return from;
}

qint64 findInText(const TextModel& text, QStringView what, qint64 start) {
    start = std::max<qint64>(start, 1);
    const qint64 length = text.textLength();
    if (length == 0 || start > length)
        return 0;
    if (what.isEmpty())
        return start;
    const qint64 from = startByte(text, start);
    const QByteArray needle = what.toUtf8();
    const qint64 at = findBytes(text.buffer(), needle, from);
    return at < 0 ? 0 : text.utf16At(at) + 1;
}

namespace {

// The text as two runs around a gap where the edits happen; moving the gap costs its distance.
class GapText {
public:
    // `room`: the growth expected, so the buffer is not copied while the text grows. The
    // buffer never grows much past `cap` bytes.
    GapText(QByteArrayView text, qint64 room, qint64 cap)
        : m_buf(std::min(text.size() + std::max<qint64>(room, 0), std::max(cap, text.size())) +
                    4096,
                Qt::Uninitialized),
          m_cap(cap) {
        m_gapStart = 0;
        m_gapEnd = qint64(m_buf.size()) - text.size();
        std::memcpy(m_buf.data() + m_gapEnd, text.data(), size_t(text.size()));
    }
    qint64 size() const { return m_gapStart + qint64(m_buf.size()) - m_gapEnd; }
    qint64 gapStart() const { return m_gapStart; }
    // Everything after the gap.
    QByteArrayView after() const {
        return QByteArrayView(m_buf.data() + m_gapEnd, qint64(m_buf.size()) - m_gapEnd);
    }
    void moveGap(qint64 pos) {
        if (pos < m_gapStart) {
            const qint64 n = m_gapStart - pos;
            std::memmove(m_buf.data() + m_gapEnd - n, m_buf.data() + pos, size_t(n));
            m_gapStart -= n;
            m_gapEnd -= n;
        } else if (pos > m_gapStart) {
            const qint64 n = pos - m_gapStart;
            std::memmove(m_buf.data() + m_gapStart, m_buf.data() + m_gapEnd, size_t(n));
            m_gapStart += n;
            m_gapEnd += n;
        }
    }
    // Replaces `remove` bytes after the gap by `with`, leaving the gap after it.
    void replaceAtGap(qint64 remove, QByteArrayView with) {
        m_gapEnd += remove;
        if (m_gapEnd - m_gapStart < with.size())
            grow(with.size());
        std::memcpy(m_buf.data() + m_gapStart, with.data(), size_t(with.size()));
        m_gapStart += with.size();
    }
    // The text, in the buffer itself: the gap goes to the end and is cut off.
    QByteArray take() && {
        moveGap(size());
        m_buf.truncate(m_gapStart);
        return std::move(m_buf);
    }

private:
    void grow(qint64 need) {
        const qint64 tail = qint64(m_buf.size()) - m_gapEnd;
        const qint64 wanted = std::max(std::min(m_buf.size() * 2, m_cap + 4096), qint64(0));
        QByteArray bigger(std::max(wanted, m_buf.size() + need + 4096), Qt::Uninitialized);
        std::memcpy(bigger.data(), m_buf.constData(), size_t(m_gapStart));
        const qint64 newEnd = qint64(bigger.size()) - tail;
        std::memcpy(bigger.data() + newEnd, m_buf.constData() + m_gapEnd, size_t(tail));
        m_buf.swap(bigger);
        m_gapEnd = newEnd;
    }

    QByteArray m_buf;
    qint64 m_gapStart;
    qint64 m_gapEnd;
    qint64 m_cap;
};

ReplaceAllResult tooLarge() {
    ReplaceAllResult result;
    result.tooLarge = true;
    return result;
}

// The occurrences present now, each replaced once, left to right.
ReplaceAllResult replaceOnce(QByteArrayView text, QByteArrayView what, QByteArrayView with,
                             qint64 from, qint64 maxSize) {
    ReplaceAllResult result;
    QByteArray& out = result.text;
    qint64 copied = 0;
    for (qint64 at = findBytes(text, what, from); at >= 0;
         at = findBytes(text, what, at + what.size())) {
        if (result.replacements == 0)
            out.reserve(text.size());
        out.append(text.sliced(copied, at - copied));
        result.lastStart = out.size();
        out.append(with);
        copied = at + what.size();
        ++result.replacements;
        if (out.size() + (text.size() - copied) > maxSize)
            return tooLarge();
    }
    if (result.replacements == 0) {
        result.text = text.toByteArray();
    } else {
        out.append(text.sliced(copied));
    }
    if (result.replacements % 2 == 1)
        result.boxes << Box::NotFound;
    result.boxes << Box::Completed;
    return result;
}

qint64 countOccurrences(QByteArrayView text, QByteArrayView what, qint64 from) {
    qint64 count = 0;
    for (qint64 at = findBytes(text, what, from); at >= 0;
         at = findBytes(text, what, at + what.size()))
        ++count;
    return count;
}

} // namespace

ReplaceAllResult replaceAll(QByteArrayView text, QByteArrayView what, QByteArrayView with,
                            qint64 from, qint64 maxSize) {
    if (what.isEmpty()) {
        ReplaceAllResult result;
        result.text = text.toByteArray();
        result.boxes << Box::Completed;
        return result;
    }
    if (QByteArrayView(with).indexOf(what) >= 0)
        return replaceOnce(text, what, with, from, maxSize);

    // A replacement no longer than the search text shortens the text each time, so the passes
    // end. A longer one can form new occurrences with its neighbours without end; past a
    // generous number of replacements the occurrences present at the start are replaced once.
    qint64 limit = -1;
    qint64 room = 0;
    if (with.size() >= what.size()) {
        const qint64 present = countOccurrences(text, what, from);
        limit = 2 * present + text.size() + 16;
        room = present * (with.size() - what.size());
    }

    ReplaceAllResult result;
    GapText doc(text, room, maxSize);
    // Nothing before `clean` can begin an occurrence: it was searched and has not changed.
    qint64 clean = from;
    for (;;) {
        doc.moveGap(clean);
        const qint64 hit = findBytes(doc.after(), what, 0);
        if (hit < 0) {
            result.boxes << Box::Completed;
            break;
        }
        const qint64 first = clean + hit;
        doc.moveGap(first);
        doc.replaceAtGap(what.size(), with);
        result.lastStart = first;
        ++result.replacements;
        if (doc.size() > maxSize)
            return tooLarge();

        // The next occurrence from one character after the start of this one.
        doc.moveGap(first);
        const qint64 next = first + utf8CharLength(doc.after(), 0);
        if (next >= doc.size()) {
            result.boxes << Box::NotFound;
        } else {
            doc.moveGap(next);
            const qint64 hit2 = findBytes(doc.after(), what, 0);
            if (hit2 < 0) {
                result.boxes << Box::NotFound;
            } else {
                doc.moveGap(next + hit2);
                doc.replaceAtGap(what.size(), with);
                result.lastStart = next + hit2;
                ++result.replacements;
                if (doc.size() > maxSize)
                    return tooLarge();
            }
        }
        // Text before the first replacement is as it was; an occurrence can only begin where
        // its last characters reach into the replacement.
        clean = std::max(from, first - what.size() + 1);
        if (limit >= 0 && result.replacements > limit)
            return replaceOnce(text, what, with, from, maxSize);
    }
    result.text = std::move(doc).take();
    return result;
}

} // namespace search
