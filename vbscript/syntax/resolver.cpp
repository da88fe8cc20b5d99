// The resolver: binds every name of a parsed unit to where it lives (frame slot, module slot,
// field, constant, built-in) so that running the tree looks nothing up by name.

#include "resolver.h"

#include "library.h"
#include "parser.h"
#include "values.h"

namespace vbs {

namespace {

// Every name lookup in this resolver keys its hashes with this lowercased form, so names match
// without regard to case while the stored names keep their written spelling.
QString lower(const QString& s) {
    return s.toLower();
}

// Throws the compile error with its number and source position; the last field of CompileError is
// left default-constructed.
[[noreturn]] void compileFail(int number, int line, int column) {
    throw CompileError{number, line, column, {}};
}

// Where the resolver is: what names mean there.
struct Scope {
    // The procedure whose body is being resolved; null for module-level code, and then Dim, Const
    // and unknown names go to globals instead of frame slots.
    Procedure* proc = nullptr;
    // The class whose fields and members a bare name may mean; set for class procedures and for
    // dynamic code running inside one.
    ClassDef* cls = nullptr;
    bool optionExplicit = false;
    bool dynamic = false; // Execute/Eval inside a procedure
    DynamicVars* dynamics = nullptr;
    // Names that are not the procedure's own are found as the code runs: Execute may declare
    // a local over a global of the same name (the procedure's body calls Execute, or this is
    // code that Execute or Eval runs inside a procedure).
    bool namesAtRunTime = false;
    const QHash<QString, int>* pending = nullptr; // globals the unit declares
    // Number of With statements around the current point; a With takes the depth before its body
    // as its slot, so nested Withs get 0, 1, 2 and so on.
    int withDepth = 0;
    // Points at the counter (the unit's or a procedure's withCount) that records the deepest With
    // nesting seen, so the runner can size its With storage.
    int* withMax = nullptr;
    int loopDepth = 0;
};

} // namespace

// Maps a parser operator to the evaluator's. Every operator not listed, Imp included, falls to
// Imp, so callers must filter out operators such as Is first, as fold does.
BinaryOp toBinaryOp(Op op) {
    switch (op) {
    case Op::Pow:
        return BinaryOp::Pow;
    case Op::Mul:
        return BinaryOp::Mul;
    case Op::Div:
        return BinaryOp::Div;
    case Op::IntDiv:
        return BinaryOp::IntDiv;
    case Op::Mod:
        return BinaryOp::Mod;
    case Op::Add:
        return BinaryOp::Add;
    case Op::Sub:
        return BinaryOp::Sub;
    case Op::Concat:
        return BinaryOp::Concat;
    case Op::Eq:
        return BinaryOp::Eq;
    case Op::Ne:
        return BinaryOp::Ne;
    case Op::Lt:
        return BinaryOp::Lt;
    case Op::Gt:
        return BinaryOp::Gt;
    case Op::Le:
        return BinaryOp::Le;
    case Op::Ge:
        return BinaryOp::Ge;
    case Op::And:
        return BinaryOp::And;
    case Op::Or:
        return BinaryOp::Or;
    case Op::Xor:
        return BinaryOp::Xor;
    case Op::Eqv:
        return BinaryOp::Eqv;
    default:
        return BinaryOp::Imp;
    }
}

// Lowercases the name itself, so callers may pass any spelling; returns -1 when the class has no
// such member.
int ClassDef::findMember(const QString& name) const {
    auto it = memberIndex.constFind(name.toLower());
    return it == memberIndex.constEnd() ? -1 : it.value();
}

// Find-or-create: an unknown name gets a new entry holding its written spelling, indexed under its
// lowercase key, so later lookups in any case return the same Global.
Global* Globals::get(const QString& name) {
    QString key = lower(name);
    if (Global* g = m_index.value(key, nullptr))
        return g;
    m_all.emplace_back();
    Global* g = &m_all.back();
    g->name = name;
    m_index.insert(key, g);
    return g;
}

namespace {

// Walks statements and expressions of one scope and writes each name's binding into its NameExpr
// in place; names already bound are skipped, so running a node through twice is harmless.
class Resolver {
public:
    Resolver(ModuleNames module, Scope& scope) : m_module(module), m_sc(scope) {}

    void block(Block& b) {
        for (StmtPtr& s : b)
            stmt(s.get());
    }

    void stmt(Stmt* s) {
        switch (s->kind) {
        // The value is resolved before the target, so in an implicit procedure "n = n + 1" the
        // right-hand n creates the slot that the target then reuses.
        case StmtKind::Assign: {
            auto* a = static_cast<AssignStmt*>(s);
            expr(a->value.get());
            target(a->target.get());
            break;
        }
        case StmtKind::Call: {
            auto* c = static_cast<CallStmt*>(s);
            call(c->callee.get(), c->args);
            break;
        }
        case StmtKind::Dim: {
            auto* d = static_cast<DimStmt*>(s);
            for (DimItem& item : d->items) {
                for (ExprPtr& b : item.bounds)
                    expr(b.get());
                // A DimItem holds only a name, so a NameExpr is built for it here; bounds are
                // resolved first, in the scope that is current before the name is declared.
                item.target = std::make_unique<NameExpr>();
                item.target->name = item.name;
                item.target->line = item.line;
                item.target->column = item.column;
                declare(item.target.get());
            }
            break;
        }
        case StmtKind::ReDim: {
            auto* r = static_cast<ReDimStmt*>(s);
            for (ReDimItem& item : r->items) {
                for (ExprPtr& b : item.bounds)
                    expr(b.get());
                // ReDim works on the variable the name already means; it declares one only
                // when there is none.
                auto* n = static_cast<NameExpr*>(item.target.get());
                // Example: at module level an unknown name binds to a fresh global that is still
                // Undeclared; unless this unit declares it, the test below treats it as undeclared
                // and the ReDim declares it.
                bind(n);
                // A name that means a built-in, a constant or a class method or property is not a
                // variable, so ReDim shadows it with a new one instead.
                bool undeclared =
                    n->binding == NameBinding::Builtin || n->binding == NameBinding::Constant ||
                    n->binding == NameBinding::ClassMember ||
                    (n->binding == NameBinding::Global && n->global->kind == Global::Undeclared &&
                     !(m_sc.pending && m_sc.pending->contains(lower(n->name))));
                if (undeclared) {
                    // Clearing the first binding leaves no stale global pointer on the node before
                    // declare rebinds it.
                    n->binding = NameBinding::Unresolved;
                    n->global = nullptr;
                    declare(n);
                    // Records on the item that this ReDim made the declaration rather than reusing
                    // an existing variable.
                    item.declares = true;
                }
            }
            break;
        }
        case StmtKind::Erase:
            target(static_cast<EraseStmt*>(s)->target.get());
            break;
        case StmtKind::Const: {
            auto* c = static_cast<ConstStmt*>(s);
            for (ConstStmt::Item& item : c->items) {
                // declareConstants sets target when it handles a procedure's Consts, so the
                // ordinary pass over the body leaves those items alone.
                if (item.target)
                    continue; // declared ahead (declareConstants)
                expr(item.value.get());
                Value v;
                // The value must fold now; a name that is not a constant, a failing operation or
                // any unsupported expression gives ExpectedLiteralConstant at the value.
                if (!fold(item.value.get(), v))
                    compileFail(compileerr::ExpectedLiteralConstant, item.value->line,
                                item.value->column);
                item.target = std::make_unique<NameExpr>();
                item.target->name = item.name;
                // The constant's node takes the Const statement's position, not the item's.
                item.target->line = s->line;
                item.target->column = s->column;
                QString key = lower(item.name);
                if (m_sc.proc && !m_sc.dynamic) {
                    // A procedure constant may not reuse a parameter, result, Dim or implicit slot
                    // name, nor another constant of the same procedure.
                    if (m_sc.proc->slotIndex.contains(key) || m_sc.proc->constants.contains(key))
                        compileFail(compileerr::NameRedefined, item.line, item.column);
                    m_sc.proc->constants.insert(key, v);
                    item.target->binding = NameBinding::Constant;
                    item.target->constant = v;
                } else if (m_sc.dynamic) {
                    item.target->binding = NameBinding::Dynamic;
                    item.target->constant = v;
                } else {
                    item.target->binding = NameBinding::Global;
                    item.target->global = m_module.globals.get(item.name);
                    item.target->constant = v;
                    // Module constants are recorded here as well, so a later Const of this unit
                    // and, through the copy in resolveProcedure, every procedure body can fold
                    // them before the global holds the value.
                    m_pendingConsts.insert(key, v);
                }
            }
            break;
        }
        case StmtKind::If: {
            auto* i = static_cast<IfStmt*>(s);
            for (IfStmt::Branch& b : i->branches) {
                expr(b.cond.get());
                block(b.body);
            }
            block(i->elseBody);
            break;
        }
        case StmtKind::Select: {
            auto* sel = static_cast<SelectStmt*>(s);
            expr(sel->subject.get());
            for (SelectStmt::Case& c : sel->cases) {
                for (ExprPtr& v : c.values)
                    expr(v.get());
                block(c.body);
            }
            block(sel->elseBody);
            break;
        }
        case StmtKind::For: {
            auto* f = static_cast<ForStmt*>(s);
            target(f->var.get());
            expr(f->from.get());
            expr(f->to.get());
            if (f->step)
                expr(f->step.get());
            block(f->body);
            break;
        }
        case StmtKind::ForEach: {
            auto* f = static_cast<ForEachStmt*>(s);
            target(f->var.get());
            expr(f->collection.get());
            block(f->body);
            break;
        }
        case StmtKind::Do: {
            auto* d = static_cast<DoStmt*>(s);
            if (d->cond)
                expr(d->cond.get());
            block(d->body);
            break;
        }
        case StmtKind::While: {
            auto* w = static_cast<WhileStmt*>(s);
            expr(w->cond.get());
            block(w->body);
            break;
        }
        case StmtKind::With: {
            auto* w = static_cast<WithStmt*>(s);
            expr(w->object.get());
            // Example: "With a" inside "With b" gets slot 1 while b has slot 0, and withMax is
            // raised to 2; the depth drops again after the body.
            w->withSlot = m_sc.withDepth++;
            if (m_sc.withMax && *m_sc.withMax < m_sc.withDepth)
                *m_sc.withMax = m_sc.withDepth;
            block(w->body);
            --m_sc.withDepth;
            break;
        }
        case StmtKind::Exit:
        case StmtKind::OnError:
        case StmtKind::Nop:
            break;
        }
    }

    // A procedure's constants are known in its whole body, lines above them included: they are
    // declared, in the order written, before the body is resolved.
    void declareConstants(const Block& body) {
        // forEachStatement reaches Consts nested in If, loops and other blocks too; each one is
        // resolved in source order, so a constant may use one declared above it anywhere in the
        // body.
        forEachStatement(body, [this](const Stmt& s) {
            if (s.kind == StmtKind::Const)
                stmt(const_cast<Stmt*>(&s));
        });
    }

    // A bare name target is bound directly; members, calls and indexed targets go through expr,
    // which resolves only their parts.
    void target(Expr* e) {
        if (e->kind == ExprKind::Name) {
            bind(static_cast<NameExpr*>(e));
            return;
        }
        expr(e);
    }

    // A call statement or "name(args)": the callee, then its arguments.
    void call(Expr* target, std::vector<ExprPtr>& args) {
        callee(target);
        for (ExprPtr& a : args)
            expr(a.get());
    }

    // The callee of a call statement or of "name(args)".
    void callee(Expr* e) {
        if (e->kind == ExprKind::Name) {
            auto* n = static_cast<NameExpr*>(e);
            bind(n);
            // Inside Function f, "f(x)" and "f()" call f again while a bare "f" is its result.
            if (n->binding == NameBinding::Local && m_sc.proc && n->slot == m_sc.proc->resultSlot) {
                if (m_sc.proc->owner) {
                    n->binding = NameBinding::ClassMember;
                    n->slot = m_sc.proc->owner->findMember(m_sc.proc->name);
                } else {
                    n->binding = NameBinding::Global;
                    n->global = m_module.globals.get(m_sc.proc->name);
                }
            }
            return;
        }
        expr(e);
    }

    void expr(Expr* e) {
        switch (e->kind) {
        case ExprKind::Literal:
            literal(static_cast<LiteralExpr*>(e));
            break;
        case ExprKind::Name:
            bind(static_cast<NameExpr*>(e));
            break;
        case ExprKind::Member:
            // Only the object is bound; the member name after the dot is not looked up here.
            expr(static_cast<MemberExpr*>(e)->object.get());
            break;
        case ExprKind::WithMember:
            // Takes the innermost With's slot; outside any With the depth is 0, so the slot is -1.
            static_cast<WithMemberExpr*>(e)->withSlot = m_sc.withDepth - 1;
            break;
        case ExprKind::Call: {
            auto* c = static_cast<CallExpr*>(e);
            call(c->callee.get(), c->args);
            break;
        }
        case ExprKind::Unary:
            expr(static_cast<UnaryExpr*>(e)->operand.get());
            break;
        case ExprKind::Binary: {
            auto* b = static_cast<BinaryExpr*>(e);
            expr(b->left.get());
            expr(b->right.get());
            break;
        }
        // Nothing in a New expression is bound by the resolver.
        case ExprKind::New:
            break;
        case ExprKind::Me:
            // Me is valid only where a class is in scope: class procedures, or dynamic code whose
            // site has a class.
            if (!m_sc.cls)
                compileFail(compileerr::InvalidUseOfMe, e->line, e->column);
            break;
        case ExprKind::Paren:
            expr(static_cast<ParenExpr*>(e)->inner.get());
            break;
        case ExprKind::Missing:
            break;
        }
    }

    void literal(LiteralExpr* l) {
        const Token& t = l->token;
        switch (t.kind) {
        case Tok::Integer:
            // The token's isLong flag decides the width: a Long is built from the low 32 bits of
            // intValue, an Integer from the low 16.
            l->value = t.isLong ? Value::fromLong(int32_t(t.intValue))
                                : Value::fromInteger(int16_t(t.intValue));
            break;
        case Tok::Float:
            l->value = Value::fromDouble(t.floatValue);
            break;
        case Tok::String:
            l->value = Value(t.text);
            break;
        case Tok::Date: {
            double d = 0;
            // A date literal that parseDate rejects is a syntax error at the token's position.
            if (!parseDate(t.text, d, false))
                compileFail(compileerr::SyntaxError, t.line, t.column);
            l->value = Value::fromDate(d);
            break;
        }
        default:
            switch (t.kw) {
            case Kw::True:
                l->value = Value::fromBool(true);
                break;
            case Kw::False:
                l->value = Value::fromBool(false);
                break;
            case Kw::Null:
                l->value = Value::null();
                break;
            case Kw::Nothing:
                l->value = Value::nothing();
                break;
            default:
                // Any other keyword literal becomes a default-constructed Value.
                l->value = Value();
                break;
            }
        }
    }

    // Constant folding for Const: literals, other constants, operators on them.
    bool fold(const Expr* e, Value& out) {
        switch (e->kind) {
        case ExprKind::Literal:
            out = static_cast<const LiteralExpr*>(e)->value;
            return true;
        case ExprKind::Name: {
            auto* n = static_cast<const NameExpr*>(e);
            if (n->binding == NameBinding::Constant) {
                out = n->constant;
                return true;
            }
            // A global already committed as a constant, for instance by earlier code of the
            // module, folds to its stored value.
            if (n->binding == NameBinding::Global && n->global->kind == Global::Constant) {
                out = n->global->value;
                return true;
            }
            // Module constants of this unit are not yet in the global table, so they are read from
            // the pending map.
            auto it = m_pendingConsts.constFind(lower(n->name));
            if (it != m_pendingConsts.constEnd()) {
                out = it.value();
                return true;
            }
            return false;
        }
        case ExprKind::Paren:
            return fold(static_cast<const ParenExpr*>(e)->inner.get(), out);
        case ExprKind::Unary: {
            auto* u = static_cast<const UnaryExpr*>(e);
            Value v;
            if (!fold(u->operand.get(), v))
                return false;
            try {
                // Any unary operator other than Neg is taken as Not; an error such as overflow
                // from the operation means the expression does not fold.
                out = u->op == Op::Neg ? negate(v) : logicalNot(v);
            } catch (const ScriptException&) {
                return false;
            }
            return true;
        }
        case ExprKind::Binary: {
            auto* b = static_cast<const BinaryExpr*>(e);
            Value l, r;
            // Is compares object references and never folds.
            if (b->op == Op::Is || !fold(b->left.get(), l) || !fold(b->right.get(), r))
                return false;
            try {
                const BinaryOp op = toBinaryOp(b->op);
                // The comparisons are the contiguous run Eq..Ge of Op; for them each side's
                // writtenAsLiteral result goes to compareAsWritten, while all other operators use
                // binaryOp.
                out = b->op >= Op::Eq && b->op <= Op::Ge
                          ? compareAsWritten(op, l, writtenAsLiteral(b->left.get()), r,
                                             writtenAsLiteral(b->right.get()))
                          : binaryOp(op, l, r);
            } catch (const ScriptException&) {
                return false;
            }
            return true;
        }
        default:
            return false;
        }
    }

    // Dim/ReDim: the name is a variable of this scope.
    void declare(NameExpr* n) {
        QString key = lower(n->name);
        if (m_sc.proc && !m_sc.dynamic) {
            auto it = m_sc.proc->slotIndex.constFind(key);
            int slot = it != m_sc.proc->slotIndex.constEnd() ? it.value() : addSlot(n->name);
            n->binding = NameBinding::Local;
            n->slot = slot;
            return;
        }
        if (m_sc.dynamic) {
            if (m_sc.proc) {
                auto it = m_sc.proc->slotIndex.constFind(key);
                if (it != m_sc.proc->slotIndex.constEnd()) {
                    n->binding = NameBinding::Local;
                    n->slot = it.value();
                    return;
                }
            }
            n->binding = NameBinding::Dynamic;
            return;
        }
        if (m_sc.cls) {
            int m = m_sc.cls->findMember(key);
            if (m >= 0 && m_sc.cls->members[m].field >= 0) {
                n->binding = NameBinding::Field;
                n->slot = m_sc.cls->members[m].field;
                return;
            }
        }
        n->binding = NameBinding::Global;
        n->global = m_module.globals.get(n->name);
    }

    // Slots are numbered densely in the order they are added, after the parameters, the result and
    // the Dims that makeProcedure placed; the slot count before the push is the new index.
    int addSlot(const QString& name) {
        int slot = m_sc.proc->slotCount();
        m_sc.proc->slotNames.push_back(name);
        m_sc.proc->slotIndex.insert(lower(name), slot);
        return slot;
    }

    // Lookup order: procedure slots, procedure constants, class members, module names, host
    // functions, Err, library constants, built-ins, then the fallbacks for dynamic, implicit and
    // global names. An earlier match hides every later one of the same name.
    void bind(NameExpr* n) {
        if (n->binding != NameBinding::Unresolved)
            return;
        QString key = lower(n->name);
        if (m_sc.proc) {
            auto it = m_sc.proc->slotIndex.constFind(key);
            if (it != m_sc.proc->slotIndex.constEnd()) {
                n->slot = it.value();
                // A slot that bind created for an undeclared name is also tied to the global of
                // that name.
                if (m_sc.proc->implicitSlots.contains(n->slot)) {
                    // Every use of an undeclared name means the same: "n = n + 1"
                    n->binding = NameBinding::LocalOrGlobal;
                    n->global = m_module.globals.get(n->name);
                } else {
                    n->binding = NameBinding::Local;
                }
                return;
            }
            auto c = m_sc.proc->constants.constFind(key);
            if (c != m_sc.proc->constants.constEnd()) {
                n->binding = NameBinding::Constant;
                n->constant = c.value();
                return;
            }
        }
        if (m_sc.cls) {
            int m = m_sc.cls->findMember(key);
            if (m >= 0) {
                const ClassMember& member = m_sc.cls->members[m];
                // A member with a field index is data and binds to that field; any other member
                // (method or property) binds by its member index.
                if (member.field >= 0) {
                    n->binding = NameBinding::Field;
                    n->slot = member.field;
                } else {
                    n->binding = NameBinding::ClassMember;
                    n->slot = m;
                }
                return;
            }
        }
        // find does not create an entry, unlike get.
        Global* g = m_module.globals.find(key);
        bool pending = m_sc.pending && m_sc.pending->contains(key);
        // When Execute may have declared a local, a module variable, or a name this unit declares
        // that is not yet a real global, is looked up at run time; module constants and other
        // declared globals still bind statically below.
        if (m_sc.namesAtRunTime && ((g && g->kind == Global::Variable) ||
                                    (pending && (!g || g->kind == Global::Undeclared)))) {
            n->binding = NameBinding::Dynamic;
            return;
        }
        // A global of a declared kind, or any name this unit declares at module level, binds
        // statically; get creates the entry when the unit declares it for the first time.
        if ((g && g->kind != Global::Undeclared) || pending) {
            n->binding = NameBinding::Global;
            n->global = g ? g : m_module.globals.get(n->name);
            return;
        }
        int host = hostFunctionId(key);
        if (host >= 0) {
            n->binding = NameBinding::Builtin;
            n->hostFunction = host;
            return;
        }
        // Err is bound as a constant holding the module's error object, so every use refers to
        // that one object.
        if (key == QLatin1String("err")) {
            n->binding = NameBinding::Constant;
            n->constant = m_module.errObject;
            return;
        }
        if (const Value* c = findConstant(key)) {
            n->binding = NameBinding::Constant;
            n->constant = *c;
            return;
        }
        if (const Builtin* b = findBuiltin(key)) {
            n->binding = NameBinding::Builtin;
            n->builtin = b;
            return;
        }
        // An unknown name in Execute/Eval code or in a body that runs Execute is looked up as the
        // code runs.
        if (m_sc.dynamic || m_sc.namesAtRunTime) {
            n->binding = NameBinding::Dynamic;
            return;
        }
        // Without Option Explicit, the first use of an unknown name in a procedure makes it an
        // implicit local paired with a global of the same name; later uses reach the slot branch
        // above.
        if (m_sc.proc && !m_sc.optionExplicit) {
            n->binding = NameBinding::LocalOrGlobal;
            n->slot = addSlot(n->name);
            m_sc.proc->implicitSlots.insert(n->slot);
            n->global = m_module.globals.get(n->name);
            return;
        }
        // With Option Explicit, or at module level, an unknown name binds to a global created
        // here.
        n->binding = NameBinding::Global;
        n->global = m_module.globals.get(n->name);
    }

    // Module constants folded so far. It is public so resolveUnit can seed each procedure's
    // resolver with it and fold field bounds through the top-level resolver.
    QHash<QString, Value> m_pendingConsts;

private:
    ModuleNames m_module;
    // Held by reference: the Scope must outlive the Resolver, and withDepth changes are made on
    // the caller's Scope.
    Scope& m_sc;
};

// Lays out a procedure's frame before its body is resolved: parameters in order, then a result
// slot for Function and Property Get, then one slot per Dim anywhere in the body. Example:
// Function f(a, b) with "Dim x" gives a=0, b=1, f=2, x=3. Implicit locals are added later by bind.
std::unique_ptr<Procedure> makeProcedure(const ProcDecl& d, ClassDef* owner, bool explicitVars) {
    auto p = std::make_unique<Procedure>();
    // Points into the parsed declaration, which stays alive because resolveUnit moves the Program
    // into the unit.
    p->decl = &d;
    p->name = d.name;
    p->kind = d.kind;
    p->isPublic = d.isPublic;
    p->owner = owner;
    p->optionExplicit = explicitVars;
    p->paramCount = int(d.params.size());
    for (const ParamDecl& param : d.params) {
        p->byVal.push_back(param.byVal);
        p->slotIndex.insert(lower(param.name), p->slotCount());
        p->slotNames.push_back(param.name);
    }
    if (d.kind == ProcKind::Function || d.kind == ProcKind::PropertyGet) {
        QString key = lower(d.name);
        // A parameter named like the function takes the name, and then no result slot is added.
        if (!p->slotIndex.contains(key)) {
            p->resultSlot = p->slotCount();
            p->slotIndex.insert(key, p->resultSlot);
            p->slotNames.push_back(d.name);
        }
    }
    // Every Dim of the body, however nested, has its slot up front.
    forEachStatement(d.body, [&](const Stmt& s) {
        if (s.kind != StmtKind::Dim)
            return;
        for (const DimItem& item : static_cast<const DimStmt&>(s).items) {
            QString key = lower(item.name);
            // A Dim repeating a parameter, the result name or an earlier Dim of the same body is
            // NameRedefined at that Dim.
            if (p->slotIndex.contains(key))
                compileFail(compileerr::NameRedefined, item.line, item.column);
            p->slotIndex.insert(key, p->slotCount());
            p->slotNames.push_back(item.name);
        }
    });
    return p;
}

} // namespace

// Resolves a parsed unit in stages: module names are collected and checked for duplicates,
// procedures and classes get their frames and members, top-level code is bound, then procedure
// bodies and field bounds. Top-level code comes before bodies so that every module Const is in r's
// pending map when procedures copy it.
std::unique_ptr<Unit> resolveUnit(std::unique_ptr<Program> program, ModuleNames module,
                                  const CodeSite* site) {
    auto unit = std::make_unique<Unit>();
    Program& prog = *program;
    // Option Explicit holds if the unit says so or the site it runs in does.
    bool explicitVars = prog.optionExplicit || (site && site->optionExplicit);

    // Names this unit declares at module level; a name twice is an error.
    QHash<QString, int> pending;
    // Only the key's presence matters; a second declaration of a key is NameRedefined at that
    // declaration.
    auto declareName = [&](const QString& name, int line, int column) {
        QString key = lower(name);
        if (pending.contains(key))
            compileFail(compileerr::NameRedefined, line, column);
        pending.insert(key, 1);
    };
    // Code from Execute/Eval inside a procedure declares its Dims and Consts locally or
    // dynamically, so they are not module names here; its procedures and classes still are.
    bool localCode = site && site->proc;
    if (!localCode) {
        // Dim and Const are declarations: one inside a block declares the name all the same.
        forEachStatement(prog.statements, [&](const Stmt& s) {
            if (s.kind == StmtKind::Dim)
                for (const DimItem& item : static_cast<const DimStmt&>(s).items)
                    declareName(item.name, item.line, item.column);
            else if (s.kind == StmtKind::Const)
                for (const auto& item : static_cast<const ConstStmt&>(s).items)
                    declareName(item.name, item.line, item.column);
        });
    }
    // Procedures and classes share the module's names with Dims and Consts, so "Dim x" and "Sub x"
    // in one unit is NameRedefined at the Sub's name.
    for (const ProcDeclPtr& d : prog.procs)
        declareName(d->name, d->nameLine, d->nameColumn);
    for (const ClassDeclPtr& c : prog.classes)
        declareName(c->name, c->line, c->column);

    // unit->procs keeps the order of prog.procs; resolveProcedure below pairs them by index, as it
    // does a class's procs.
    for (const ProcDeclPtr& d : prog.procs)
        unit->procs.push_back(makeProcedure(*d, nullptr, explicitVars));

    for (const ClassDeclPtr& cd : prog.classes) {
        auto cls = std::make_unique<ClassDef>();
        cls->name = cd->name;
        // Fields are added first, so members 0 to fieldCount - 1 are the fields and each stores
        // its index into fields.
        for (const FieldDecl& f : cd->fields) {
            QString key = lower(f.name);
            if (cls->memberIndex.contains(key))
                compileFail(compileerr::NameRedefined, f.line, f.column);
            ClassMember m;
            m.name = f.name;
            m.isPublic = f.isPublic;
            m.field = int(cls->fields.size());
            cls->fields.push_back(&f);
            cls->memberIndex.insert(key, int(cls->members.size()));
            cls->members.push_back(m);
        }
        for (const ProcDeclPtr& pd : cd->procs) {
            auto proc = makeProcedure(*pd, cls.get(), explicitVars);
            QString key = lower(pd->name);
            // Property Get, Let and Set of one name share a single member; its other procedure
            // slots are filled as they appear.
            int idx = cls->findMember(key);
            if (idx < 0) {
                idx = int(cls->members.size());
                ClassMember m;
                m.name = pd->name;
                m.isPublic = pd->isPublic;
                cls->members.push_back(m);
                cls->memberIndex.insert(key, idx);
            }
            ClassMember& m = cls->members[idx];
            Procedure** slot = nullptr;
            switch (pd->kind) {
            case ProcKind::Sub:
            case ProcKind::Function:
                slot = &m.method;
                break;
            case ProcKind::PropertyGet:
                slot = &m.get;
                break;
            case ProcKind::PropertyLet:
                slot = &m.let;
                break;
            case ProcKind::PropertySet:
                slot = &m.set;
                break;
            }
            // Example: after Property Get v, a Property Let v fits, but a Sub v clashes because a
            // property exists, and so does a second Get v or any procedure named like a field.
            bool clash = m.field >= 0 || *slot != nullptr ||
                         (slot == &m.method && (m.get || m.let || m.set)) ||
                         (slot != &m.method && m.method);
            if (clash)
                compileFail(compileerr::NameRedefined, pd->nameLine, pd->nameColumn);
            *slot = proc.get();
            // Property Let and Set take the Get's arguments plus the value.
            Procedure* getter = m.get;
            // Checked after every procedure, so the order of Get and Let/Set does not matter.
            // Example: Get item(i) takes 1 argument, so Let item(i, v) must take 2; Let item(v) is
            // InconsistentPropertyArguments.
            for (Procedure* setter : {m.let, m.set})
                if (getter && setter && setter->paramCount != getter->paramCount + 1)
                    compileFail(compileerr::InconsistentPropertyArguments, pd->nameLine,
                                pd->nameColumn);
            // A member is public if any of its procedures is; a Private one never makes it private
            // again.
            if (pd->isPublic)
                m.isPublic = true;
            // If several procedures are marked Default, the last one wins.
            if (pd->isDefault)
                cls->defaultMember = idx;
            // The key is lowercase, so these are matched in any spelling, and only when written as
            // Subs.
            if (key == QLatin1String("class_initialize") && pd->kind == ProcKind::Sub)
                cls->initialize = proc.get();
            if (key == QLatin1String("class_terminate") && pd->kind == ProcKind::Sub)
                cls->terminate = proc.get();
            cls->procs.push_back(std::move(proc));
        }
        unit->classes.push_back(std::move(cls));
    }

    // Resolve top-level code.
    Scope top;
    top.optionExplicit = explicitVars;
    top.pending = &pending;
    top.withMax = &unit->withCount;
    if (localCode) {
        top.proc = site->proc;
        top.cls = site->cls;
        top.dynamic = true;
        top.dynamics = site->dynamics;
        top.namesAtRunTime = site->dynamics != nullptr;
    }
    Resolver r(module, top);
    r.block(prog.statements);

    // A procedure's body, in its own scope (of its class, if any); the constants of the code
    // around it are known there.
    auto resolveProcedure = [&](ProcDecl& d, Procedure* p, ClassDef* cls) {
        Scope s;
        s.proc = p;
        s.cls = cls;
        s.optionExplicit = explicitVars;
        s.pending = &pending;
        s.withMax = &p->withCount;
        s.namesAtRunTime = d.runsExecute;
        Resolver pr(module, s);
        pr.m_pendingConsts = r.m_pendingConsts;
        pr.declareConstants(d.body);
        pr.block(d.body);
    };
    size_t pi = 0;
    for (const ProcDeclPtr& d : prog.procs)
        resolveProcedure(*d, unit->procs[pi++].get(), nullptr);
    size_t ci = 0;
    for (const ClassDeclPtr& cd : prog.classes) {
        ClassDef* cls = unit->classes[ci++].get();
        // Field bounds are folded with the top-level resolver, so they may use literals and module
        // constants; a bound that does not fold or fails toLong is ExpectedIntegerConstant.
        // Example: Const N = 4 at module level makes "Private a(N)" have the bound 4.
        cls->fieldBounds.resize(cls->fields.size());
        for (size_t fi = 0; fi < cls->fields.size(); ++fi) {
            const FieldDecl* f = cls->fields[fi];
            for (const ExprPtr& b : f->bounds) {
                r.expr(b.get());
                Value v;
                if (!r.fold(b.get(), v))
                    compileFail(compileerr::ExpectedIntegerConstant, b->line, b->column);
                try {
                    cls->fieldBounds[fi].push_back(toLong(v));
                } catch (const ScriptException&) {
                    compileFail(compileerr::ExpectedIntegerConstant, b->line, b->column);
                }
            }
        }
        size_t k = 0;
        for (const ProcDeclPtr& d : cd->procs)
            resolveProcedure(*d, cls->procs[k++].get(), cls);
    }
    // The unit owns the Program from here, which keeps the declarations that Procedure::decl and
    // ClassDef::fields point to alive.
    unit->program = std::move(program);
    return unit;
}

// Binds a single expression for Eval in the site's scope; it is dynamic inside a procedure, and
// with no pending names and no With in scope, module names come only from the global table.
void resolveExpression(Expr* e, ModuleNames module, const CodeSite& site) {
    Scope s;
    s.proc = site.proc;
    s.cls = site.cls;
    s.optionExplicit = site.optionExplicit;
    s.dynamic = site.proc != nullptr;
    s.dynamics = site.dynamics;
    s.namesAtRunTime = site.dynamics != nullptr;
    Resolver r(module, s);
    r.expr(e);
}

} // namespace vbs
