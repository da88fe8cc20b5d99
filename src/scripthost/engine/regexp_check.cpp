/*
 * Re-checks, with Qt's QRegularExpression, a JScript regular-expression search that reported no
 * match, and supplies the JScript wrappers that call that check. regExpRanOut maps the JScript
 * flags i, m and s onto pattern options and y onto anchoring at the start offset, then treats a
 * match result that is not valid as a give-up rather than a plain miss. The guard script is a
 * function that the host calls with regExpRanOut. Its wrappers call the check only when the
 * built-in method's answer could hide a give-up.
 */
#include "regexp_check.h"

#include <QRegularExpression>

namespace scripthost {

bool regExpRanOut(const QString& source, const QString& flags, const QString& text, int from,
                  bool all) {
    // An offset outside the text cannot be checked, and it is an honest miss in JScript: with text
    // "abc" and lastIndex 4 this returns false.
    if (from < 0 || from > text.size())
        return false;
    QRegularExpression::PatternOptions options;
    // Flags other than i, m, s and y add no option here, so g only decides the value of `all` on
    // the script side.
    if (flags.contains(QLatin1Char('i')))
        options |= QRegularExpression::CaseInsensitiveOption;
    if (flags.contains(QLatin1Char('m')))
        options |= QRegularExpression::MultilineOption;
    if (flags.contains(QLatin1Char('s')))
        options |= QRegularExpression::DotMatchesEverythingOption;
    const QRegularExpression re(source, options);
    // A pattern this library cannot read counts as no give-up, so the wrapper passes on JScript's
    // own answer.
    if (!re.isValid())
        return false;
    const auto anchored = flags.contains(QLatin1Char('y'))
                              ? QRegularExpression::AnchorAtOffsetMatchOption
                              : QRegularExpression::NoMatchOption;
    // A match that ends in an error, not in "no match", is not valid.
    if (!all)
        return !re.match(text, from, QRegularExpression::NormalMatch, anchored).isValid();
    auto it = re.globalMatch(text, from, QRegularExpression::NormalMatch, anchored);
    // With no match at all, `end` stays at `from`, and the final check asks again from the
    // starting offset.
    qsizetype end = from;
    while (it.hasNext())
        end = it.next().capturedEnd(0);
    // An iterator also ends without an answer after an empty match at the end of the text;
    // asking again where it stopped tells the two apart.
    return !it.isValid() &&
           !re.match(text, end, QRegularExpression::NormalMatch, anchored).isValid();
}

// The text is a parenthesised function expression: evaluating it yields a function, not an
// installed guard. The host must call it with regExpRanOut before any wrapper exists. from() uses
// lastIndex only for global or sticky expressions, as exec and test do. A replace whose result
// equals its input, or any global replace, may have stopped early, so it is checked.
QString regExpGuardScript() {
    return QStringLiteral(R"JS(
(function (ranOut) {
    "use strict";
    function define(object, name, f) {
        Object.defineProperty(object, name, { value: f, writable: true, configurable: true });
    }
    function from(re) {
        return re.global || re.sticky ? re.lastIndex : 0;
    }
    function check(re, text, at, all) {
        if (ranOut(re.source, re.flags, text, at, all))
            throw new Error("The regular expression is too complex: matching it backtracked " +
                            "past the engine's limit");
    }
    var exec = RegExp.prototype.exec, test = RegExp.prototype.test;
    define(RegExp.prototype, "exec", function exec_(s) {
        var at = from(this), result = exec.call(this, s);
        if (result === null)
            check(this, String(s), at, false);
        return result;
    });
    define(RegExp.prototype, "test", function test_(s) {
        var at = from(this), result = test.call(this, s);
        if (!result)
            check(this, String(s), at, false);
        return result;
    });
    var search = String.prototype.search, replace = String.prototype.replace,
        split = String.prototype.split;
    define(String.prototype, "search", function search_(re) {
        var result = search.apply(this, arguments);
        if (result === -1 && re instanceof RegExp)
            check(re, String(this), 0, false);
        return result;
    });
    // A global replace or a split stops at the first give-up with what it had: every match
    // is asked about.
    define(String.prototype, "replace", function replace_(re) {
        var text = String(this), result = replace.apply(this, arguments);
        if (re instanceof RegExp && (re.global || result === text))
            check(re, text, 0, re.global);
        return result;
    });
    define(String.prototype, "split", function split_(re) {
        var result = split.apply(this, arguments);
        if (re instanceof RegExp)
            check(re, String(this), 0, true);
        return result;
    });
})
)JS");
}

} // namespace scripthost
