#pragma once
// Internal helpers for the objects the language provides itself (Dictionary, RegExp...).

#include "values.h"

#include <QString>

namespace vbs {

// A member name as written in a script against one of ours (ASCII letters): ASCII compared
// here, anything else by Qt's case folding.
inline bool isName(const QString& name, QLatin1StringView member) {
    if (name.size() != member.size())
        return false;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t c = name[i].unicode();
        if (c >= 0x80)
            return name.compare(member, Qt::CaseInsensitive) == 0;
        if ((c | 0x20) != (char16_t(member[i].unicode()) | 0x20))
            return false;
    }
    return true;
}

inline void checkArgCount(Args args, std::size_t min, std::size_t max) {
    if (args.size() < min || args.size() > max)
        raise(err::WrongArgumentCount);
}

// A property that can only be read: assigning to it is an invalid property assignment.
inline void checkReadOnly(InvokeKind kind) {
    if (kind == InvokeKind::PropertyLet || kind == InvokeKind::PropertySet)
        raise(err::WrongArgumentCount);
}

} // namespace vbs
