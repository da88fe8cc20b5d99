#pragma once
// What compiled code declares, as the resolver makes it and the execution core runs it:
// procedures with the slots of their variables, classes with their members, the module's
// globals, and the units of code they came in.

#include "ast.h"

#include <QHash>
#include <QSet>
#include <deque>
#include <memory>
#include <vector>

namespace vbs {

class Interpreter;

struct Procedure {
    const ProcDecl* decl = nullptr;
    QString name;
    ProcKind kind = ProcKind::Sub;
    bool isPublic = true;
    ClassDef* owner = nullptr;
    int paramCount = 0;
    std::vector<uint8_t> byVal;
    int resultSlot = -1; // Function and Property Get: the variable named like the procedure
    int withCount = 0;
    bool optionExplicit = false;
    std::vector<QString> slotNames;
    QHash<QString, int> slotIndex;   // lower-case name -> slot
    QHash<QString, Value> constants; // lower-case name -> value (local Const)
    QSet<int> implicitSlots;         // undeclared names: the global of that name when it exists
    bool executed = false;           // defined by code run by Execute or ExecuteGlobal
    int unit = 0;                    // the addCode it came in, from 1 (not for executed code)
    int slotCount() const { return int(slotNames.size()); }
};

struct ClassMember {
    QString name;
    bool isPublic = true;
    int field = -1;
    Procedure* method = nullptr; // Sub or Function
    Procedure* get = nullptr;
    Procedure* let = nullptr;
    Procedure* set = nullptr;
};

struct ClassDef {
    QString name;
    Interpreter* interp = nullptr;
    std::vector<ClassMember> members;
    QHash<QString, int> memberIndex; // lower-case name -> members index
    std::vector<const FieldDecl*> fields;
    std::vector<std::vector<int32_t>> fieldBounds; // fixed array fields
    Procedure* initialize = nullptr;
    Procedure* terminate = nullptr;
    int defaultMember = -1;
    std::vector<std::unique_ptr<Procedure>> procs;
    int findMember(const QString& name) const;
};

struct Global {
    enum Kind : uint8_t { Undeclared, Variable, Constant, Proc, Class };
    QString name;
    Kind kind = Undeclared;
    Value value;
    Procedure* proc = nullptr;
    ClassDef* cls = nullptr;
};

// The module's globals by lower-case name: what every unit declared, and the names code used
// before any declared them (Undeclared).
class Globals {
public:
    Global* find(const QString& lowerName) const { return m_index.value(lowerName, nullptr); }
    // The global of that name, made Undeclared when the module has none yet.
    Global* get(const QString& name);
    // In the order they were made; making more keeps the earlier ones where they are.
    std::deque<Global>& all() { return m_all; }

private:
    std::deque<Global> m_all;
    QHash<QString, Global*> m_index;
};

// Variables created at run time by Execute inside a procedure.
using DynamicVars = QHash<QString, std::shared_ptr<Value>>;

// A piece of code compiled from one addCode, Execute or ExecuteGlobal.
struct Unit {
    std::unique_ptr<Program> program;
    std::vector<std::unique_ptr<Procedure>> procs;
    std::vector<std::unique_ptr<ClassDef>> classes;
    int withCount = 0;
};

} // namespace vbs
