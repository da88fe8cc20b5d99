#pragma once
// JScript's regular expressions give up on a match that backtracks past their limit and report
// "no match", a wrong answer. The host asks again with a second library, which says when it has
// given up too, and raises an error then instead of passing on the wrong answer.

#include <QString>

namespace scripthost {

// Whether matching `source` (with JScript `flags`) against `text` from `from` runs past the
// second library's limit: the first match, or with `all` any of the matches one after another.
// False when that library cannot read the pattern.
bool regExpRanOut(const QString& source, const QString& flags, const QString& text, int from,
                  bool all);

// JScript that wraps exec and test of RegExp and search, replace and split of String so that a
// result the check above calls a give-up throws an Error. The script is a function of the
// check.
QString regExpGuardScript();

} // namespace scripthost
