#pragma once
// The RegExp class (`New RegExp`) with its Matches, Match and SubMatches collections.
// Patterns use the JScript regular expression syntax; they are translated to PCRE
// (QRegularExpression) where the two differ.

#include "values.h"

#include <QRegularExpression>
#include <QString>
#include <functional>
#include <vector>

namespace vbs {

class RegExp : public Object {
public:
    QString typeName() const override { return QStringLiteral("IRegExp2"); }
    Value invoke(const QString& name, InvokeKind kind, Args args) override;

    void setPattern(const QString& p);
    const QString& pattern() const { return m_pattern; }
    void setIgnoreCase(bool b);
    void setGlobal(bool b) { m_global = b; }
    void setMultiLine(bool b);

    bool test(const QString& text);
    Value execute(const QString& text); // a Matches collection
    QString replace(const QString& text, const QString& replacement);
    // Each match replaced by what `piece` makes of it.
    QString replace(const QString& text,
                    const std::function<QString(const QRegularExpressionMatch&)>& piece);

private:
    const QRegularExpression& compiled();

    QString m_pattern;
    bool m_ignoreCase = false;
    bool m_global = false;
    bool m_multiLine = false;
    bool m_dirty = true;
    QRegularExpression m_re;
};

// The JScript pattern as PCRE; exposed for tests.
QString translateRegExpPattern(const QString& pattern, bool multiLine);
// The error number for a pattern QRegularExpression refused (5017..5021).
int regExpErrorNumber(const QRegularExpression& re);

} // namespace vbs
