#pragma once
// The syntax tree. The parser builds it; the resolver (resolver.cpp) fills the resolution fields
// (slots, constants, builtin pointers) so that running it looks nothing up by name.

#include "lexer.h"
#include "values.h"

#include <QString>
#include <memory>
#include <vector>

namespace vbs {

class Interpreter;
struct Frame;
struct ClassDef;
struct Procedure;
struct Builtin;
struct Global;

enum class ExprKind : uint8_t {
    Literal,
    Name,
    Member,     // object.name
    WithMember, // .name inside With
    Call,       // callee(args): call or index
    Unary,
    Binary,
    New,
    Me,
    Paren,
    Missing, // omitted argument: f(1, , 3)
};

enum class Op : uint8_t {
    Neg,
    Not,
    Pow,
    Mul,
    Div,
    IntDiv,
    Mod,
    Add,
    Sub,
    Concat,
    Eq,
    Ne,
    Lt,
    Gt,
    Le,
    Ge,
    Is,
    And,
    Or,
    Xor,
    Eqv,
    Imp,
};

// The value operator of a syntax-tree operator (all but Is); shared by constant folding and
// evaluation.
BinaryOp toBinaryOp(Op op);

struct Expr;
// How a node runs. Every node starts with the compiler (compiled_expr.cpp), which on the first
// run picks the runner made for the node's resolved shape (a local read, Integer arithmetic on
// two locals, an element of a local array...) and stores it, so later runs are one indirect
// call with the operands already decoded.
using ExprRun = Value (*)(Interpreter&, const Expr*, Frame&);
// An index-like Integer or Long: false when the node does not give one this time.
using IntRun = bool (*)(const Expr*, Frame&, int64_t&);
// A condition (If, Do While...): whether the node's value counts as True; for a comparison of
// numbers read in place no Value is made.
using TestRun = bool (*)(Interpreter&, const Expr*, Frame&);
Value compileExpr(Interpreter& in, const Expr* e, Frame& f);
bool compileInt(const Expr* e, Frame& f, int64_t& out);
bool compileTest(Interpreter& in, const Expr* e, Frame& f);

struct Expr {
    explicit Expr(ExprKind k) : kind(k) {}
    virtual ~Expr() = default;
    ExprKind kind;
    int line = 0;
    int column = 0;
    mutable ExprRun run = compileExpr;
    mutable IntRun intRun = compileInt;
    mutable TestRun testRun = compileTest;
};
using ExprPtr = std::unique_ptr<Expr>;

struct LiteralExpr : Expr {
    LiteralExpr() : Expr(ExprKind::Literal) {}
    Token token; // what was written (number, string, date, True/False/Empty/Null/Nothing)
    Value value; // filled by the resolver
};

// How a bare name was bound by the resolver.
enum class NameBinding : uint8_t {
    Unresolved,
    Local,         // slot in the frame
    LocalOrGlobal, // implicit local unless a global of that name exists when run
    Global,        // slot in the module
    Field,         // field of Me
    ClassMember,   // method or property of Me's class, called through Me
    Constant,      // folded value
    Builtin,       // built-in function
    Dynamic,       // looked up by name at run time (code run by Execute inside a procedure)
};

// A binding that names a variable (its storage can be read and written in place).
inline bool isVariableBinding(NameBinding b) {
    switch (b) {
    case NameBinding::Local:
    case NameBinding::Global:
    case NameBinding::Field:
    case NameBinding::LocalOrGlobal:
        return true;
    default:
        return false;
    }
}

struct NameExpr : Expr {
    NameExpr() : Expr(ExprKind::Name) {}
    QString name;
    NameBinding binding = NameBinding::Unresolved;
    int slot = -1;            // local or field index, or class member index
    Global* global = nullptr; // Global, LocalOrGlobal
    Value constant;
    const Builtin* builtin = nullptr; // Builtin: a function of the values' table...
    int hostFunction = -1;            // ...or one the interpreter provides (Eval, MsgBox...)
};

struct MemberExpr : Expr {
    MemberExpr() : Expr(ExprKind::Member) {}
    ExprPtr object;
    QString name;
    // Inline cache for script class instances
    mutable const ClassDef* cacheClass = nullptr;
    mutable int cacheIndex = -1;
};

struct WithMemberExpr : Expr {
    WithMemberExpr() : Expr(ExprKind::WithMember) {}
    QString name;
    int withSlot = -1; // which With block (frame's with stack index)
    mutable const ClassDef* cacheClass = nullptr;
    mutable int cacheIndex = -1;
};

struct CallExpr : Expr {
    CallExpr() : Expr(ExprKind::Call) {}
    ExprPtr callee;
    std::vector<ExprPtr> args;
    // a(i + k), a(i), a(k) on a local a, decoded when compiled (compiled_element.h): the
    // index's local slot (-1 for none) and constant.
    mutable int indexSlot = -1;
    mutable int32_t indexOffset = 0;
};

struct UnaryExpr : Expr {
    UnaryExpr() : Expr(ExprKind::Unary) {}
    Op op = Op::Neg;
    ExprPtr operand;
};

struct BinaryExpr : Expr {
    BinaryExpr() : Expr(ExprKind::Binary) {}
    Op op = Op::Add;
    ExprPtr left;
    ExprPtr right;
    mutable uint8_t valueOp = 0; // the BinaryOp, decoded when compiled
};

struct NewExpr : Expr {
    NewExpr() : Expr(ExprKind::New) {}
    QString className;
};

struct MeExpr : Expr {
    MeExpr() : Expr(ExprKind::Me) {}
};

struct ParenExpr : Expr {
    ParenExpr() : Expr(ExprKind::Paren) {}
    ExprPtr inner;
};

struct MissingExpr : Expr {
    MissingExpr() : Expr(ExprKind::Missing) {}
};

// An operand written as a bare number, string or date literal, parentheses aside. A Const
// name, a negated number, a variable or a call is not one, whatever value it gives: the
// comparison of text with a number depends on it (compareAsWritten).
inline bool writtenAsLiteral(const Expr* e) {
    while (e->kind == ExprKind::Paren)
        e = static_cast<const ParenExpr*>(e)->inner.get();
    if (e->kind != ExprKind::Literal)
        return false;
    const Tok k = static_cast<const LiteralExpr*>(e)->token.kind;
    return k == Tok::Integer || k == Tok::Float || k == Tok::String || k == Tok::Date;
}

// ---- statements

enum class StmtKind : uint8_t {
    Assign,
    Call,
    Dim,
    ReDim,
    Erase,
    Const,
    If,
    Select,
    For,
    ForEach,
    Do,
    While,
    Exit,
    OnError,
    With,
    Nop,
};

enum class Flow : uint8_t { Normal, ExitDo, ExitFor, ExitProc };

struct Stmt;
// Statements run like expressions: compiled on their first run (compiled_stmt.cpp).
using StmtRun = Flow (*)(Interpreter&, const Stmt*, Frame&);
Flow compileStmt(Interpreter& in, const Stmt* s, Frame& f);

struct Stmt {
    explicit Stmt(StmtKind k) : kind(k) {}
    virtual ~Stmt() = default;
    StmtKind kind;
    int line = 0;
    int column = 0;
    mutable StmtRun run = compileStmt;
};
using StmtPtr = std::unique_ptr<Stmt>;
using Block = std::vector<StmtPtr>;

struct AssignStmt : Stmt {
    AssignStmt() : Stmt(StmtKind::Assign) {}
    bool isSet = false;
    ExprPtr target; // Name, Member, WithMember or Call
    ExprPtr value;
};

struct CallStmt : Stmt {
    CallStmt() : Stmt(StmtKind::Call) {}
    ExprPtr callee; // Name, Member or WithMember (or a Call for a(1)(2) forms)
    std::vector<ExprPtr> args;
};

struct DimItem {
    QString name;
    int line = 0;
    int column = 0;
    bool isArray = false;             // "x()" or "x(3)"
    std::vector<ExprPtr> bounds;      // empty for dynamic arrays
    std::unique_ptr<NameExpr> target; // resolved variable
};

struct DimStmt : Stmt {
    DimStmt() : Stmt(StmtKind::Dim) {}
    std::vector<DimItem> items;
};

struct ReDimItem {
    ExprPtr target;        // Name (or Member for fields through Me)
    bool declares = false; // the name had no variable yet: ReDim declares it
    std::vector<ExprPtr> bounds;
};

struct ReDimStmt : Stmt {
    ReDimStmt() : Stmt(StmtKind::ReDim) {}
    bool preserve = false;
    std::vector<ReDimItem> items;
};

struct EraseStmt : Stmt {
    EraseStmt() : Stmt(StmtKind::Erase) {}
    ExprPtr target;
};

struct ConstStmt : Stmt {
    ConstStmt() : Stmt(StmtKind::Const) {}
    struct Item {
        QString name;
        int line = 0; // of the name
        int column = 0;
        ExprPtr value;
        std::unique_ptr<NameExpr> target;
    };
    std::vector<Item> items;
};

struct IfStmt : Stmt {
    IfStmt() : Stmt(StmtKind::If) {}
    struct Branch {
        ExprPtr cond;
        Block body;
    };
    std::vector<Branch> branches;
    Block elseBody;
};

struct SelectStmt : Stmt {
    SelectStmt() : Stmt(StmtKind::Select) {}
    struct Case {
        std::vector<ExprPtr> values;
        Block body;
    };
    ExprPtr subject;
    std::vector<Case> cases;
    bool hasElse = false;
    Block elseBody;
};

struct ForStmt : Stmt {
    ForStmt() : Stmt(StmtKind::For) {}
    ExprPtr var; // NameExpr
    ExprPtr from;
    ExprPtr to;
    ExprPtr step; // may be null
    Block body;
};

struct ForEachStmt : Stmt {
    ForEachStmt() : Stmt(StmtKind::ForEach) {}
    ExprPtr var;
    ExprPtr collection;
    Block body;
};

struct DoStmt : Stmt {
    DoStmt() : Stmt(StmtKind::Do) {}
    ExprPtr cond;
    bool until = false;     // Until instead of While
    bool condAtEnd = false; // Loop While/Until
    Block body;
};

struct WhileStmt : Stmt {
    WhileStmt() : Stmt(StmtKind::While) {}
    ExprPtr cond;
    Block body;
};

enum class ExitKind : uint8_t { Do, For, Sub, Function, Property };

struct ExitStmt : Stmt {
    ExitStmt() : Stmt(StmtKind::Exit) {}
    ExitKind what = ExitKind::Do;
};

struct OnErrorStmt : Stmt {
    OnErrorStmt() : Stmt(StmtKind::OnError) {}
    bool resumeNext = false;
};

struct WithStmt : Stmt {
    WithStmt() : Stmt(StmtKind::With) {}
    ExprPtr object;
    int withSlot = -1;
    Block body;
};

struct NopStmt : Stmt {
    NopStmt() : Stmt(StmtKind::Nop) {}
};

// ---- declarations

enum class ProcKind : uint8_t { Sub, Function, PropertyGet, PropertyLet, PropertySet };

struct ParamDecl {
    QString name;
    bool byVal = false;
    bool isArray = false;
};

struct ProcDecl {
    ProcKind kind = ProcKind::Sub;
    QString name;
    bool isPublic = true;
    bool isDefault = false;
    int line = 0;
    int column = 0;
    int nameLine = 0; // where the name is written (redefinition errors point there)
    int nameColumn = 0;
    std::vector<ParamDecl> params;
    Block body;
    // The body names Execute: what Execute declares there may shadow a global, so the body's
    // names that are not its own are looked up as it runs.
    bool runsExecute = false;
};
using ProcDeclPtr = std::unique_ptr<ProcDecl>;

struct FieldDecl {
    QString name;
    bool isPublic = true;
    bool isArray = false;
    std::vector<ExprPtr> bounds;
    int line = 0;
    int column = 0;
};

struct ClassDecl {
    QString name;
    int line = 0; // of the name
    int column = 0;
    std::vector<FieldDecl> fields;
    std::vector<ProcDeclPtr> procs;
};
using ClassDeclPtr = std::unique_ptr<ClassDecl>;

// A parsed unit of code: what one addCode, Execute or ExecuteGlobal compiles.
struct Program {
    bool optionExplicit = false;
    Block statements; // top-level statements, in order (global Dim/Const included)
    std::vector<ProcDeclPtr> procs;
    std::vector<ClassDeclPtr> classes;
    std::vector<std::pair<QString, bool>> globals; // Dim/Public/Private at top level (name, public)
};

} // namespace vbs
