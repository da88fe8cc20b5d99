// String functions: Len, Left, Mid, InStr, Replace, Split, Join...
#include "builtins_table.h"
#include "values.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace vbs {

namespace {

// Implements the string builtins over QString and over byte views of text. Character functions
// work on toString of their argument; the byte functions go through bytesOfText and back through
// textOfBytes. Positions are 1-based, as in scripts. Numeric arguments are usually checked before
// the text, so a bad count raises even when the text is Null; most functions then return Null for
// Null text, while a few raise InvalidUseOfNull. Results that can grow are checked by checkLength
// against kMaxStringLength. Replace, Split, Join and the case functions have faster paths for the
// common cases.
void checkLength(qint64 n) {
    if (n > kMaxStringLength)
        raise(err::OutOfMemory);
}

Value fnLen(Context&, BArgs a) {
    if (a[0].isNull())
        return Value::null();
    // A byte string's odd last byte is no whole character.
    const qsizetype odd = a[0].hasOddBytes() ? 1 : 0;
    return Value::fromLong(std::int32_t(toString(a[0]).size() - odd));
}

Value fnLenB(Context&, BArgs a) {
    if (a[0].isNull())
        return Value::null();
    const qsizetype odd = a[0].hasOddBytes() ? 1 : 0;
    // Two bytes per UTF-16 unit, less one when the value has an odd byte count: a 3-byte value is
    // held in 2 units and gives 3.
    return Value::fromLong(std::int32_t(toString(a[0]).size() * 2 - odd));
}

std::int32_t nonNegative(const Value& v) {
    const std::int32_t n = intArg(v);
    if (n < 0)
        raise(err::InvalidProcedureCall);
    return n;
}

Value fnLeft(Context&, BArgs a) {
    // The count is checked before the text, so Left(Null, -1) still raises.
    const std::int32_t n = nonNegative(a[1]);
    if (a[0].isNull())
        return Value::null();
    return Value(toString(a[0]).left(n));
}

Value fnRight(Context&, BArgs a) {
    const std::int32_t n = nonNegative(a[1]);
    if (a[0].isNull())
        return Value::null();
    return Value(toString(a[0]).right(n));
}

Value fnMid(Context&, BArgs a) {
    const std::int32_t start = intArg(a[1]);
    if (hasArg(a, 2) && a[2].isNull())
        raise(err::InvalidUseOfNull); // before the start is checked: Mid(s, 0, Null) is 94
    if (start <= 0)
        raise(err::InvalidProcedureCall);
    std::int32_t length = -1;
    if (hasArg(a, 2))
        length = nonNegative(a[2]);
    if (a[0].isNull())
        return Value::null();
    // A single character read from a string value is taken without copying the whole text.
    if (length == 1 && a[0].isString()) {
        const QString& s = a[0].stringValue();
        return Value(start > s.size() ? QString() : oneChar(s[start - 1]));
    }
    const QString s = toString(a[0]);
    // A start past the end gives an empty string, not an error; a negative length (none given)
    // takes the rest: Mid("abc", 2) gives "bc".
    if (start > s.size())
        return Value(QString());
    return Value(s.mid(start - 1, length));
}

Value fnLeftB(Context&, BArgs a) {
    const std::int32_t n = nonNegative(a[1]);
    if (a[0].isNull())
        return Value::null();
    return textOfBytes(bytesOfText(a[0]).left(n));
}

Value fnRightB(Context&, BArgs a) {
    const std::int32_t n = nonNegative(a[1]);
    if (a[0].isNull())
        return Value::null();
    return textOfBytes(bytesOfText(a[0]).right(n));
}

Value fnMidB(Context&, BArgs a) {
    const std::int32_t start = intArg(a[1]);
    if (start <= 0)
        raise(err::InvalidProcedureCall);
    const std::int32_t length = hasArg(a, 2) ? nonNegative(a[2]) : -1;
    if (a[0].isNull())
        return Value::null();
    const QByteArray b = bytesOfText(a[0]);
    // As in Mid, a start past the last byte gives an empty string.
    if (start > b.size())
        return Value(QString());
    return textOfBytes(b.mid(start - 1, length));
}

// InStr([start,] s1, s2[, compare]): the optional first argument shifts the others.
Value fnInStr(Context&, BArgs a) {
    std::size_t first = 0;
    std::int32_t start = 1;
    // With three or more arguments the first one is the start, the strings are at 1 and 2 and the
    // compare mode at 3. With two arguments there is no compare mode.
    if (a.size() >= 3) {
        start = intArg(a[0]);
        if (start < 1)
            raise(err::InvalidProcedureCall);
        first = 1;
    }
    const bool text = textCompareArg(a, first + 2);
    if (a[first].isNull() || a[first + 1].isNull())
        return Value::null();
    const QString s1 = toString(a[first]);
    const QString s2 = toString(a[first + 1]);
    if (start > s1.size())
        return Value::fromLong(0);
    // An empty search text is found at the start position: InStr(3, "abc", "") gives 3.
    if (s2.isEmpty())
        return Value::fromLong(start);
    // indexOf gives -1 when the text is absent, so adding 1 gives 0.
    return Value::fromLong(std::int32_t(s1.indexOf(s2, start - 1, caseOf(text)) + 1));
}

Value fnInStrB(Context&, BArgs a) {
    std::size_t first = 0;
    std::int32_t start = 1;
    if (a.size() >= 3) {
        start = intArg(a[0]);
        if (start < 1)
            raise(err::InvalidProcedureCall);
        first = 1;
    }
    if (a[first].isNull() || a[first + 1].isNull())
        return Value::null();
    const QByteArray s1 = bytesOfText(a[first]);
    const QByteArray s2 = bytesOfText(a[first + 1]);
    if (start > s1.size())
        return Value::fromLong(0);
    if (s2.isEmpty())
        return Value::fromLong(start);
    return Value::fromLong(std::int32_t(s1.indexOf(s2, start - 1) + 1));
}

Value fnInStrRev(Context&, BArgs a) {
    // A start of -1, the default, means the end of s1; 0 and other negative values are errors.
    std::int32_t start = hasArg(a, 2) ? intArg(a[2]) : -1;
    if (start == 0 || start < -1)
        raise(err::InvalidProcedureCall);
    const bool text = textCompareArg(a, 3);
    // A Null search text raises, while a Null s1 returns Null.
    if (a[1].isNull())
        raise(err::InvalidUseOfNull);
    if (a[0].isNull())
        return Value::null();
    const QString s1 = toString(a[0]);
    const QString s2 = toString(a[1]);
    if (start == -1)
        start = std::int32_t(s1.size());
    if (start > s1.size())
        return Value::fromLong(0);
    if (s2.isEmpty())
        return Value::fromLong(start);
    // The match must end at or before `start`.
    const qsizetype from = qsizetype(start) - s2.size();
    // For s1 "abcabc", s2 "bc" and start 6, the search runs back from index 4 and finds "bc"
    // there, giving 5.
    if (from < 0)
        return Value::fromLong(0);
    return Value::fromLong(std::int32_t(s1.lastIndexOf(s2, from, caseOf(text)) + 1));
}

// indexOf for Replace and Split, which search one text many times: with case, the first
// character is found by a plain scan and the rest compared, without QString's per-call setup.
qsizetype findText(QStringView hay, qsizetype from, QStringView needle, Qt::CaseSensitivity cs) {
    if (cs == Qt::CaseInsensitive || needle.isEmpty())
        return hay.indexOf(needle, from, cs);
    const char16_t* h = hay.utf16();
    const char16_t* n = needle.utf16();
    // last is the final index where the needle still fits whole; std::find looks only up to it.
    const qsizetype last = hay.size() - needle.size();
    for (qsizetype i = from; i <= last; ++i) {
        const char16_t* p = std::find(h + i, h + last + 1, n[0]);
        if (p == h + last + 1)
            return -1;
        i = p - h;
        // The first character already matches, so only the rest is compared. On a mismatch the
        // loop resumes one past p.
        if (std::equal(n + 1, n + needle.size(), p + 1))
            return i;
    }
    return -1;
}

Value fnReplace(Context&, BArgs a) {
    // Start defaults to 1 and count to -1, which means every match; the compare mode is argument
    // 5.
    const std::int32_t start = intArg(a, 3, 1);
    if (start < 1)
        raise(err::InvalidProcedureCall);
    std::int32_t count = intArg(a, 4, -1);
    if (count < -1)
        raise(err::InvalidProcedureCall);
    const bool text = textCompareArg(a, 5);
    if (a[0].isNull() || a[1].isNull() || a[2].isNull())
        raise(err::InvalidUseOfNull);
    const QString s = toString(a[0]);
    const QString find = toString(a[1]);
    const QString repl = toString(a[2]);
    if (start > s.size())
        return Value(QString());
    // The result begins at `start`.
    const QString rest = s.mid(start - 1);
    if (find.isEmpty() || count == 0)
        return Value(rest);
    // Where the replacements go first, then the result written once at its final size.
    std::vector<qsizetype> hits;
    qsizetype pos = 0;
    const Qt::CaseSensitivity cs = caseOf(text);
    // Count down the replacements still allowed; -1 never reaches 0. Matches never overlap,
    // because the search resumes after each one.
    while (count != 0) {
        const qsizetype hit = findText(rest, pos, find, cs);
        if (hit < 0)
            break;
        hits.push_back(hit);
        pos = hit + find.size();
        if (count > 0)
            --count;
    }
    if (hits.empty())
        return Value(rest);
    // pos now points just past the last match, so tail is the unchanged text after it.
    const qsizetype tail = rest.size() - pos;
    // Each replacement changes the length by repl minus find: replacing "X" with "YY" in "aXaX"
    // gives 4 + 2 * 1 = 6.
    const qsizetype size = rest.size() + qsizetype(hits.size()) * (repl.size() - find.size());
    checkLength(size - tail); // the text up to the last replacement, as it was always checked
    QString out(size, Qt::Uninitialized);
    QChar* o = out.data();
    const QChar* r = rest.constData();
    pos = 0;
    for (const qsizetype hit : hits) {
        o = std::copy(r + pos, r + hit, o);
        o = std::copy(repl.constBegin(), repl.constEnd(), o);
        pos = hit + find.size();
    }
    std::copy(r + pos, r + rest.size(), o);
    return Value(std::move(out));
}

// The short parts of one Split, made once each: text split into words or fields repeats many
// of them, and a part that was seen before is shared (QString copies on write) instead of
// allocated again.
class ShortParts {
public:
    // Texts up to MaxLength characters are hashed into one of Slots slots. A slot holding an equal
    // string is returned shared; otherwise the slot is overwritten. A collision costs only an
    // allocation, because the text is compared before reuse.
    QString part(QStringView text) {
        if (text.size() > MaxLength)
            return text.toString();
        std::size_t h = std::size_t(text.size());
        for (QChar c : text)
            h = h * 31 + c.unicode();
        QString& slot = m_slots[h % Slots];
        // isNull tells an unused slot from a stored empty part, which would otherwise compare
        // equal to an empty view and be handed out as a null string.
        if (slot.isNull() || QStringView(slot) != text)
            slot = text.toString();
        return slot;
    }

private:
    static constexpr qsizetype MaxLength = 16;
    static constexpr std::size_t Slots = 64;
    std::array<QString, Slots> m_slots;
};

Value fnSplit(Context&, BArgs a) {
    // Count -1 means split everywhere, and 0 gives an empty array.
    const std::int32_t count = intArg(a, 2, -1);
    if (count < -1)
        raise(err::InvalidProcedureCall);
    const bool text = textCompareArg(a, 3);
    if (a[0].isNull())
        raise(err::InvalidUseOfNull);
    const QString s = toString(a[0]);
    QString delim = QStringLiteral(" ");
    if (hasArg(a, 1)) {
        if (a[1].isNull())
            raise(err::InvalidUseOfNull);
        delim = toString(a[1]);
    }
    std::vector<Value> parts;
    if (s.isEmpty() || count == 0)
        return Value::fromArray(Array::fromValues(std::move(parts)));
    // An empty delimiter returns the whole text as the only element.
    if (delim.isEmpty()) {
        parts.emplace_back(s);
        return Value::fromArray(Array::fromValues(std::move(parts)));
    }
    qsizetype pos = 0;
    const Qt::CaseSensitivity cs = caseOf(text);
    // Only in this case is the number of parts known exactly: the count of delimiter characters
    // plus one.
    if (count == -1 && cs == Qt::CaseSensitive && delim.size() == 1)
        parts.reserve(size_t(s.count(delim[0])) + 1);
    ShortParts shortParts;
    const QStringView whole(s);
    // With a limit, splitting stops after count - 1 parts and the rest, delimiters included, is
    // the last part: Split("a,b,c", ",", 2) gives "a" and "b,c".
    while (count == -1 || std::int32_t(parts.size()) < count - 1) {
        const qsizetype hit = findText(s, pos, delim, cs);
        if (hit < 0)
            break;
        parts.emplace_back(shortParts.part(whole.mid(pos, hit - pos)));
        pos = hit + delim.size();
    }
    // The final part is always added, so "a," gives "a" and an empty string.
    parts.emplace_back(s.mid(pos));
    return Value::fromArray(Array::fromValues(std::move(parts)));
}

Value fnJoin(Context&, BArgs a) {
    const Array& arr = arrayArg(a[0]);
    // Only one-dimensional arrays can be joined.
    if (arr.rank() != 1)
        raise(err::InvalidProcedureCall);
    QString delim = QStringLiteral(" ");
    if (hasArg(a, 1))
        delim = toString(a[1]);
    const std::vector<Value>& items = arr.elements();
    // Strings only (the usual case, Split's parts): the result is made at its size at once.
    qsizetype size = items.empty() ? 0 : delim.size() * qsizetype(items.size() - 1);
    bool allStrings = true;
    for (const Value& v : items) {
        if (!v.isString()) {
            allStrings = false;
            break;
        }
        size += v.stringValue().size();
    }
    if (allStrings) {
        checkLength(size);
        QString out(size, Qt::Uninitialized);
        QChar* o = out.data();
        for (size_t i = 0; i < items.size(); ++i) {
            if (i > 0)
                o = std::copy(delim.constBegin(), delim.constEnd(), o);
            const QString& text = items[i].stringValue();
            o = std::copy(text.constBegin(), text.constEnd(), o);
        }
        return Value(std::move(out));
    }
    QString out;
    bool first = true;
    for (const Value& v : items) {
        if (!first)
            out += delim;
        first = false;
        // A Null element raises TypeMismatch; every other element is converted by toString.
        if (v.isNull())
            raise(err::TypeMismatch);
        out += toString(v);
        checkLength(out.size());
    }
    return Value(out);
}

// UCase and LCase. Text that is all ASCII (most of it) is changed without Qt's Unicode tables,
// four characters at a time, and comes back shared when nothing changes.
struct CaseLanes {
    // For four ASCII characters in a word: 0x20 in each one from `from` to `from` + 25 (the
    // letters to change), 0 in the others. Lanes of 16 bits: no carry crosses them.
    static std::uint64_t letters(std::uint64_t w, char16_t from) {
        const std::uint64_t lanes = 0x0001000100010001ULL;
        // Each 16-bit lane holds one UTF-16 unit. For a unit below 0x80, adding 0x80 - from sets
        // the lane's 0x80 bit exactly when the unit is at least from, and adding 0x80 - from - 26
        // sets it when the unit is past the last letter. This holds only for ASCII units, which
        // changedCase checks before using the result.
        const std::uint64_t atLeastFrom = w + lanes * (0x80u - from);
        const std::uint64_t pastLast = w + lanes * (0x80u - from - 26);
        // Lanes that pass the first test but not the second keep their 0x80 bit, which is shifted
        // right twice to 0x20, the ASCII case bit.
        return ((atLeastFrom & ~pastLast) & (lanes * 0x80u)) >> 2;
    }
    static std::uint64_t load(const char16_t* p) {
        std::uint64_t w;
        std::memcpy(&w, p, sizeof w);
        return w;
    }
};

QString changedCase(const QString& s, bool upper) {
    const char16_t from = upper ? u'a' : u'A';
    const char16_t* p = reinterpret_cast<const char16_t*>(s.constData());
    const qsizetype n = s.size();
    const qsizetype words = n / 4;
    // high collects every bit, to detect any unit of 0x80 or above; changes records whether any
    // letter needs changing.
    std::uint64_t high = 0, changes = 0;
    for (qsizetype i = 0; i < words; ++i) {
        const std::uint64_t w = CaseLanes::load(p + 4 * i);
        high |= w;
        changes |= CaseLanes::letters(w, from);
    }
    for (qsizetype i = words * 4; i < n; ++i) {
        high |= p[i];
        // Unsigned wrap-around makes units below from very large, so one comparison tests the
        // whole range of 26 letters.
        changes |= char16_t(p[i] - from) < 26;
    }
    // Any non-ASCII unit sends the whole text through QString's Unicode case mapping.
    if (high & 0xFF80FF80FF80FF80ULL)
        return upper ? s.toUpper() : s.toLower();
    if (!changes)
        return s;
    QString r(n, Qt::Uninitialized);
    char16_t* d = reinterpret_cast<char16_t*>(r.data());
    for (qsizetype i = 0; i < words; ++i) {
        const std::uint64_t w = CaseLanes::load(p + 4 * i);
        // XOR flips the 0x20 bit in letters only: "a" (0x61) becomes "A" (0x41).
        const std::uint64_t changed = w ^ CaseLanes::letters(w, from);
        std::memcpy(d + 4 * i, &changed, sizeof changed);
    }
    for (qsizetype i = words * 4; i < n; ++i)
        d[i] = char16_t(p[i] ^ (char16_t(char16_t(p[i] - from) < 26) << 5));
    return r;
}

Value fnUCase(Context&, BArgs a) {
    if (a[0].isNull())
        return Value::null();
    return Value(changedCase(toString(a[0]), true));
}

Value fnLCase(Context&, BArgs a) {
    if (a[0].isNull())
        return Value::null();
    return Value(changedCase(toString(a[0]), false));
}

// Only the ASCII space is trimmed, not tabs or line breaks.
QString trimSpaces(const QString& s, bool left, bool right) {
    qsizetype b = 0;
    qsizetype e = s.size();
    if (left)
        while (b < e && s[b] == QLatin1Char(' '))
            ++b;
    if (right)
        while (e > b && s[e - 1] == QLatin1Char(' '))
            --e;
    return s.mid(b, e - b);
}

Value fnTrim(Context&, BArgs a) {
    if (a[0].isNull())
        return Value::null();
    return Value(trimSpaces(toString(a[0]), true, true));
}

Value fnLTrim(Context&, BArgs a) {
    if (a[0].isNull())
        return Value::null();
    return Value(trimSpaces(toString(a[0]), true, false));
}

Value fnRTrim(Context&, BArgs a) {
    if (a[0].isNull())
        return Value::null();
    return Value(trimSpaces(toString(a[0]), false, true));
}

Value fnSpace(Context&, BArgs a) {
    const std::int32_t n = nonNegative(a[0]);
    checkLength(n);
    return Value(QString(n, QLatin1Char(' ')));
}

Value fnString(Context&, BArgs a) {
    if (a[0].isNull())
        return Value::null();
    // A Null count returns Null; a negative count raises.
    const std::int32_t n = nonNegative(a[0]);
    if (a[1].isNull())
        return Value::null();
    QChar ch;
    const Value c = resolveDefault(a[1]);
    // A string gives its first character. Empty converts to an empty string and raises. A number
    // gives the character of its code modulo 256: -1 gives 255 and 321 gives 65.
    if (c.isString() || c.isEmpty()) {
        const QString s = toString(c);
        if (s.isEmpty())
            raise(err::InvalidProcedureCall);
        ch = s[0];
    } else {
        std::int32_t code = toLong(c);
        code %= 256;
        if (code < 0)
            code += 256;
        ch = QChar(char16_t(code));
    }
    checkLength(n);
    return Value(QString(n, ch));
}

Value fnStrReverse(Context&, BArgs a) {
    if (a[0].isNull())
        raise(err::InvalidUseOfNull);
    QString s = toString(a[0]);
    std::reverse(s.begin(), s.end());
    return Value(s);
}

Value fnStrComp(Context&, BArgs a) {
    const bool text = textCompareArg(a, 2);
    if (a[0].isNull() || a[1].isNull())
        return Value::null();
    const int c = QString::compare(toString(a[0]), toString(a[1]), caseOf(text));
    // The compare result is reduced to -1, 0 or 1.
    return Value::fromInteger(std::int16_t(c < 0 ? -1 : c > 0 ? 1 : 0));
}

QString nonEmptyText(const Value& v) {
    if (v.isNull())
        raise(err::InvalidUseOfNull);
    const QString s = toString(v);
    if (s.isEmpty())
        raise(err::InvalidProcedureCall);
    return s;
}

// The ANSI code page of this platform is UTF-8, whose single-byte range is Latin-1.
Value fnAsc(Context&, BArgs a) {
    const QString s = nonEmptyText(a[0]);
    return Value::fromIntegral(s[0].unicode());
}

Value fnAscB(Context&, BArgs a) {
    const QString s = nonEmptyText(a[0]);
    // Only the low byte of the first UTF-16 unit is returned.
    return Value::fromByte(std::uint8_t(s[0].unicode() & 0xFF));
}

Value fnAscW(Context&, BArgs a) {
    const QString s = nonEmptyText(a[0]);
    // The first UTF-16 unit as a signed 16-bit Integer, so units above 32767 come back negative:
    // U+FFFF gives -1.
    return Value::fromInteger(std::int16_t(s[0].unicode()));
}

Value fnChr(Context&, BArgs a) {
    const std::int32_t n = intArg(a[0]);
    if (n < 0 || n > 255)
        raise(err::InvalidProcedureCall);
    return Value(oneChar(QChar(char16_t(n))));
}

Value fnChrB(Context&, BArgs a) {
    const std::int32_t n = intArg(a[0]);
    if (n < 0 || n > 255)
        raise(err::InvalidProcedureCall); // one byte, as Chr takes one character code
    return textOfBytes(QByteArray(1, char(n)));
}

Value fnChrW(Context&, BArgs a) {
    const std::int32_t n = intArg(a[0]);
    // Negative codes are taken as their 16-bit pattern: -1 gives U+FFFF.
    if (n < -32768 || n > 65535)
        raise(err::InvalidProcedureCall);
    return Value(QString(QChar(char16_t(n & 0xFFFF))));
}

Value fnFilter(Context&, BArgs a) {
    const Array& arr = arrayArg(a[0]);
    if (arr.rank() != 1)
        raise(err::InvalidProcedureCall);
    if (a[1].isNull())
        raise(err::InvalidUseOfNull);
    const QString match = toString(a[1]);
    // include defaults to True, which keeps the matching elements.
    const bool include = hasArg(a, 2) ? toBool(a[2]) : true;
    const bool text = textCompareArg(a, 3);
    std::vector<Value> out;
    for (const Value& v : arr.elements()) {
        const QString s = toString(v);
        // An element is kept when whether it contains match equals include; kept elements are
        // stored as strings.
        if (s.contains(match, caseOf(text)) == include)
            out.emplace_back(s);
    }
    return Value::fromArray(Array::fromValues(std::move(out)));
}

bool unescaped(char16_t c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '@' ||
           c == '*' || c == '_' || c == '+' || c == '-' || c == '.' || c == '/';
}

Value fnEscape(Context&, BArgs a) {
    if (a[0].isNull())
        raise(err::InvalidUseOfNull);
    const QString s = toString(a[0]);
    QString out;
    out.reserve(s.size());
    for (QChar ch : s) {
        const char16_t c = ch.unicode();
        // Other characters below 256 become %XX and the rest %uXXXX, in upper-case hex: a space
        // gives "%20", and U+0100 gives "%u0100".
        if (unescaped(c))
            out += ch;
        else if (c < 256)
            out += QLatin1Char('%') +
                   QString::number(int(c), 16).rightJustified(2, QLatin1Char('0')).toUpper();
        else
            out += QStringLiteral("%u") +
                   QString::number(int(c), 16).rightJustified(4, QLatin1Char('0')).toUpper();
    }
    checkLength(out.size());
    return Value(out);
}

int hexDigit(QChar c) {
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

// A %XX or %uXXXX sequence at i, else -1.
int escapeAt(const QString& s, qsizetype i, qsizetype& length) {
    // The %u form needs four hex digits at i + 2 to i + 5, and i + 5 < size ensures they exist.
    if (i + 5 < s.size() && (s[i + 1] == QLatin1Char('u') || s[i + 1] == QLatin1Char('U'))) {
        int v = 0;
        for (int k = 2; k < 6; ++k) {
            const int d = hexDigit(s[i + k]);
            if (d < 0)
                return -1;
            v = v * 16 + d;
        }
        length = 6;
        return v;
    }
    // The %XX form needs its two digits at i + 1 and i + 2.
    if (i + 2 < s.size()) {
        const int h = hexDigit(s[i + 1]);
        const int l = hexDigit(s[i + 2]);
        if (h >= 0 && l >= 0) {
            length = 3;
            return h * 16 + l;
        }
    }
    return -1;
}

Value fnUnescape(Context&, BArgs a) {
    if (a[0].isNull())
        return Value::null();
    const QString s = toString(a[0]);
    QString out;
    out.reserve(s.size());
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (s[i] == QLatin1Char('%')) {
            qsizetype length = 0;
            const int v = escapeAt(s, i, length);
            if (v >= 0) {
                out += QChar(char16_t(v));
                // Skip the rest of the sequence; the loop's ++i moves past its last character.
                i += length - 1;
                continue;
            }
        }
        // A "%" that does not start a valid sequence is kept as it is.
        out += s[i];
    }
    return Value(out);
}

constexpr Builtin kStrings[] = {
    {"Len", 1, 1, fnLen},           {"LenB", 1, 1, fnLenB},
    {"Left", 2, 2, fnLeft},         {"LeftB", 2, 2, fnLeftB},
    {"Right", 2, 2, fnRight},       {"RightB", 2, 2, fnRightB},
    {"Mid", 2, 3, fnMid},           {"MidB", 2, 3, fnMidB},
    {"InStr", 2, 4, fnInStr},       {"InStrB", 2, 4, fnInStrB},
    {"InStrRev", 2, 4, fnInStrRev}, {"Replace", 3, 6, fnReplace},
    {"Split", 1, 4, fnSplit},       {"Join", 1, 2, fnJoin},
    {"UCase", 1, 1, fnUCase},       {"LCase", 1, 1, fnLCase},
    {"Trim", 1, 1, fnTrim},         {"LTrim", 1, 1, fnLTrim},
    {"RTrim", 1, 1, fnRTrim},       {"Space", 1, 1, fnSpace},
    {"String", 2, 2, fnString},     {"StrReverse", 1, 1, fnStrReverse},
    {"StrComp", 2, 3, fnStrComp},   {"Asc", 1, 1, fnAsc},
    {"AscB", 1, 1, fnAscB},         {"AscW", 1, 1, fnAscW},
    {"Chr", 1, 1, fnChr},           {"ChrB", 1, 1, fnChrB},
    {"ChrW", 1, 1, fnChrW},         {"Filter", 2, 4, fnFilter},
    {"Escape", 1, 1, fnEscape},     {"Unescape", 1, 1, fnUnescape},
};

} // namespace

std::span<const Builtin> stringBuiltins() {
    return kStrings;
}

} // namespace vbs
