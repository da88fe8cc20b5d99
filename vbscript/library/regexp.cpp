/*
 * Gives scripts a RegExp object on top of QRegularExpression. translateRegExpPattern rewrites the
 * JScript-style pattern into PCRE syntax, and compiled() builds it lazily, the first time a match
 * needs it after Pattern, IgnoreCase or MultiLine changed. Test, Execute and Replace all fetch
 * that expression and walk its matches. Execute wraps each match in a Match and the list in an
 * ItemCollection. Replace builds its result from the gaps between matches and a piece for each
 * match, taken from a $-expanded text or from a script function. After matching, checkRan tells a
 * run cut short by the matching limit from a plain failure to match.
 */
#include "regexp.h"

#include "builtin_object.h"
#include "values.h"

namespace vbs {

namespace {

// Line terminators of the JScript syntax.
const QString kLineEnds = QStringLiteral("\\n\\r\\x{2028}\\x{2029}");

// A read-only, 0-based collection: a match's SubMatches and Execute's Matches.
class ItemCollection : public Object {
public:
    ItemCollection(QString typeName, std::vector<Value> items)
        : m_typeName(std::move(typeName)), m_items(std::move(items)) {}
    QString typeName() const override { return m_typeName; }
    // Every member is read-only. Item, also the default member, takes a 0-based index: with 3
    // items, 0 to 2 are valid, and 3 or -1 raise invalid procedure call.
    Value invoke(const QString& name, InvokeKind kind, Args args) override {
        checkReadOnly(kind);
        if (name.isEmpty() || isName(name, QLatin1StringView("Item"))) {
            checkArgCount(args, 1, 1);
            const std::int32_t i = toLong(*args[0]);
            if (i < 0 || i >= std::int32_t(m_items.size()))
                raise(err::InvalidProcedureCall);
            return m_items[std::size_t(i)];
        }
        if (isName(name, QLatin1StringView("Count"))) {
            checkArgCount(args, 0, 0);
            return Value::fromLong(std::int32_t(m_items.size()));
        }
        return Object::invoke(name, kind, args);
    }
    void enumerate(std::vector<Value>& items) override {
        // For Each walks the items in their stored order.
        items.insert(items.end(), m_items.begin(), m_items.end());
    }

private:
    QString m_typeName;
    std::vector<Value> m_items;
};

// One match from Execute: its text, its 0-based start in the searched text and its submatch
// values, all fixed when it is created.
class Match : public Object {
public:
    Match(QString value, int index, std::vector<Value> subMatches)
        : m_value(std::move(value)), m_index(index), m_subMatches(std::move(subMatches)) {}
    QString typeName() const override { return QStringLiteral("IMatch2"); }
    Value invoke(const QString& name, InvokeKind kind, Args args) override {
        checkReadOnly(kind);
        if (name.isEmpty() || isName(name, QLatin1StringView("Value"))) {
            checkArgCount(args, 0, 0);
            return Value(m_value);
        }
        if (isName(name, QLatin1StringView("FirstIndex"))) {
            checkArgCount(args, 0, 0);
            return Value::fromLong(m_index);
        }
        if (isName(name, QLatin1StringView("Length"))) {
            checkArgCount(args, 0, 0);
            // The length of the matched text, so FirstIndex + Length is where the match ends.
            return Value::fromLong(std::int32_t(m_value.size()));
        }
        // The collection is built on first request and cached in m_sub, so repeated SubMatches
        // reads return the same object.
        if (isName(name, QLatin1StringView("SubMatches"))) {
            // SubMatches(i) reads an item directly.
            if (!m_sub)
                m_sub = ObjectRef(new ItemCollection(QStringLiteral("ISubMatches"), m_subMatches));
            if (args.empty())
                return Value::fromObject(m_sub);
            return m_sub->invoke(QString(), InvokeKind::PropertyGet, args);
        }
        return Object::invoke(name, kind, args);
    }

private:
    QString m_value;
    int m_index;
    std::vector<Value> m_subMatches;
    ObjectRef m_sub;
};

// For assigning a Boolean property: exactly one argument, converted with toBool.
bool boolArg(Args args) {
    checkArgCount(args, 1, 1);
    return toBool(*args[0]);
}

// Null raises invalid use of Null instead of becoming text. Callers check the argument count
// first, so i is in range.
QString textArg(Args args, std::size_t i) {
    if (args[i]->isNull())
        raise(err::InvalidUseOfNull);
    return toString(*args[i]);
}

} // namespace

// Rewrites the pattern one character at a time and tracks whether it is inside a bracket class,
// since ".", "^", "$" and "[" mean other things there. Escapes are copied as pairs, so their
// second character is never reinterpreted. For example, "a.$" without multiLine becomes "a[^" +
// kLineEnds + "]\z".
QString translateRegExpPattern(const QString& p, bool multiLine) {
    QString out;
    out.reserve(p.size() + 16);
    bool inClass = false;
    for (qsizetype i = 0; i < p.size(); ++i) {
        const QChar c = p[i];
        // A backslash as the last character is no escape and is copied alone by the default case
        // below.
        if (c == QLatin1Char('\\') && i + 1 < p.size()) {
            const QChar n = p[i + 1];
            if (n == QLatin1Char('u') && i + 5 < p.size()) {
                bool ok = false;
                const uint code = p.mid(i + 2, 4).toUInt(&ok, 16);
                if (ok) {
                    out += QStringLiteral("\\x{%1}").arg(code, 0, 16);
                    i += 5;
                    continue;
                }
            }
            if (n == QLatin1Char('u')) { // \u without four hex digits is a plain "u"
                out += QLatin1Char('u');
                ++i;
                continue;
            }
            // Any other escape, such as \d or \], is copied as a pair, which also keeps an escaped
            // "]" from closing a class.
            out += c;
            out += n;
            ++i;
            continue;
        }
        // Inside a class only "]" and "[" are treated; ".", "^" and "$" are literal there and
        // copied as they are.
        if (inClass) {
            if (c == QLatin1Char(']'))
                inClass = false;
            else if (c == QLatin1Char('['))
                out += QLatin1Char('\\'); // a literal "[" inside a class
            out += c;
            continue;
        }
        switch (c.unicode()) {
        case '[':
            if (p.mid(i, 2) == QLatin1String("[]")) {
                out += QStringLiteral("(?!)"); // matches nothing
                i += 1;
            } else if (p.mid(i, 3) == QLatin1String("[^]")) {
                out += QStringLiteral("[\\s\\S]"); // matches anything
                i += 2;
            } else {
                inClass = true;
                out += c;
                // A "^" right after "[" negates the class; it is copied here so the anchor case
                // below never rewrites it.
                if (i + 1 < p.size() && p[i + 1] == QLatin1Char('^')) {
                    out += QLatin1Char('^');
                    ++i;
                }
                // "]" right after "[" or "[^" closes the class in JScript, not in PCRE;
                // the cases "[]" and "[^]" are handled above.
            }
            break;
        case '.':
            // "." excludes exactly JScript's four line terminators, whatever PCRE's own idea of a
            // newline is.
            out += QStringLiteral("[^") + kLineEnds + QLatin1Char(']');
            break;
        case '$':
            // With MultiLine, "$" is a lookahead for a line end or the very end, so it doesn't
            // consume the terminator. Without it, \z matches only at the very end, unlike PCRE's
            // "$", which also matches before a final newline.
            out += multiLine ? QStringLiteral("(?=[") + kLineEnds + QStringLiteral("]|\\z)")
                             : QStringLiteral("\\z");
            break;
        case '^':
            // With MultiLine, "^" matches at the start or after any line terminator. Without it,
            // PCRE's "^" already matches only at the start, since no multiline option is set.
            out += multiLine ? QStringLiteral("(?:^|(?<=[") + kLineEnds + QStringLiteral("]))")
                             : QStringLiteral("^");
            break;
        default:
            out += c;
        }
    }
    return out;
}

// Maps PCRE's error message to a script error number by searching for known phrases; any other
// message gives the general syntax error.
int regExpErrorNumber(const QRegularExpression& re) {
    const QString e = re.errorString();
    if (e.contains(QLatin1String("missing closing parenthesis")) ||
        e.contains(QLatin1String("missing )")))
        return err::RegExpExpectedParen;
    if (e.contains(QLatin1String("missing terminating ]")))
        return err::RegExpExpectedBracket;
    if (e.contains(QLatin1String("quantifier does not follow")) ||
        e.contains(QLatin1String("nothing to repeat")))
        return err::RegExpUnexpectedQuantifier;
    if (e.contains(QLatin1String("range out of order")))
        return err::RegExpInvalidRange;
    return err::RegExpSyntax;
}

// The setters only mark the compiled expression stale. A bad pattern is reported when Test,
// Execute or Replace next compiles it, not when Pattern is assigned.
void RegExp::setPattern(const QString& p) {
    m_pattern = p;
    m_dirty = true;
}

void RegExp::setIgnoreCase(bool b) {
    m_ignoreCase = b;
    m_dirty = true;
}

void RegExp::setMultiLine(bool b) {
    m_multiLine = b;
    m_dirty = true;
}

// Recompiles only after a setting changed, but checks validity on every call, so an invalid
// pattern raises on each use until it is changed.
const QRegularExpression& RegExp::compiled() {
    if (m_dirty) {
        QRegularExpression::PatternOptions options;
        // IgnoreCase is passed as an option, while MultiLine changes the translated pattern
        // instead.
        if (m_ignoreCase)
            options |= QRegularExpression::CaseInsensitiveOption;
        m_re = QRegularExpression(translateRegExpPattern(m_pattern, m_multiLine), options);
        m_dirty = false;
    }
    if (!m_re.isValid())
        raise(regExpErrorNumber(m_re));
    return m_re;
}

namespace {
// A match that backtracks past the library's limit ends with no answer, which is not "no match":
// the script hears it as the error of a regular expression too complex to run.
void checkRan(bool ran) {
    if (!ran)
        raise(err::OutOfStackSpace);
}

// An iterator also ends without an answer after an empty match at the end of the text; asking
// again where it stopped tells the two apart.
void checkRan(const QRegularExpressionMatchIterator& it, const QRegularExpression& re,
              const QString& text, qsizetype stoppedAt) {
    // A valid iterator finished normally. Otherwise one more match from stoppedAt decides: if that
    // match completes, the stop came from the empty match at the end, not from the limit.
    checkRan(it.isValid() || re.match(text, stoppedAt).isValid());
}
} // namespace

// Runs one match from the start of the text; a run stopped by the limit raises instead of
// returning False.
bool RegExp::test(const QString& text) {
    const QRegularExpressionMatch m = compiled().match(text);
    checkRan(m.isValid());
    return m.hasMatch();
}

Value RegExp::execute(const QString& text) {
    const QRegularExpression& re = compiled();
    std::vector<Value> items;
    QRegularExpressionMatchIterator it = re.globalMatch(text);
    // Where the last match ended, so checkRan can resume the search from there.
    qsizetype end = 0;
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        end = m.capturedEnd(0);
        std::vector<Value> subs;
        // Every group gets a value: with "(a)|(b)" matched against "b", SubMatches holds Empty and
        // "b".
        for (int g = 1; g <= re.captureCount(); ++g) {
            if (m.capturedStart(g) < 0)
                subs.emplace_back(); // a group that took no part is Empty
            else
                subs.emplace_back(m.captured(g));
        }
        items.push_back(Value::fromObject(
            ObjectRef(new Match(m.captured(0), int(m.capturedStart(0)), std::move(subs)))));
        // Without Global, only the first match is collected.
        if (!m_global)
            break;
    }
    // The iterator looks for the next match as it hands out one; one Execute asks no further.
    if (m_global || items.empty())
        checkRan(it, re, text, end);
    return Value::fromObject(
        ObjectRef(new ItemCollection(QStringLiteral("IMatchCollection2"), std::move(items))));
}

namespace {

// Expands $1..$99, $&, $`, $', $$ of a replacement text.
QString expand(const QString& repl, const QRegularExpressionMatch& m, const QString& text,
               int groups) {
    QString out;
    for (qsizetype i = 0; i < repl.size(); ++i) {
        const QChar c = repl[i];
        if (c != QLatin1Char('$') || i + 1 >= repl.size()) {
            out += c;
            continue;
        }
        const QChar n = repl[i + 1];
        if (n == QLatin1Char('$')) {
            out += QLatin1Char('$');
            ++i;
        } else if (n == QLatin1Char('&')) {
            out += m.captured(0);
            ++i;
        } else if (n == QLatin1Char('`')) {
            out += text.left(m.capturedStart(0));
            ++i;
        } else if (n == QLatin1Char('\'')) {
            out += text.mid(m.capturedEnd(0));
            ++i;
        } else if (n.isDigit() && n.unicode() < 128) {
            int g = n.digitValue();
            qsizetype used = 1;
            if (i + 2 < repl.size() && repl[i + 2].isDigit() && repl[i + 2].unicode() < 128) {
                const int two = g * 10 + repl[i + 2].digitValue();
                if (two >= 1 && two <= groups) {
                    g = two;
                    used = 2;
                }
            }
            if (g >= 1 && g <= groups) {
                out += m.captured(g);
                i += used;
            } else {
                // Only the "$" is written here; the next character is copied on the following
                // pass, so "$0" comes out unchanged.
                out += c;
            }
        } else {
            out += c;
        }
    }
    return out;
}

} // namespace

QString RegExp::replace(const QString& text, const QString& replacement) {
    // The group count is taken once so each expansion knows which $n exist; the whole text is
    // passed for $` and $'.
    const int groups = compiled().captureCount();
    return replace(text, [&](const QRegularExpressionMatch& m) {
        return expand(replacement, m, text, groups);
    });
}

// Copies the text between matches unchanged and appends piece's output for each match. Replacing
// "b" with "x" in "abcb" gives "axcx" with Global, "axcb" without.
QString RegExp::replace(const QString& text,
                        const std::function<QString(const QRegularExpressionMatch&)>& piece) {
    const QRegularExpression& re = compiled();
    QString out;
    qsizetype last = 0;
    QRegularExpressionMatchIterator it = re.globalMatch(text);
    bool matched = false;
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        matched = true;
        out += QStringView(text).mid(last, m.capturedStart(0) - last);
        out += piece(m);
        last = m.capturedEnd(0);
        if (!m_global)
            break;
    }
    // Once a match is found, one Replace asks no further.
    if (m_global || !matched)
        checkRan(it, re, text, last);
    // The tail after the last match, or the whole text when nothing matched, ends the result.
    out += QStringView(text).mid(last);
    return out;
}

Value RegExp::invoke(const QString& name, InvokeKind kind, Args args) {
    const bool assign = kind == InvokeKind::PropertyLet || kind == InvokeKind::PropertySet;
    // Shared getter and setter for IgnoreCase, Global and MultiLine: a read takes no arguments and
    // returns the flag, and an assignment converts its one argument and calls the given setter.
    auto flag = [&](bool value, void (RegExp::*set)(bool)) -> Value {
        if (assign) {
            (this->*set)(boolArg(args));
            return Value();
        }
        checkArgCount(args, 0, 0);
        return Value::fromBool(value);
    };
    if (isName(name, QLatin1StringView("Pattern"))) {
        if (assign) {
            checkArgCount(args, 1, 1);
            setPattern(toStringOrEmpty(*args[0]));
            return Value();
        }
        checkArgCount(args, 0, 0);
        return Value(m_pattern);
    }
    if (isName(name, QLatin1StringView("IgnoreCase")))
        return flag(m_ignoreCase, &RegExp::setIgnoreCase);
    if (isName(name, QLatin1StringView("Global")))
        return flag(m_global, &RegExp::setGlobal);
    if (isName(name, QLatin1StringView("MultiLine")))
        return flag(m_multiLine, &RegExp::setMultiLine);
    if (isName(name, QLatin1StringView("Test"))) {
        checkArgCount(args, 1, 1);
        return Value::fromBool(test(textArg(args, 0)));
    }
    if (isName(name, QLatin1StringView("Execute"))) {
        checkArgCount(args, 1, 1);
        return execute(textArg(args, 0));
    }
    if (isName(name, QLatin1StringView("Replace"))) {
        checkArgCount(args, 2, 2);
        const QString text = textArg(args, 0);
        const Value& with = *args[1];
        // Anything but an object that is not Nothing serves as replacement text; only such an
        // object is called as a function.
        if (!with.isObject() || with.isNothing())
            return Value(replace(text, toStringOrEmpty(with)));
        // A function (GetRef) as the replacement: called for each match with the match, its
        // submatches, its position and the whole text; what it returns replaces the match.
        ObjectRef fn = with.objectRef();
        // Compiling here raises for a bad pattern before the function is ever called.
        const int groups = compiled().captureCount();
        return Value(replace(text, [&](const QRegularExpressionMatch& m) {
            std::vector<Value> values;
            values.reserve(size_t(groups) + 3);
            // With one group the function gets four arguments: the match, the submatch (Empty if
            // it took no part), the match's 0-based position and the whole text.
            for (int g = 0; g <= groups; ++g)
                values.push_back(m.capturedStart(g) < 0 ? Value() : Value(m.captured(g)));
            values.push_back(Value::fromLong(std::int32_t(m.capturedStart(0))));
            values.push_back(Value(text));
            // The pointers are taken only after every value is in place, because a later push_back
            // could move the values.
            std::vector<Value*> pointers;
            for (Value& v : values)
                pointers.push_back(&v);
            // The function's result, turned into text, replaces the match.
            return toStringOrEmpty(fn->invoke(QString(), InvokeKind::Method, pointers));
        }));
    }
    // Names RegExp doesn't handle go to the base Object.
    return Object::invoke(name, kind, args);
}

} // namespace vbs
