/*
 * Turns script source into a vector of tokens that always ends with Eof. The Lexer walks the
 * string with an index, a line counter and the start of the current line, from which each token's
 * column is derived. run skips spaces and line continuations, notes on the next token whether
 * either came before it, and then dispatches on the first character to names, bracketed names,
 * numbers, strings, dates, hex and octal literals or operators. Comments are dropped, line ends
 * become Newline tokens, and every error throws CompileError carrying a line and column.
 */
#include "lexer.h"

#include <QHash>
#include <cmath>

namespace vbs {

namespace {

// Keys are lower case and callers lower the name first, so keywords match in any case; the table
// is built once, on first use.
const QHash<QString, Kw>& keywordTable() {
    static const QHash<QString, Kw> table = {
        {"and", Kw::And},
        {"byref", Kw::ByRef},
        {"byval", Kw::ByVal},
        {"call", Kw::Call},
        {"case", Kw::Case},
        {"class", Kw::Class},
        {"const", Kw::Const},
        {"dim", Kw::Dim},
        {"do", Kw::Do},
        {"each", Kw::Each},
        {"else", Kw::Else},
        {"elseif", Kw::ElseIf},
        {"empty", Kw::Empty},
        {"end", Kw::End},
        {"eqv", Kw::Eqv},
        {"erase", Kw::Erase},
        {"exit", Kw::Exit},
        {"false", Kw::False},
        {"for", Kw::For},
        {"function", Kw::Function},
        {"if", Kw::If},
        {"imp", Kw::Imp},
        {"in", Kw::In},
        {"is", Kw::Is},
        {"loop", Kw::Loop},
        {"me", Kw::Me},
        {"mod", Kw::Mod},
        {"new", Kw::New},
        {"next", Kw::Next},
        {"not", Kw::Not},
        {"nothing", Kw::Nothing},
        {"null", Kw::Null},
        {"on", Kw::On},
        {"option", Kw::Option},
        {"or", Kw::Or},
        {"private", Kw::Private},
        {"public", Kw::Public},
        {"redim", Kw::ReDim},
        {"select", Kw::Select},
        {"set", Kw::Set},
        {"stop", Kw::Stop},
        {"sub", Kw::Sub},
        {"then", Kw::Then},
        {"to", Kw::To},
        {"true", Kw::True},
        {"until", Kw::Until},
        {"wend", Kw::Wend},
        {"while", Kw::While},
        {"with", Kw::With},
        {"xor", Kw::Xor},
        {"default", Kw::Default},
        {"error", Kw::Error},
        {"explicit", Kw::Explicit},
        {"get", Kw::Get},
        {"goto", Kw::GoTo},
        {"let", Kw::Let},
        {"preserve", Kw::Preserve},
        {"property", Kw::Property},
        {"resume", Kw::Resume},
        {"step", Kw::Step},
    };
    return table;
}

// Names are ASCII only: any other letter is an invalid character.
bool isLetter(QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}
// For radix 8 only 0 to 7 pass, so "8" is not an octal digit; letters a to f pass only for radix
// 16.
bool isHexDigit(QChar c, int radix) {
    if (c >= u'0' && c <= u'9')
        return c.unicode() - '0' < radix;
    return radix == 16 && ((c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F'));
}
bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}
bool isSpace(QChar c) {
    // Line ends are not spaces here: they produce Newline tokens instead.
    return c == u' ' || c == u'\t' || c == QChar(0xA0) || c == u'\f' || c == u'\v';
}

class Lexer {
public:
    explicit Lexer(const QString& s) : m_s(s), m_n(s.size()) {}

    std::vector<Token> run() {
        std::vector<Token> out;
        out.reserve(m_n / 3 + 4);
        // Both flags gather over the whole skip loop, are stored on the token that follows, and
        // are then cleared.
        bool space = false;
        bool continued = false;
        while (true) {
            // Whitespace and continuations
            while (m_i < m_n) {
                QChar c = m_s[m_i];
                if (isSpace(c)) {
                    ++m_i;
                    space = true;
                } else if (c == u'_' && continuationAhead()) {
                    // continuationAhead has already consumed the line end, so no Newline token
                    // appears and the statement goes on across lines.
                    space = true;
                    continued = true;
                } else {
                    break;
                }
            }
            Token t;
            t.spaceBefore = space;
            t.continued = continued;
            space = continued = false;
            t.line = m_line;
            // Columns count from 1 at the start of the current line, which newline() moves
            // forward.
            t.column = int(m_i - m_lineStart) + 1;
            if (m_i >= m_n) {
                t.kind = Tok::Eof;
                out.push_back(std::move(t));
                return out;
            }
            QChar c = m_s[m_i];
            if (c == u'\'') {
                // The line end itself is left in place and becomes a Newline on the next pass.
                skipToLineEnd();
                continue;
            }
            if (c == u'\r' || c == u'\n') {
                t.kind = Tok::Newline;
                newline();
                out.push_back(std::move(t));
                continue;
            }
            if (isLetter(c)) {
                qsizetype start = m_i;
                while (m_i < m_n && (isLetter(m_s[m_i]) || isDigit(m_s[m_i]) || m_s[m_i] == u'_'))
                    ++m_i;
                // A name longer than 255 characters fails at the position just past its end.
                if (m_i - start > 255)
                    failHere(compileerr::IdentifierTooLong);
                t.kind = Tok::Ident;
                t.text = m_s.mid(start, m_i - start);
                // Every name is an Ident, with kw set when it is a keyword and Kw::None otherwise,
                // so the parser can decide where a keyword may serve as a name.
                t.kw = keywordTable().value(t.text.toLower(), Kw::None);
                // "Rem" starts a comment, except as a member name after a dot.
                bool afterDot = !out.empty() && out.back().kind == Tok::Dot;
                // "Rem" counts only as a whole word followed by space, a line end, a colon or the
                // end of text: "Remark" stays a name, and ".Rem" a member.
                if (!afterDot && t.text.compare(QLatin1String("rem"), Qt::CaseInsensitive) == 0 &&
                    (m_i >= m_n || isSpace(m_s[m_i]) || m_s[m_i] == u'\r' || m_s[m_i] == u'\n' ||
                     m_s[m_i] == u':')) {
                    skipToLineEnd();
                    continue;
                }
                out.push_back(std::move(t));
                continue;
            }
            // Any characters other than ']' and line ends may appear inside the brackets; the text
            // becomes an Ident with no keyword lookup, so [End] is a plain name.
            if (c == u'[') {
                qsizetype start = ++m_i;
                while (m_i < m_n && m_s[m_i] != u']' && m_s[m_i] != u'\r' && m_s[m_i] != u'\n')
                    ++m_i;
                if (m_i >= m_n || m_s[m_i] != u']')
                    fail(compileerr::ExpectedRBracket, t);
                t.kind = Tok::Ident;
                t.text = m_s.mid(start, m_i - start);
                ++m_i;
                out.push_back(std::move(t));
                continue;
            }
            // A '.' before a digit starts a number only where it cannot be a member dot: at the
            // start, after a space, or after a token that does not end an operand. "(.5" is a
            // number, "a.5" a dot and then 5.
            if (isDigit(c) || (c == u'.' && m_i + 1 < m_n && isDigit(m_s[m_i + 1]) &&
                               (out.empty() || t.spaceBefore || !endsOperand(out.back())))) {
                number(t);
                out.push_back(std::move(t));
                continue;
            }
            if (c == u'"') {
                string(t);
                out.push_back(std::move(t));
                continue;
            }
            if (c == u'#') {
                qsizetype start = ++m_i;
                while (m_i < m_n && m_s[m_i] != u'#' && m_s[m_i] != u'\r' && m_s[m_i] != u'\n')
                    ++m_i;
                if (m_i >= m_n || m_s[m_i] != u'#')
                    fail(compileerr::SyntaxError, t);
                t.kind = Tok::Date;
                // The date text is kept trimmed for later parsing; a '#' not closed on the same
                // line is a SyntaxError.
                t.text = m_s.mid(start, m_i - start).trimmed();
                ++m_i;
                out.push_back(std::move(t));
                continue;
            }
            if (c == u'&' && radixAhead()) {
                radixNumber(t);
                out.push_back(std::move(t));
                continue;
            }
            // The index is already past c, so each two-character check below looks at m_i.
            ++m_i;
            switch (c.unicode()) {
            case ':':
                t.kind = Tok::Colon;
                break;
            case '(':
                t.kind = Tok::LParen;
                break;
            case ')':
                t.kind = Tok::RParen;
                break;
            case ',':
                t.kind = Tok::Comma;
                break;
            case '.':
                t.kind = Tok::Dot;
                break;
            case '+':
                t.kind = Tok::Plus;
                break;
            case '-':
                t.kind = Tok::Minus;
                break;
            case '*':
                t.kind = Tok::Star;
                break;
            case '/':
                t.kind = Tok::Slash;
                break;
            case '\\':
                t.kind = Tok::Backslash;
                break;
            case '^':
                t.kind = Tok::Caret;
                break;
            case '&':
                t.kind = Tok::Amp;
                break;
            case '=':
                // "=>" and "=<" are old spellings of ">=" and "<="
                if (m_i < m_n && m_s[m_i] == u'>') {
                    ++m_i;
                    t.kind = Tok::Ge;
                } else if (m_i < m_n && m_s[m_i] == u'<') {
                    ++m_i;
                    t.kind = Tok::Le;
                } else {
                    t.kind = Tok::Eq;
                }
                break;
            case '<':
                if (m_i < m_n && m_s[m_i] == u'>') {
                    ++m_i;
                    t.kind = Tok::Ne;
                } else if (m_i < m_n && m_s[m_i] == u'=') {
                    ++m_i;
                    t.kind = Tok::Le;
                } else {
                    t.kind = Tok::Lt;
                }
                break;
            // "><" is accepted as another spelling of "<>".
            case '>':
                if (m_i < m_n && m_s[m_i] == u'=') {
                    ++m_i;
                    t.kind = Tok::Ge;
                } else if (m_i < m_n && m_s[m_i] == u'<') {
                    ++m_i;
                    t.kind = Tok::Ne;
                } else {
                    t.kind = Tok::Gt;
                }
                break;
            default:
                // Any other character, non-ASCII letters and a '_' not ending a line included, is
                // an InvalidCharacter.
                fail(compileerr::InvalidCharacter, t);
            }
            out.push_back(std::move(t));
        }
    }

private:
    // Used only to tell whether a '.' before digits is a member access.
    static bool endsOperand(const Token& t) {
        return t.kind == Tok::Ident || t.kind == Tok::RParen;
    }

    [[noreturn]] void fail(int number, const Token& at) {
        throw CompileError{number, at.line, at.column, {}};
    }
    // An error at the current position (the end of an over-long name or unterminated string).
    [[noreturn]] void failHere(int number) {
        throw CompileError{number, m_line, int(m_i - m_lineStart) + 1, {}};
    }

    void newline() {
        // "\r\n" counts as one line end; a lone '\r' or '\n' is one too.
        if (m_s[m_i] == u'\r' && m_i + 1 < m_n && m_s[m_i + 1] == u'\n')
            ++m_i;
        ++m_i;
        ++m_line;
        m_lineStart = m_i;
    }

    void skipToLineEnd() {
        while (m_i < m_n && m_s[m_i] != u'\r' && m_s[m_i] != u'\n')
            ++m_i;
    }

    // At '_': consumes "_ <spaces> newline" and returns true when that is what follows.
    bool continuationAhead() {
        qsizetype j = m_i + 1;
        while (j < m_n && isSpace(m_s[j]))
            ++j;
        // Only spaces may follow the '_' before a line end or the end of text; anything else
        // leaves m_i untouched and the '_' is not a continuation.
        if (j < m_n && m_s[j] != u'\r' && m_s[j] != u'\n')
            return false;
        m_i = j;
        // At the end of text there is no line end to consume and the line count stays.
        if (m_i < m_n)
            newline();
        return true;
    }

    void number(Token& t) {
        qsizetype start = m_i;
        bool isFloat = false;
        while (m_i < m_n && isDigit(m_s[m_i]))
            ++m_i;
        if (m_i < m_n && m_s[m_i] == u'.') {
            isFloat = true;
            ++m_i;
            while (m_i < m_n && isDigit(m_s[m_i]))
                ++m_i;
        }
        // An 'e' counts as an exponent only when digits follow it, after an optional sign;
        // otherwise m_i stays on the 'e'.
        if (m_i < m_n && (m_s[m_i] == u'e' || m_s[m_i] == u'E')) {
            qsizetype j = m_i + 1;
            if (j < m_n && (m_s[j] == u'+' || m_s[j] == u'-'))
                ++j;
            if (j < m_n && isDigit(m_s[j])) {
                isFloat = true;
                m_i = j;
                while (m_i < m_n && isDigit(m_s[m_i]))
                    ++m_i;
            }
        }
        // A letter or '_' right after the digits, as in "12abc" or "1e", ends the statement with
        // an error.
        if (m_i < m_n && (isLetter(m_s[m_i]) || m_s[m_i] == u'_'))
            fail(compileerr::ExpectedEndOfStatement, t);
        QString text = m_s.mid(start, m_i - start);
        // Ten digits or fewer always fit in a qint64; up to 2147483647 the token is an Integer,
        // marked Long above 32767 ("32767" Integer, "40000" Long), and "3000000000" falls through
        // to Float.
        if (!isFloat && text.size() <= 10) {
            qint64 v = text.toLongLong();
            if (v <= 2147483647) {
                t.kind = Tok::Integer;
                t.intValue = v;
                t.isLong = v > 32767;
                return;
            }
        }
        bool ok = false;
        double d = text.toDouble(&ok);
        if (!ok && isFloat && exponentTooSmall(text))
            d = 0, ok = true; // 1e-400 is simply 0
        if (!ok || !std::isfinite(d))
            fail(compileerr::InvalidNumber, t);
        t.kind = Tok::Float;
        t.floatValue = d;
    }

    static bool exponentTooSmall(const QString& text) {
        qsizetype e = text.indexOf(QLatin1Char('e'), 0, Qt::CaseInsensitive);
        // e is never 0, because a number always starts with a digit or '.'.
        return e > 0 && e + 1 < text.size() && text[e + 1] == u'-';
    }

    // At '&': "&h" or "&o" followed by a digit of that base, or '&' followed by a digit (octal).
    // Otherwise the '&' is the concatenation operator ("x" &hi is "x" & hi).
    bool radixAhead() const {
        if (m_i + 1 >= m_n)
            return false;
        QChar c = m_s[m_i + 1];
        if (isDigit(c))
            return true;
        // Any character other than h, o or a digit gives radix 0, so the '&' stays an operator.
        int radix = (c == u'h' || c == u'H') ? 16 : (c == u'o' || c == u'O') ? 8 : 0;
        return radix && m_i + 2 < m_n && isHexDigit(m_s[m_i + 2], radix);
    }

    // Hex and octal literals end where their digits end; an optional '&' follows. They are
    // bit patterns: one that fits in 16 bits is an Integer (&hFFFF is -1), a wider one a Long of
    // its 32 bits (&hFFFFFFFF is -1), and the '&' suffix makes it a Long (&hFFFF& is 65535).
    // &h8000 alone is the Long -32768, as Windows types it.
    void radixNumber(Token& t) {
        ++m_i; // '&'
        // Octal is the default, so "&17" and "&o17" both read as octal 17.
        int radix = 8;
        if (m_s[m_i] == u'h' || m_s[m_i] == u'H') {
            radix = 16;
            ++m_i;
        } else if (m_s[m_i] == u'o' || m_s[m_i] == u'O') {
            ++m_i;
        }
        uint64_t v = 0;
        while (m_i < m_n && isHexDigit(m_s[m_i], radix)) {
            QChar c = m_s[m_i];
            int d = isDigit(c) ? c.unicode() - '0' : (c.toLower().unicode() - 'a' + 10);
            v = v * radix + d;
            // Checked after every digit, so v never passes 32 bits by more than one digit's worth
            // and cannot wrap the 64-bit counter.
            if (v > 0xFFFFFFFFull)
                fail(compileerr::InvalidNumber, t);
            ++m_i;
        }
        bool longSuffix = false;
        if (m_i < m_n && m_s[m_i] == u'&') {
            longSuffix = true;
            ++m_i;
        }
        t.kind = Tok::Integer;
        // Worked through: &h7FFF is the Integer 32767, &hFFFF the Integer -1, &h8000 the Long
        // -32768, &h10000 the Long 65536, and &hFFFF& the Long 65535.
        if (!longSuffix && v <= 0xFFFF && v != 0x8000) {
            t.intValue = int16_t(uint16_t(v));
            t.isLong = false;
        } else {
            t.intValue = v == 0x8000 && !longSuffix ? -32768 : int32_t(uint32_t(v));
            t.isLong = true;
        }
    }

    void string(Token& t) {
        ++m_i;
        QString out;
        while (true) {
            // A string may not cross a line end; the error points at where reading stopped.
            if (m_i >= m_n || m_s[m_i] == u'\r' || m_s[m_i] == u'\n')
                failHere(compileerr::UnterminatedString);
            QChar c = m_s[m_i++];
            if (c == u'"') {
                // A doubled quote inside a string is one quote: "a""b" reads as a"b.
                if (m_i < m_n && m_s[m_i] == u'"') {
                    out += u'"';
                    ++m_i;
                    continue;
                }
                break;
            }
            out += c;
        }
        t.kind = Tok::String;
        t.text = std::move(out);
    }

    // Only a reference is held, so the source must outlive the Lexer; tokenize keeps it alive for
    // the whole run.
    const QString& m_s;
    qsizetype m_n;
    qsizetype m_i = 0;
    qsizetype m_lineStart = 0;
    int m_line = 1;
};

} // namespace

std::vector<Token> tokenize(const QString& source) {
    return Lexer(source).run();
}

} // namespace vbs
