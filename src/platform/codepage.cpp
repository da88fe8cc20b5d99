#include "codepage.h"

#include <algorithm>
#include <cstring>

namespace codepage {

namespace {

// 0x80 to 0x9F; the rest of the code page is Latin-1, byte for character.
constexpr char16_t high[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                               0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                               0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                               0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

void appendUtf8(QByteArray& out, char16_t ch) {
    if (ch < 0x80) {
        out.append(char(ch));
    } else if (ch < 0x800) {
        out.append(char(0xC0 | (ch >> 6)));
        out.append(char(0x80 | (ch & 0x3F)));
    } else {
        out.append(char(0xE0 | (ch >> 12)));
        out.append(char(0x80 | ((ch >> 6) & 0x3F)));
        out.append(char(0x80 | (ch & 0x3F)));
    }
}

bool asciiWord(const char* p) {
    quint64 word;
    std::memcpy(&word, p, sizeof word);
    return (word & 0x8080808080808080ull) == 0;
}

} // namespace

char16_t windows1252Char(uchar byte) {
    return byte >= 0x80 && byte < 0xA0 ? high[byte - 0x80] : char16_t(byte);
}

int windows1252Byte(char32_t ch) {
    if (ch < 0x80 || (ch >= 0xA0 && ch <= 0xFF))
        return int(ch);
    for (int i = 0; i < 32; ++i) {
        if (high[i] == ch)
            return 0x80 + i;
    }
    return -1;
}

QByteArray fromWindows1252(QByteArrayView bytes) {
    QByteArray out;
    out.reserve(bytes.size() + bytes.size() / 8);
    const char* p = bytes.data();
    const char* end = p + bytes.size();
    while (p < end) {
        // Runs of ASCII are copied as they are.
        const char* run = p;
        while (end - p >= 8 && asciiWord(p))
            p += 8;
        while (p < end && uchar(*p) < 0x80)
            ++p;
        out.append(run, p - run);
        if (p < end)
            appendUtf8(out, windows1252Char(uchar(*p++)));
    }
    return out;
}

QByteArray toWindows1252(QByteArrayView utf8) {
    QByteArray out;
    out.reserve(utf8.size());
    qsizetype i = 0;
    while (i < utf8.size()) {
        const uchar lead = uchar(utf8[i]);
        if (lead < 0x80) {
            out.append(char(lead));
            ++i;
            continue;
        }
        const int length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        const QByteArrayView sequence =
            utf8.sliced(i, std::min<qsizetype>(length, utf8.size() - i));
        const QString decoded = QString::fromUtf8(sequence);
        const int byte = decoded.size() == 1 ? windows1252Byte(decoded[0].unicode()) : -1;
        if (byte >= 0)
            out.append(char(byte));
        else
            out.append(sequence);
        i += sequence.size();
    }
    return out;
}

QString firstUnfit(QStringView text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (windows1252Byte(text[i].unicode()) >= 0)
            continue;
        const bool pair =
            text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        return text.sliced(i, pair ? 2 : 1).toString();
    }
    return QString();
}

QString firstUnfitUtf8(QByteArrayView utf8) {
    const char* p = utf8.data();
    const char* end = p + utf8.size();
    while (p < end) {
        while (end - p >= 8 && asciiWord(p))
            p += 8;
        if (p == end)
            break;
        const uchar lead = uchar(*p);
        if (lead < 0x80) {
            ++p;
            continue;
        }
        // Decoded here: QString::fromUtf8 would drop a byte-order mark at the start.
        const int length = std::min<qsizetype>(lead >= 0xF0   ? 4
                                               : lead >= 0xE0 ? 3
                                               : lead >= 0xC0 ? 2
                                                              : 1,
                                               end - p);
        char32_t ch = length == 1 ? lead : lead & (0x7F >> length);
        for (int i = 1; i < length; ++i)
            ch = (ch << 6) | (uchar(p[i]) & 0x3F);
        if (windows1252Byte(ch) < 0) // (QString::fromUcs4 would drop a mark too)
            return QStringView(QChar::fromUcs4(ch)).toString();
        p += length;
    }
    return QString();
}

void Utf8Check::feed(QByteArrayView bytes) {
    const char* p = bytes.data();
    const char* end = p + bytes.size();
    while (p < end && !m_bad) {
        if (m_need == 0) {
            while (end - p >= 8 && asciiWord(p))
                p += 8;
            if (p == end)
                break;
            const uchar lead = uchar(*p++);
            if (lead < 0x80)
                continue;
            m_low = 0x80;
            m_high = 0xBF;
            if (lead >= 0xC2 && lead <= 0xDF) {
                m_need = 1;
            } else if (lead >= 0xE0 && lead <= 0xEF) {
                m_need = 2;
                if (lead == 0xE0)
                    m_low = 0xA0; // overlong
                else if (lead == 0xED)
                    m_high = 0x9F; // surrogates
            } else if (lead >= 0xF0 && lead <= 0xF4) {
                m_need = 3;
                if (lead == 0xF0)
                    m_low = 0x90;
                else if (lead == 0xF4)
                    m_high = 0x8F;
            } else {
                m_bad = true;
            }
            continue;
        }
        const uchar next = uchar(*p++);
        if (next < m_low || next > m_high) {
            m_bad = true;
            break;
        }
        m_low = 0x80;
        m_high = 0xBF;
        --m_need;
    }
}

bool isUtf8(QByteArrayView bytes) {
    Utf8Check check;
    check.feed(bytes);
    return check.valid();
}

} // namespace codepage
