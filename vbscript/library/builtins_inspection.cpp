// Type inspection: VarType, TypeName, IsEmpty, IsNull, IsNumeric, IsObject, IsDate, IsArray.
#include "builtins_table.h"

namespace vbs {

// Reports what kind of value a script holds. typeNameOf maps each Value type to the name TypeName
// returns. An array of any element type is called "Variant()", and an object is called by its own
// typeName, or "Nothing" when the reference is empty. The other builtins forward to Value's own
// tests or to looksNumeric and looksLikeDate and wrap the answer as a Boolean or integer Value.
// inspectionBuiltins hands the eight one-argument entries to the registry, which enforces their
// argument count.
QString typeNameOf(const Value& v) {
    switch (v.type()) {
    case Type::Empty:
        return QStringLiteral("Empty");
    case Type::Null:
        return QStringLiteral("Null");
    case Type::Integer:
        return QStringLiteral("Integer");
    case Type::Long:
        return QStringLiteral("Long");
    case Type::Single:
        return QStringLiteral("Single");
    case Type::Double:
        return QStringLiteral("Double");
    case Type::Currency:
        return QStringLiteral("Currency");
    case Type::Date:
        return QStringLiteral("Date");
    case Type::String:
        return QStringLiteral("String");
    case Type::Boolean:
        return QStringLiteral("Boolean");
    case Type::Byte:
        return QStringLiteral("Byte");
    case Type::Error:
        return QStringLiteral("Error");
    case Type::Array:
        return QStringLiteral("Variant()");
    case Type::Object:
        return v.object() ? v.object()->typeName() : QStringLiteral("Nothing");
    }
    // Reached only for a type value that none of the cases above names.
    return QStringLiteral("Unknown");
}

namespace {

Value fnVarType(Context&, BArgs a) {
    return Value::fromIntegral(a[0].varType());
}
Value fnTypeName(Context&, BArgs a) {
    return Value(typeNameOf(a[0]));
}
Value fnIsEmpty(Context&, BArgs a) {
    return Value::fromBool(a[0].isEmpty());
}
Value fnIsNull(Context&, BArgs a) {
    return Value::fromBool(a[0].isNull());
}
Value fnIsNumeric(Context&, BArgs a) {
    return Value::fromBool(looksNumeric(a[0]));
}
Value fnIsObject(Context&, BArgs a) {
    return Value::fromBool(a[0].isObject());
}
Value fnIsDate(Context&, BArgs a) {
    return Value::fromBool(looksLikeDate(a[0]));
}
Value fnIsArray(Context&, BArgs a) {
    return Value::fromBool(a[0].isArray());
}

constexpr Builtin kInspection[] = {
    {"VarType", 1, 1, fnVarType}, {"TypeName", 1, 1, fnTypeName},   {"IsEmpty", 1, 1, fnIsEmpty},
    {"IsNull", 1, 1, fnIsNull},   {"IsNumeric", 1, 1, fnIsNumeric}, {"IsObject", 1, 1, fnIsObject},
    {"IsDate", 1, 1, fnIsDate},   {"IsArray", 1, 1, fnIsArray},
};

} // namespace

std::span<const Builtin> inspectionBuiltins() {
    return kInspection;
}

} // namespace vbs
