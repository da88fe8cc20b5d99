#pragma once
// Internal helpers for the objects the language provides itself (Dictionary, RegExp...).

#include "errors.h"
#include "value.h"

#include <QString>

namespace vbs {

inline bool isName(const QString& name, QLatin1StringView member) {
    return name.size() == member.size() && name.compare(member, Qt::CaseInsensitive) == 0;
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
