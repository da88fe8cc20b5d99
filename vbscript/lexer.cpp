#include "lexer.h"

#include <QHash>
#include <cmath>

namespace vbs {

namespace {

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

bool isLetter(QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') ||
           (c.unicode() > 127 && c.isLetter());
}
bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}
bool isSpace(QChar c) {
    return c == u' ' || c == u'\t' || c == QChar(0xA0) || c == u'\f' || c == u'\v';
}

class Lexer {
public:
    explicit Lexer(const QString& s) : m_s(s), m_n(s.size()) {}

    std::vector<Token> run() {
        std::vector<Token> out;
        out.reserve(m_n / 3 + 4);
        bool space = false;
        while (true) {
            // Whitespace and continuations
            while (m_i < m_n) {
                QChar c = m_s[m_i];
                if (isSpace(c)) {
                    ++m_i;
                    space = true;
                } else if (c == u'_' && continuationAhead()) {
                    space = true;
                } else {
                    break;
                }
            }
            Token t;
            t.spaceBefore = space;
            space = false;
            t.line = m_line;
            t.column = int(m_i - m_lineStart) + 1;
            if (m_i >= m_n) {
                t.kind = Tok::Eof;
                out.push_back(std::move(t));
                return out;
            }
            QChar c = m_s[m_i];
            if (c == u'\'') {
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
                if (m_i - start > 255)
                    fail(1030, t);
                t.kind = Tok::Ident;
                t.text = m_s.mid(start, m_i - start);
                t.kw = keywordTable().value(t.text.toLower(), Kw::None);
                if (t.text.compare(QLatin1String("rem"), Qt::CaseInsensitive) == 0 &&
                    (m_i >= m_n || isSpace(m_s[m_i]) || m_s[m_i] == u'\r' || m_s[m_i] == u'\n' ||
                     m_s[m_i] == u':')) {
                    skipToLineEnd();
                    continue;
                }
                out.push_back(std::move(t));
                continue;
            }
            if (c == u'[') {
                qsizetype start = ++m_i;
                while (m_i < m_n && m_s[m_i] != u']' && m_s[m_i] != u'\r' && m_s[m_i] != u'\n')
                    ++m_i;
                if (m_i >= m_n || m_s[m_i] != u']')
                    fail(1007, t);
                t.kind = Tok::Ident;
                t.text = m_s.mid(start, m_i - start);
                ++m_i;
                out.push_back(std::move(t));
                continue;
            }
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
                    fail(1002, t);
                t.kind = Tok::Date;
                t.text = m_s.mid(start, m_i - start).trimmed();
                ++m_i;
                out.push_back(std::move(t));
                continue;
            }
            if (c == u'&' && m_i + 1 < m_n &&
                (m_s[m_i + 1] == u'h' || m_s[m_i + 1] == u'H' || m_s[m_i + 1] == u'o' ||
                 m_s[m_i + 1] == u'O' || isDigit(m_s[m_i + 1]))) {
                radixNumber(t);
                out.push_back(std::move(t));
                continue;
            }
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
                t.kind = Tok::Eq;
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
            case '>':
                if (m_i < m_n && m_s[m_i] == u'=') {
                    ++m_i;
                    t.kind = Tok::Ge;
                } else {
                    t.kind = Tok::Gt;
                }
                break;
            default:
                fail(1032, t);
            }
            out.push_back(std::move(t));
        }
    }

private:
    static bool endsOperand(const Token& t) {
        return t.kind == Tok::Ident || t.kind == Tok::RParen;
    }

    [[noreturn]] void fail(int number, const Token& at) {
        throw CompileError{number, at.line, at.column, {}};
    }

    void newline() {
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
        if (j < m_n && m_s[j] != u'\r' && m_s[j] != u'\n')
            return false;
        m_i = j;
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
        if (m_i < m_n && (isLetter(m_s[m_i]) || m_s[m_i] == u'_'))
            fail(1025, t);
        QString text = m_s.mid(start, m_i - start);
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
        if (!ok || !std::isfinite(d))
            fail(1031, t);
        t.kind = Tok::Float;
        t.floatValue = d;
    }

    void radixNumber(Token& t) {
        ++m_i; // '&'
        int radix = 8;
        if (m_s[m_i] == u'h' || m_s[m_i] == u'H') {
            radix = 16;
            ++m_i;
        } else if (m_s[m_i] == u'o' || m_s[m_i] == u'O') {
            ++m_i;
        }
        uint64_t v = 0;
        int digits = 0;
        while (m_i < m_n) {
            QChar c = m_s[m_i];
            int d = -1;
            if (isDigit(c))
                d = c.unicode() - '0';
            else if (radix == 16 && c >= u'a' && c <= u'f')
                d = c.unicode() - 'a' + 10;
            else if (radix == 16 && c >= u'A' && c <= u'F')
                d = c.unicode() - 'A' + 10;
            if (d < 0 || d >= radix)
                break;
            v = v * radix + d;
            if (v > 0xFFFFFFFFull)
                fail(1031, t);
            ++digits;
            ++m_i;
        }
        if (digits == 0)
            fail(1031, t);
        bool forceLong = false;
        if (m_i < m_n && m_s[m_i] == u'&') {
            forceLong = true;
            ++m_i;
        }
        if (m_i < m_n && (isLetter(m_s[m_i]) || isDigit(m_s[m_i])))
            fail(1025, t);
        t.kind = Tok::Integer;
        if (!forceLong && v <= 0xFFFF) {
            t.intValue = int16_t(uint16_t(v));
            t.isLong = false;
        } else {
            t.intValue = int32_t(uint32_t(v));
            t.isLong = true;
        }
    }

    void string(Token& t) {
        ++m_i;
        QString out;
        while (true) {
            if (m_i >= m_n || m_s[m_i] == u'\r' || m_s[m_i] == u'\n')
                fail(1033, t);
            QChar c = m_s[m_i++];
            if (c == u'"') {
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
