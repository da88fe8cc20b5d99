/*
 * Turns the token vector from tokenize into a Program tree, or into one expression for the text of
 * an Eval, by recursive descent. A cursor m_p into m_t moves forward through the helpers at, atKw,
 * next and expect, and each grammar method consumes its tokens and builds nodes with node<T>. The
 * first problem throws CompileError at the offending token. The methods share parser state: m_prog
 * collects procedures, classes, statements and global names as they appear; m_inProc, m_procKind,
 * m_forDepth and m_doDepth decide which Exit forms are allowed; m_singleLineIf lets Else end a
 * block; m_lastExecutable enforces the first-on-line rule; and m_depth, kept by StackGuard, caps
 * recursion.
 */
#include "parser.h"

namespace vbs {

namespace {

// Deeply nested input must end in a compile error, not in a stack overflow.
constexpr int MaxNesting = 250;

// Each constructor call counts one level of recursion. Past MaxNesting it throws OutOfMemory at
// the given token. It undoes its own increment first, because a destructor does not run for an
// object whose constructor threw, so without that line m_depth would stay one too high.
struct StackGuard {
    StackGuard(int& depth, const Token& at) : m_depth(depth) {
        if (++m_depth > MaxNesting) {
            --m_depth;
            throw CompileError{compileerr::OutOfMemory, at.line, at.column, {}};
        }
    }
    ~StackGuard() { --m_depth; }
    int& m_depth;
};

class Parser {
public:
    // cur() indexes m_t unchecked, so the vector must not be empty. The loops that stop only at
    // Tok::Eof need it to end with an Eof token.
    explicit Parser(std::vector<Token> tokens) : m_t(std::move(tokens)) {}

    // Program := ('Option' 'Explicit' EOS)? TopLevelItem*
    std::unique_ptr<Program> program() {
        // m_prog is set before anything is parsed, because dim, constant, addProcedure and the
        // top-level loop append to it directly.
        auto prog = std::make_unique<Program>();
        m_prog = prog.get();
        skipSeparators();
        // Option Explicit is recognised only here, before the first item. Anywhere later,
        // statement() rejects Option with ExpectedStatement.
        if (atKw(Kw::Option)) {
            next();
            if (!atKw(Kw::Explicit))
                fail(compileerr::ExpectedStatement);
            next();
            prog->optionExplicit = true;
            endOfStatement();
        }
        while (true) {
            skipSeparators();
            if (at(Tok::Eof))
                break;
            topLevelItem();
        }
        return prog;
    }

    // SingleExpression := Expr EOF (the text of an Eval)
    ExprPtr singleExpression() {
        // The whole text must be this one expression: any token left before Eof is reported as
        // ExpectedEndOfStatement.
        ExprPtr e = expression();
        if (!at(Tok::Eof))
            fail(compileerr::ExpectedEndOfStatement);
        return e;
    }

private:
    // ---- token helpers
    const Token& cur() const { return m_t[m_p]; }
    // Looking past the end yields the last token, so lookahead near the end of the text sees Eof
    // rather than reading out of range.
    const Token& peek(int n = 1) const {
        size_t i = m_p + n;
        return i < m_t.size() ? m_t[i] : m_t.back();
    }
    bool at(Tok k) const { return cur().kind == k; }
    bool atKw(Kw k) const { return cur().kind == Tok::Ident && cur().kw == k; }
    bool peekKw(Kw k, int n = 1) const { return peek(n).kind == Tok::Ident && peek(n).kw == k; }
    // Returns the token it consumed. On the last token the cursor stays put, so calling next()
    // again at Eof keeps returning Eof.
    const Token& next() {
        const Token& t = m_t[m_p];
        if (m_p + 1 < m_t.size())
            ++m_p;
        return t;
    }
    [[noreturn]] void fail(int number) const { failAt(number, cur()); }
    // atEnd is set when the failing token is Eof, which is how callers learn that the text stopped
    // in the middle of a statement.
    [[noreturn]] static void failAt(int number, const Token& t) {
        throw CompileError{number, t.line, t.column, {}, t.kind == Tok::Eof};
    }
    void expectKw(Kw k, int err) {
        if (!atKw(k))
            fail(err);
        next();
    }
    void expect(Tok k, int err) {
        if (!at(k))
            fail(err);
        next();
    }
    // Accepts an Ident that is either no keyword or a contextual one (Kw::FirstContextual and
    // after), and returns its spelling as written.
    QString name(int err = compileerr::ExpectedIdentifier) {
        if (!isNameToken(cur()))
            fail(err);
        return next().text;
    }
    // After '.', any word names a member, keywords included.
    QString memberName() {
        // Unlike name(), reserved words pass here too, so "obj.End" and "x.Class" are valid member
        // accesses.
        if (!at(Tok::Ident))
            fail(compileerr::ExpectedIdentifier);
        return next().text;
    }
    // "End ...", "Loop", "Next" and "Wend" may close a block right after a statement on the
    // same line, without a ':' ("Else x = 3 End If").
    bool atBlockCloser() const {
        return atKw(Kw::End) || atKw(Kw::Loop) || atKw(Kw::Next) || atKw(Kw::Wend);
    }
    // Else counts as an end of statement so that the then-part of a single-line If stops in front
    // of it. Closers end statements without a separator, as in "Else x = 3 End If".
    bool atEndOfStatement() const {
        return at(Tok::Newline) || at(Tok::Colon) || at(Tok::Eof) || atKw(Kw::Else) ||
               atBlockCloser();
    }
    // EOS := Newline | ':' | (nothing, before EOF or a block closer)
    void endOfStatement() {
        // Consumes at most one Newline or Colon. Eof and block closers are left in place so that
        // the enclosing block or caller can see and consume them.
        if (at(Tok::Newline) || at(Tok::Colon)) {
            next();
            return;
        }
        if (at(Tok::Eof) || atBlockCloser())
            return;
        fail(compileerr::ExpectedEndOfStatement);
    }
    // A Sub, Function or Class must not follow an executable statement on its line:
    // "x = 1 : Sub S" is an error, while "Dim a : Function F" and one procedure after another
    // are not (declarations run nothing).
    void checkFirstOnLine(size_t start) const {
        // start is the index of the declaration's first token, any Public or Private included. The
        // check applies only when that token follows a ':' and an executable statement has been
        // seen. It then walks back to the first token after the last Newline. Example "x = 1 : Sub
        // S": tokens x0 =1 12 :3 Sub4, so start is 4, the line begins at 0 and m_lastExecutable is
        // 0, which lies in [0, 4) and fails. An executable statement on an earlier line lies
        // before lineStart and is accepted.
        if (start == 0 || m_t[start - 1].kind != Tok::Colon || m_lastExecutable == NoStatement)
            return;
        size_t lineStart = start - 1;
        while (lineStart > 0 && m_t[lineStart - 1].kind != Tok::Newline)
            --lineStart;
        if (m_lastExecutable >= lineStart && m_lastExecutable < start)
            failAt(compileerr::MustBeFirstOnLine, m_t[start]);
    }
    // A later procedure of the same name replaces the earlier one.
    void addProcedure(ProcDeclPtr proc) {
        // Names compare case-insensitively, and the replacement takes the earlier procedure's
        // place in m_prog->procs rather than moving to the end.
        for (ProcDeclPtr& p : m_prog->procs) {
            if (p->name.compare(proc->name, Qt::CaseInsensitive) == 0) {
                p = std::move(proc);
                return;
            }
        }
        m_prog->procs.push_back(std::move(proc));
    }
    void skipSeparators() {
        while (at(Tok::Newline) || at(Tok::Colon))
            next();
    }
    // Every node takes its line and column from the token given, usually the first token of the
    // construct.
    template <class T> std::unique_ptr<T> node(const Token& t) {
        auto n = std::make_unique<T>();
        n->line = t.line;
        n->column = t.column;
        return n;
    }

    // ---- top level and classes

    // TopLevelItem := ('Public' | 'Private')? ProcDecl | ClassDecl | Statement EOS
    void topLevelItem() {
        // start is taken before any Public or Private, so checkFirstOnLine examines the token in
        // front of the visibility word.
        size_t start = m_p;
        bool isPublic = true;
        bool hasVisibility = false;
        // The visibility word is consumed only when a procedure or Default follows. Otherwise it
        // stays for statement(), which parses "Public x" and "Private Const c = 1".
        if (atKw(Kw::Public) || atKw(Kw::Private)) {
            isPublic = atKw(Kw::Public);
            hasVisibility = true;
            if (peekKw(Kw::Sub) || peekKw(Kw::Function) || peekKw(Kw::Property) ||
                peekKw(Kw::Default)) {
                next();
            }
        }
        if (atKw(Kw::Default))
            fail(compileerr::MustBeInsideClass);
        // Property counts as a procedure header only before Get, Let or Set. Otherwise it is a
        // contextual keyword and falls through to statement() as an ordinary name.
        if (atKw(Kw::Sub) || atKw(Kw::Function) || (atKw(Kw::Property) && isPropertyStart())) {
            // Property procedures exist only inside classes, so a well-formed header at top level
            // is rejected here.
            if (atKw(Kw::Property))
                fail(compileerr::MustBeInsideClass);
            checkFirstOnLine(start);
            // Top-level procedures are never Default, and a redeclared name replaces the earlier
            // one through addProcedure.
            addProcedure(procedure(isPublic, false));
            return;
        }
        if (atKw(Kw::Class)) {
            // "Public Class C" and "Private Class C" are not accepted: a class takes no visibility
            // word.
            if (hasVisibility)
                fail(compileerr::ExpectedStatement);
            checkFirstOnLine(start);
            m_prog->classes.push_back(classDecl());
            return;
        }
        // topLevel is true only here, so only statements written directly at top level add names
        // to m_prog->globals.
        m_prog->statements.push_back(statement(true));
        endOfStatementOrFail();
    }

    bool isPropertyStart() const { return peekKw(Kw::Get) || peekKw(Kw::Let) || peekKw(Kw::Set); }

    void endOfStatementOrFail() {
        // An Else left after a top-level statement had no If to belong to.
        if (atKw(Kw::Else))
            fail(compileerr::ExpectedStatement);
        endOfStatement();
    }

    // ProcDecl := ('Sub' | 'Function' | 'Property' ('Get' | 'Let' | 'Set')) Name
    //             ('(' (Param (',' Param)*)? ')')? EOS Block
    //             'End' ('Sub' | 'Function' | 'Property')
    // Param := ('ByVal' | 'ByRef')? Name ('(' ')')?
    ProcDeclPtr procedure(bool isPublic, bool isDefault) {
        auto proc = std::make_unique<ProcDecl>();
        proc->isPublic = isPublic;
        proc->isDefault = isDefault;
        proc->line = cur().line;
        proc->column = cur().column;
        // endKw is the word that must follow the closing End, for example Sub for a Sub and
        // Property for all three property kinds.
        Kw endKw;
        if (atKw(Kw::Sub)) {
            proc->kind = ProcKind::Sub;
            endKw = Kw::Sub;
        } else if (atKw(Kw::Function)) {
            proc->kind = ProcKind::Function;
            endKw = Kw::Function;
        } else {
            // For properties the Property word is consumed here, and the shared next() below
            // consumes Get, Let or Set. For a Sub or Function the shared next() consumes that word
            // itself.
            next(); // Property
            endKw = Kw::Property;
            if (atKw(Kw::Get))
                proc->kind = ProcKind::PropertyGet;
            else if (atKw(Kw::Let))
                proc->kind = ProcKind::PropertyLet;
            else if (atKw(Kw::Set))
                proc->kind = ProcKind::PropertySet;
            else
                fail(compileerr::ExpectedLetSetOrGet);
        }
        next();
        proc->nameLine = cur().line;
        proc->nameColumn = cur().column;
        proc->name = name();
        if (at(Tok::LParen)) {
            next();
            if (!at(Tok::RParen)) {
                while (true) {
                    ParamDecl p;
                    if (atKw(Kw::ByVal)) {
                        p.byVal = true;
                        next();
                    } else if (atKw(Kw::ByRef)) {
                        next();
                    }
                    const Token& nameToken = cur();
                    p.name = name();
                    // Parameter names must differ case-insensitively, and a duplicate is reported
                    // at its own name token.
                    for (const ParamDecl& q : proc->params)
                        if (q.name.compare(p.name, Qt::CaseInsensitive) == 0)
                            failAt(compileerr::NameRedefined, nameToken);
                    // "a()" marks an array parameter; the parentheses may not contain bounds.
                    if (at(Tok::LParen)) {
                        next();
                        expect(Tok::RParen, compileerr::ExpectedRParen);
                        p.isArray = true;
                    }
                    proc->params.push_back(std::move(p));
                    if (at(Tok::Comma)) {
                        next();
                        continue;
                    }
                    break;
                }
            }
            expect(Tok::RParen, compileerr::ExpectedRParen);
        }
        // Property Let and Set receive the assigned value as a parameter, so a header without any
        // is rejected.
        if ((proc->kind == ProcKind::PropertyLet || proc->kind == ProcKind::PropertySet) &&
            proc->params.empty())
            fail(compileerr::PropertyLetSetWithoutArgument);
        // After the parameter list the body may begin on the header's own line:
        // "Function F(x) F = x * 2 : End Function".
        if (m_t[m_p - 1].kind != Tok::RParen || at(Tok::Newline) || at(Tok::Colon))
            endOfStatement();
        // The loop depths are reset for the body and restored afterwards. A Sub written inside a
        // top-level For is parsed while m_forDepth is above zero, and without the reset "Exit For"
        // in that Sub would be accepted.
        ProcKind saved = m_procKind;
        bool savedIn = m_inProc;
        int savedFor = m_forDepth, savedDo = m_doDepth;
        m_procKind = proc->kind;
        m_inProc = true;
        m_forDepth = m_doDepth = 0;
        // The body's token range is recorded so that namesExecute can scan exactly the tokens of
        // this procedure.
        const size_t bodyStart = m_p;
        proc->body = block();
        proc->runsExecute = namesExecute(bodyStart, m_p);
        m_procKind = saved;
        m_inProc = savedIn;
        m_forDepth = savedFor;
        m_doDepth = savedDo;
        // The body stops at any block end, so something other than End here means a stray Else,
        // Loop, Next, Wend or Case.
        if (!atKw(Kw::End))
            fail(at(Tok::Eof) ? compileerr::ExpectedEnd : compileerr::ExpectedStatement);
        next();
        if (!atKw(endKw))
            fail(endKw == Kw::Sub        ? compileerr::ExpectedSub
                 : endKw == Kw::Function ? compileerr::ExpectedFunction
                                         : compileerr::ExpectedProperty);
        next();
        endOfStatement();
        // The procedure's statements lie before its End. Clearing m_lastExecutable lets "End Sub :
        // Sub T" and one procedure after another pass checkFirstOnLine.
        m_lastExecutable = NoStatement; // its statements do not count against the next header
        return proc;
    }

    // Whether the tokens in [from, to) call the Execute statement (not a member such as
    // RegExp's Execute method).
    bool namesExecute(size_t from, size_t to) const {
        // The match is on the identifier's text, exact except for case, and only when it is not
        // after a '.'. "obj.Execute" therefore does not count, and neither does ExecuteGlobal,
        // whose text differs.
        for (size_t i = from; i < to && i < m_t.size(); ++i)
            if (m_t[i].kind == Tok::Ident && (i == 0 || m_t[i - 1].kind != Tok::Dot) &&
                m_t[i].text.compare(QLatin1String("Execute"), Qt::CaseInsensitive) == 0)
                return true;
        return false;
    }

    // ClassDecl := 'Class' Name EOS Member* 'End' 'Class' EOS
    // Member := ('Public' 'Default'? | 'Private')? ProcDecl
    //         | ('Public' | 'Private' | 'Dim') Name Bounds? (',' Name Bounds?)* EOS
    ClassDeclPtr classDecl() {
        auto cls = std::make_unique<ClassDecl>();
        next(); // Class
        cls->line = cur().line;
        cls->column = cur().column;
        cls->name = name();
        endOfStatement();
        // Tracks whether a Default member was already seen in this class, so a second one fails
        // with MultipleDefaults.
        bool haveDefault = false;
        while (true) {
            skipSeparators();
            // At member level End must start "End Class". A stray "End Sub" between members fails
            // with ExpectedClass.
            if (atKw(Kw::End)) {
                next();
                expectKw(Kw::Class, compileerr::ExpectedClass);
                endOfStatement();
                m_lastExecutable = NoStatement;
                return cls;
            }
            if (at(Tok::Eof))
                fail(compileerr::ExpectedEnd);
            bool isPublic = true;
            bool isDefault = false;
            bool visibility = false;
            if (atKw(Kw::Public) || atKw(Kw::Private)) {
                isPublic = atKw(Kw::Public);
                visibility = true;
                next();
                // Default is allowed only right after Public, and only in front of Sub, Function
                // or Property. Whether it is on a Property Let or Set can be checked only after
                // the header has been parsed.
                if (atKw(Kw::Default)) {
                    if (!isPublic)
                        fail(compileerr::DefaultNeedsPublic);
                    isDefault = true;
                    next();
                    if (!atKw(Kw::Sub) && !atKw(Kw::Function) && !atKw(Kw::Property))
                        fail(compileerr::DefaultOnlyOnProcedures);
                }
            } else if (atKw(Kw::Default)) {
                fail(compileerr::DefaultNeedsPublic);
            }
            if (atKw(Kw::Sub) || atKw(Kw::Function) || atKw(Kw::Property)) {
                // Property is consumed first, so the error points at the word that should have
                // been Get, Let or Set.
                if (atKw(Kw::Property) && !isPropertyStart()) {
                    next();
                    fail(compileerr::ExpectedLetSetOrGet);
                }
                ProcDeclPtr proc = procedure(isPublic, isDefault);
                // These checks run after the whole procedure has been parsed, so their errors use
                // the header's starting position instead of the current token.
                if (isDefault) {
                    if (proc->kind == ProcKind::PropertyLet || proc->kind == ProcKind::PropertySet)
                        throw CompileError{
                            compileerr::DefaultOnlyOnPropertyGet, proc->line, proc->column, {}};
                    if (haveDefault)
                        throw CompileError{
                            compileerr::MultipleDefaults, proc->line, proc->column, {}};
                    haveDefault = true;
                }
                // The class event procedures are matched by name, case-insensitively, and may not
                // declare parameters.
                if ((proc->name.compare(QLatin1String("Class_Initialize"), Qt::CaseInsensitive) ==
                         0 ||
                     proc->name.compare(QLatin1String("Class_Terminate"), Qt::CaseInsensitive) ==
                         0) &&
                    !proc->params.empty())
                    throw CompileError{
                        compileerr::ClassEventWithArguments, proc->line, proc->column, {}};
                cls->procs.push_back(std::move(proc));
                continue;
            }
            // A field line begins with Dim, Public or Private. After a visibility word, Dim is not
            // consumed, so "Public Dim x" fails in name() because Dim is reserved.
            if (atKw(Kw::Dim) && !visibility)
                next();
            else if (!visibility)
                fail(compileerr::ExpectedStatement);
            // fields
            while (true) {
                FieldDecl f;
                f.line = cur().line;
                f.column = cur().column;
                f.isPublic = isPublic;
                f.name = name();
                // A field with parentheses is an array. "()" yields empty bounds, and the bound
                // expressions are kept exactly as boundsList parsed them.
                if (at(Tok::LParen)) {
                    f.isArray = true;
                    f.bounds = boundsList();
                }
                cls->fields.push_back(std::move(f));
                if (at(Tok::Comma)) {
                    next();
                    continue;
                }
                break;
            }
            endOfStatement();
        }
    }

    // ---- blocks and statements

    static bool isBlockEnd(const Token& t) {
        // Case ends the body of each Select case, and Else and ElseIf end If branches. Eof ends
        // any block, so an unclosed construct reaches its own check for the closing word.
        if (t.kind == Tok::Eof)
            return true;
        if (t.kind != Tok::Ident)
            return false;
        switch (t.kw) {
        case Kw::End:
        case Kw::Else:
        case Kw::ElseIf:
        case Kw::Case:
        case Kw::Loop:
        case Kw::Next:
        case Kw::Wend:
            return true;
        default:
            return false;
        }
    }

    // Block := (Statement EOS)*, up to 'End', 'Else', 'ElseIf', 'Case', 'Loop', 'Next', 'Wend', EOF
    Block block() {
        Block body;
        while (true) {
            skipSeparators();
            if (isBlockEnd(cur()))
                return body;
            // Only in top-level code can a Sub or Function header appear inside a block.
            // procedureInBlock declares it and the loop continues with the next statement.
            if (!m_inProc && procedureInBlock())
                continue;
            // Inside a procedure, procedure headers, Class and visibility words are all errors.
            // Class is rejected in top-level blocks as well.
            if (atKw(Kw::Sub) || atKw(Kw::Function) || atKw(Kw::Class) ||
                ((atKw(Kw::Public) || atKw(Kw::Private)) && m_inProc))
                fail(compileerr::ExpectedStatement);
            body.push_back(statement(false));
            // A statement followed by Else must be inside a single-line If. The block then
            // returns, leaving Else for that If to take.
            if (!atKw(Kw::Else))
                endOfStatement();
            else if (!m_singleLineIf)
                fail(compileerr::ExpectedEndOfStatement);
            else
                return body;
        }
    }

    // A Sub or Function written inside a block of top-level code ("If False Then Sub S ...")
    // is declared all the same.
    bool procedureInBlock() {
        size_t start = m_p;
        bool isPublic = true;
        int skip = 0;
        // skip is 1 when a visibility word comes first, so the Sub or Function check below looks
        // one token further. peekKw with n = 0 tests the current token.
        if ((atKw(Kw::Public) || atKw(Kw::Private)) && (peekKw(Kw::Sub) || peekKw(Kw::Function))) {
            isPublic = atKw(Kw::Public);
            skip = 1;
        }
        if (!peekKw(Kw::Sub, skip) && !peekKw(Kw::Function, skip))
            return false;
        if (skip)
            next();
        checkFirstOnLine(start);
        addProcedure(procedure(isPublic, false));
        return true;
    }

    // Statement := DimStmt | ReDimStmt | ConstStmt | IfStmt | SelectStmt | ForStmt | DoStmt
    //            | WhileStmt | ExitStmt | OnErrorStmt | WithStmt | AssignOrCall | 'Stop'
    //            | 'Set' CallChain '=' Expr | 'Call' CallChain | 'Erase' CallChain
    StmtPtr statement(bool topLevel) {
        // Every statement, nested ones included, counts toward MaxNesting, so deeply nested If or
        // For blocks end in a compile error.
        StackGuard guard(m_depth, cur());
        const Token& t = cur();
        // Only executable statements update m_lastExecutable; Dim, Public, Private and Const leave
        // it alone, so "Dim a : Function F" is allowed.
        if (!isDeclaration(t))
            m_lastExecutable = m_p;
        if (t.kind == Tok::Ident) {
            switch (t.kw) {
            case Kw::Dim:
                next();
                // A plain Dim records its global as public.
                return dim(t, topLevel, true);
            case Kw::Public:
            case Kw::Private:
                // Public and Private statements are valid only directly at top level. Inside
                // classes, fields are parsed by classDecl.
                if (!topLevel)
                    fail(compileerr::ExpectedStatement);
                next();
                // constant() consumes the Const itself, in this path and in the plain Const case
                // alike.
                if (atKw(Kw::Const))
                    return constant(t, topLevel);
                return dim(t, topLevel, t.kw == Kw::Public);
            case Kw::ReDim:
                return redim();
            case Kw::Const:
                return constant(t, topLevel);
            case Kw::Set: {
                next();
                // callChain(false) lets a spaced '.' continue the target, and lets "(expr)" start
                // it.
                auto s = node<AssignStmt>(t);
                s->isSet = true;
                s->target = callChain(false);
                if (s->target->kind == ExprKind::Me)
                    failAt(compileerr::InvalidUseOfMe, t);
                expect(Tok::Eq, compileerr::ExpectedEquals);
                s->value = expression();
                return s;
            }
            case Kw::Call: {
                next();
                auto s = node<CallStmt>(t);
                ExprPtr chain = callChain(false);
                // Call takes its arguments only in parentheses: anything after the chain other
                // than an end of statement fails in splitCall.
                splitCall(*s, std::move(chain), true);
                return s;
            }
            case Kw::If:
                return ifStatement();
            case Kw::Select:
                return selectStatement();
            case Kw::For:
                return forStatement();
            case Kw::Do:
                return doStatement();
            case Kw::While:
                return whileStatement();
            case Kw::Exit:
                return exitStatement();
            case Kw::On:
                return onError();
            case Kw::With:
                return withStatement();
            case Kw::Erase: {
                next();
                auto s = node<EraseStmt>(t);
                s->target = callChain(false);
                return s;
            }
            case Kw::Stop:
                next();
                return node<NopStmt>(t);
            case Kw::Option:
                // fail never returns, so these cases do not fall through into the next label.
                fail(compileerr::ExpectedStatement);
            case Kw::Loop:
                fail(compileerr::LoopWithoutDo);
            case Kw::Next:
                fail(compileerr::UnexpectedNext);
            case Kw::Me:
                // Me may start a statement such as "Me.x = 1". Assigning to Me itself is rejected
                // in assignmentOrCall.
                break;
            default:
                if (!isNameToken(t))
                    fail(compileerr::ExpectedStatement);
            }
        } else if (t.kind != Tok::Dot) {
            fail(compileerr::ExpectedStatement);
        }
        return assignmentOrCall();
    }

    static bool isDeclaration(const Token& t) {
        return t.kind == Tok::Ident &&
               (t.kw == Kw::Dim || t.kw == Kw::Public || t.kw == Kw::Private || t.kw == Kw::Const);
    }

    // DimStmt := ('Dim' | 'Public' | 'Private') Name Bounds? (',' Name Bounds?)*
    StmtPtr dim(const Token& t, bool topLevel, bool isPublic) {
        // Each item is appended to m_prog->globals only for top-level Dims. A Dim inside a
        // top-level If block comes through statement(false) and adds no global here.
        auto s = node<DimStmt>(t);
        while (true) {
            DimItem item;
            item.line = cur().line;
            item.column = cur().column;
            item.name = name();
            if (at(Tok::LParen)) {
                item.isArray = true;
                item.bounds = boundsList();
                // Only Dim has its bounds checked. ReDim takes any expressions for its bounds.
                for (const ExprPtr& b : item.bounds)
                    checkDimBound(b.get());
            }
            if (topLevel)
                m_prog->globals.emplace_back(item.name, isPublic);
            s->items.push_back(std::move(item));
            if (at(Tok::Comma)) {
                next();
                continue;
            }
            return s;
        }
    }

    // DimBound := '-'? (Number | Name)
    // Dim takes numbers (or names of constants) for its bounds: "Dim x("a")" is an error.
    static void checkDimBound(const Expr* b) {
        // One leading minus is stripped, so "Dim a(-3)" and "Dim a(n)" pass while "Dim a(--3)" and
        // "Dim a("x")" fail. A leading plus never makes a node in unary(), so "Dim a(+3)" is a
        // plain literal.
        if (b->kind == ExprKind::Unary && static_cast<const UnaryExpr*>(b)->op == Op::Neg)
            b = static_cast<const UnaryExpr*>(b)->operand.get();
        if (b->kind == ExprKind::Name)
            return;
        if (b->kind == ExprKind::Literal) {
            Tok k = static_cast<const LiteralExpr*>(b)->token.kind;
            if (k == Tok::Integer || k == Tok::Float)
                return;
        }
        throw CompileError{compileerr::ExpectedIntegerConstant, b->line, b->column, {}};
    }

    // Bounds := '(' (Expr (',' Expr)*)? ')', at most 60 of them
    std::vector<ExprPtr> boundsList() {
        // "()" gives an empty vector, which for Dim means an array without bounds yet.
        std::vector<ExprPtr> bounds;
        expect(Tok::LParen, compileerr::ExpectedLParen);
        if (at(Tok::RParen)) {
            next();
            return bounds;
        }
        while (true) {
            bounds.push_back(expression());
            if (at(Tok::Comma)) {
                next();
                continue;
            }
            break;
        }
        expect(Tok::RParen, compileerr::ExpectedRParen);
        // The size is checked after ")" has been consumed, so the error points at the token that
        // follows.
        if (bounds.size() > 60)
            fail(compileerr::SyntaxError);
        return bounds;
    }

    // ReDimStmt := 'ReDim' 'Preserve'? Name Bounds (',' Name Bounds)*
    StmtPtr redim() {
        auto s = node<ReDimStmt>(cur());
        next();
        if (atKw(Kw::Preserve)) {
            s->preserve = true;
            next();
        }
        while (true) {
            ReDimItem item;
            const Token& nt = cur();
            // The ReDim target is always a plain name: members and indexed expressions are not
            // accepted.
            auto target = node<NameExpr>(nt);
            target->name = name();
            item.target = std::move(target);
            item.bounds = boundsList();
            // "ReDim a()" is rejected: ReDim needs at least one bound.
            if (item.bounds.empty())
                fail(compileerr::ExpectedExpression);
            s->items.push_back(std::move(item));
            if (at(Tok::Comma)) {
                next();
                continue;
            }
            return s;
        }
    }

    // ConstStmt := ('Public' | 'Private')? 'Const' Name '=' Expr (',' Name '=' Expr)*
    StmtPtr constant(const Token& t, bool topLevel) {
        next(); // Const
        auto s = node<ConstStmt>(t);
        while (true) {
            ConstStmt::Item item;
            item.line = cur().line;
            item.column = cur().column;
            item.name = name();
            expect(Tok::Eq, compileerr::ExpectedEquals);
            item.value = expression();
            // Like Dim, only a top-level Const adds its names to m_prog->globals.
            if (topLevel)
                m_prog->globals.emplace_back(item.name, true);
            s->items.push_back(std::move(item));
            if (at(Tok::Comma)) {
                next();
                continue;
            }
            return s;
        }
    }

    // IfStmt := 'If' Expr 'Then' (Newline Block ('ElseIf' Expr 'Then' Block)* ('Else' Block)?
    //           'End' 'If' | LineStatements ('Else' LineStatements)?)
    StmtPtr ifStatement() {
        auto s = node<IfStmt>(cur());
        next();
        IfStmt::Branch first;
        first.cond = expression();
        expectKw(Kw::Then, compileerr::ExpectedThen);
        // The block form is chosen when Then ends its line. Eof counts too, so "If a Then" at the
        // end of the text fails later with ExpectedEnd.
        if (at(Tok::Newline) || at(Tok::Eof)) {
            first.body = block();
            s->branches.push_back(std::move(first));
            while (true) {
                if (atKw(Kw::ElseIf)) {
                    next();
                    IfStmt::Branch b;
                    b.cond = expression();
                    expectKw(Kw::Then, compileerr::ExpectedThen);
                    b.body = block();
                    s->branches.push_back(std::move(b));
                    continue;
                }
                if (atKw(Kw::Else)) {
                    next();
                    s->elseBody = block();
                    // After the Else block only End may follow, so an ElseIf after Else fails with
                    // ExpectedIf, or with ExpectedEnd at Eof.
                    if (!atKw(Kw::End))
                        fail(at(Tok::Eof) ? compileerr::ExpectedEnd : compileerr::ExpectedIf);
                }
                if (atKw(Kw::End)) {
                    next();
                    expectKw(Kw::If, compileerr::ExpectedIf);
                    return s;
                }
                fail(at(Tok::Eof) ? compileerr::ExpectedEnd : compileerr::ExpectedIf);
            }
        }
        // Single-line form: statements up to the end of the line, optional Else part.
        bool saved = m_singleLineIf;
        m_singleLineIf = true;
        first.body = lineStatements();
        s->branches.push_back(std::move(first));
        if (atKw(Kw::Else)) {
            next();
            s->elseBody = lineStatements();
        }
        m_singleLineIf = saved;
        // The optional "End If" after a single-line If is consumed only when If actually follows
        // End. Otherwise End is left for an enclosing block.
        if (atKw(Kw::End) && peekKw(Kw::If)) { // tolerated: "If a Then b End If"
            next();
            next();
        }
        return s;
    }

    // LineStatements := (Statement | ':')*, up to the end of the line, 'Else' or a block closer
    Block lineStatements() {
        Block body;
        while (true) {
            // The single-line body also stops at block closers, so on "For ... : If a Then x Next"
            // the Next still closes the For.
            if (at(Tok::Newline) || at(Tok::Eof) || atKw(Kw::Else) || atBlockCloser())
                return body;
            // A ':' is skipped here rather than by the statement, so "If a Then x : y" puts both x
            // and y in the then-part.
            if (at(Tok::Colon)) {
                next();
                continue;
            }
            body.push_back(statement(false));
            if (!atEndOfStatement())
                fail(compileerr::ExpectedEndOfStatement);
        }
    }

    // SelectStmt := 'Select' 'Case' Expr EOS ('Case' Expr (',' Expr)* Block)*
    //               ('Case' 'Else' Block)? 'End' 'Select'
    StmtPtr selectStatement() {
        auto s = node<SelectStmt>(cur());
        next();
        expectKw(Kw::Case, compileerr::ExpectedCase);
        s->subject = expression();
        endOfStatement();
        // Blank lines before the first Case are skipped. Any other statement there is left for the
        // End check below, which reports ExpectedCase.
        skipSeparators();
        while (atKw(Kw::Case)) {
            next();
            if (atKw(Kw::Else)) {
                next();
                s->hasElse = true;
                s->elseBody = block();
                // Case Else must be the last case. A later Case stops its block, is not End, and
                // fails with ExpectedCase.
                break;
            }
            SelectStmt::Case c;
            while (true) {
                c.values.push_back(expression());
                if (at(Tok::Comma)) {
                    next();
                    continue;
                }
                break;
            }
            c.body = block();
            s->cases.push_back(std::move(c));
        }
        if (!atKw(Kw::End))
            fail(at(Tok::Eof) ? compileerr::ExpectedEnd : compileerr::ExpectedCase);
        next();
        expectKw(Kw::Select, compileerr::ExpectedSelect);
        return s;
    }

    // ForStmt := 'For' Name '=' Expr 'To' Expr ('Step' Expr)? EOS Block NextClause
    //          | 'For' 'Each' Name 'In' Expr EOS Block NextClause
    StmtPtr forStatement() {
        // The For token is kept by reference for the node's position. This is safe because m_t is
        // never modified while parsing.
        const Token& t = cur();
        next();
        if (atKw(Kw::Each)) {
            next();
            auto s = node<ForEachStmt>(t);
            auto var = node<NameExpr>(cur());
            var->name = name(compileerr::InvalidForVariable);
            s->var = std::move(var);
            expectKw(Kw::In, compileerr::ExpectedIn);
            s->collection = expression();
            endOfStatement();
            // The depth counts the For and For Each loops around the current statement within the
            // current procedure body or top level, and lets Exit For through.
            ++m_forDepth;
            s->body = block();
            --m_forDepth;
            closeNext();
            return s;
        }
        auto s = node<ForStmt>(t);
        auto var = node<NameExpr>(cur());
        var->name = name(compileerr::InvalidForVariable);
        s->var = std::move(var);
        expect(Tok::Eq, compileerr::ExpectedEquals);
        s->from = expression();
        expectKw(Kw::To, compileerr::ExpectedTo);
        s->to = expression();
        if (atKw(Kw::Step)) {
            next();
            s->step = expression();
        }
        endOfStatement();
        ++m_forDepth;
        s->body = block();
        --m_forDepth;
        closeNext();
        return s;
    }

    // NextClause := 'Next' Name?
    void closeNext() {
        if (!atKw(Kw::Next))
            fail(compileerr::ExpectedNext);
        next();
        // "Next i" names the variable; VBScript accepts only the bare form but be lenient.
        if (isNameToken(cur()) && !atEndOfStatement())
            next();
    }

    // DoStmt := 'Do' (('While' | 'Until') Expr)? EOS Block 'Loop' (('While' | 'Until') Expr)?,
    //           the condition at one end only
    StmtPtr doStatement() {
        auto s = node<DoStmt>(cur());
        next();
        if (atKw(Kw::While) || atKw(Kw::Until)) {
            s->until = atKw(Kw::Until);
            next();
            s->cond = expression();
        }
        endOfStatement();
        ++m_doDepth;
        s->body = block();
        --m_doDepth;
        if (!atKw(Kw::Loop))
            fail(compileerr::ExpectedLoop);
        next();
        if (atKw(Kw::While) || atKw(Kw::Until)) {
            // A condition at both ends fails at the While or Until after Loop.
            if (s->cond)
                fail(compileerr::ExpectedEndOfStatement);
            s->until = atKw(Kw::Until);
            s->condAtEnd = true;
            next();
            s->cond = expression();
        }
        return s;
    }

    // WhileStmt := 'While' Expr EOS Block 'Wend'
    StmtPtr whileStatement() {
        auto s = node<WhileStmt>(cur());
        next();
        s->cond = expression();
        endOfStatement();
        s->body = block();
        if (!atKw(Kw::Wend))
            fail(compileerr::ExpectedWend);
        next();
        return s;
    }

    // ExitStmt := 'Exit' ('Do' | 'For' | 'Sub' | 'Function' | 'Property'), inside one
    StmtPtr exitStatement() {
        auto s = node<ExitStmt>(cur());
        next();
        // Each form is valid only in a matching context: Exit Do and Exit For need an enclosing
        // loop of that kind counted by the depth fields, and the others need the current procedure
        // to be of that kind. At top level m_inProc is false, so Exit Sub fails there.
        bool ok = false;
        if (atKw(Kw::Do)) {
            s->what = ExitKind::Do;
            ok = m_doDepth > 0;
        } else if (atKw(Kw::For)) {
            s->what = ExitKind::For;
            ok = m_forDepth > 0;
        } else if (atKw(Kw::Sub)) {
            s->what = ExitKind::Sub;
            ok = m_inProc && m_procKind == ProcKind::Sub;
        } else if (atKw(Kw::Function)) {
            s->what = ExitKind::Function;
            ok = m_inProc && m_procKind == ProcKind::Function;
        } else if (atKw(Kw::Property)) {
            s->what = ExitKind::Property;
            ok = m_inProc &&
                 (m_procKind == ProcKind::PropertyGet || m_procKind == ProcKind::PropertyLet ||
                  m_procKind == ProcKind::PropertySet);
        } else {
            fail(compileerr::InvalidExit);
        }
        if (!ok)
            fail(compileerr::InvalidExit);
        next();
        return s;
    }

    // OnErrorStmt := 'On' 'Error' ('Resume' 'Next' | 'GoTo' '0')
    StmtPtr onError() {
        auto s = node<OnErrorStmt>(cur());
        next();
        expectKw(Kw::Error, compileerr::SyntaxError);
        if (atKw(Kw::Resume)) {
            next();
            expectKw(Kw::Next, compileerr::SyntaxError);
            s->resumeNext = true;
            return s;
        }
        // Only "GoTo 0" is accepted; resumeNext stays false for that form.
        expectKw(Kw::GoTo, compileerr::SyntaxError);
        if (!at(Tok::Integer) || cur().intValue != 0)
            fail(compileerr::SyntaxError);
        next();
        return s;
    }

    // WithStmt := 'With' Expr EOS Block 'End' 'With'
    StmtPtr withStatement() {
        auto s = node<WithStmt>(cur());
        next();
        s->object = expression();
        endOfStatement();
        s->body = block();
        if (!atKw(Kw::End))
            fail(at(Tok::Eof) ? compileerr::ExpectedEnd : compileerr::ExpectedWith);
        next();
        expectKw(Kw::With, compileerr::ExpectedWith);
        return s;
    }

    // AssignOrCall := CallChain '=' Expr | CallChain StatementArgs?
    // A statement starting with a name: an assignment or a call.
    StmtPtr assignmentOrCall() {
        // lastParen receives the index of the '(' that ended the chain, or 0 when the chain did
        // not end in parentheses. Index 0 cannot hold such a '(' here, since a chain starts with a
        // name, Me or '.'.
        const Token& start = cur();
        size_t lastParen = 0;
        ExprPtr chain = callChain(true, &lastParen);
        if (at(Tok::Eq)) {
            next();
            auto s = node<AssignStmt>(start);
            if (chain->kind == ExprKind::Me)
                failAt(compileerr::InvalidUseOfMe, start);
            s->target = std::move(chain);
            s->value = expression();
            return s;
        }
        auto s = node<CallStmt>(start);
        if (atEndOfStatement()) {
            // A chain alone as a statement is a call. "f(1, 2)" fails with ParenthesesCallingSub
            // at its last '('. "f()" has no arguments.
            if (chain->kind == ExprKind::Call) {
                auto* call = static_cast<CallExpr*>(chain.get());
                if (call->args.size() > 1)
                    failAt(compileerr::ParenthesesCallingSub, m_t[lastParen]);
                if (call->args.size() == 1 && call->args[0]->kind != ExprKind::Missing) {
                    // "f(x)" as a statement: the parentheses make x an expression (ByVal).
                    auto paren = std::make_unique<ParenExpr>();
                    paren->line = call->args[0]->line;
                    paren->column = call->args[0]->column;
                    paren->inner = std::move(call->args[0]);
                    call->args[0] = std::move(paren);
                }
            }
            splitCall(*s, std::move(chain), false);
            return s;
        }
        // Arguments without parentheses follow. When the chain ended in "(...)" that group
        // was in fact the start of the first argument: "f (1) + 2, 3".
        if (chain->kind == ExprKind::Call && lastParen != 0) {
            auto* call = static_cast<CallExpr*>(chain.get());
            ExprPtr callee = std::move(call->callee);
            m_p = lastParen;
            s->callee = std::move(callee);
        } else {
            s->callee = std::move(chain);
        }
        s->args = statementArgs();
        return s;
    }

    void splitCall(CallStmt& s, ExprPtr chain, bool viaCall) {
        // When the chain ends in a call, its callee and arguments are split out: "Call f(1, 2)"
        // gives callee f and arguments 1 and 2, and "Call f" gives f with none.
        if (chain->kind == ExprKind::Call) {
            auto* call = static_cast<CallExpr*>(chain.get());
            s.callee = std::move(call->callee);
            s.args = std::move(call->args);
        } else {
            s.callee = std::move(chain);
        }
        if (viaCall && !atEndOfStatement())
            fail(compileerr::ExpectedEndOfStatement);
    }

    // StatementArgs := Expr? (',' Expr?)*, an empty one is a missing argument
    std::vector<ExprPtr> statementArgs() {
        // Each comma with nothing before it yields a MissingExpr, and a trailing comma adds one at
        // the end. "f , 2" gives [missing, 2], "f 1,,3" gives [1, missing, 3], and "f ," gives
        // [missing, missing].
        std::vector<ExprPtr> args;
        while (true) {
            if (at(Tok::Comma)) {
                auto m = node<MissingExpr>(cur());
                args.push_back(std::move(m));
                next();
                if (atEndOfStatement())
                    args.push_back(node<MissingExpr>(cur()));
                continue;
            }
            args.push_back(expression());
            if (at(Tok::Comma)) {
                next();
                if (atEndOfStatement())
                    args.push_back(node<MissingExpr>(cur()));
                continue;
            }
            break;
        }
        if (!atEndOfStatement())
            fail(compileerr::ExpectedEndOfStatement);
        return args;
    }

    // CallChain := ('.' MemberName | 'Me' | '(' Expr ')' | Name) (ParenArgs | '.' MemberName)*
    // In statement position a '.' after a space starts an argument instead ("Foo .x" in With),
    // and a '(' cannot start the chain.
    ExprPtr callChain(bool statementStart, size_t* lastParen = nullptr) {
        const Token& t = cur();
        ExprPtr e;
        // A leading '.' names a member of the With object. memberName accepts any word after it.
        if (at(Tok::Dot)) {
            next();
            auto w = node<WithMemberExpr>(t);
            w->name = memberName();
            e = std::move(w);
        } else if (atKw(Kw::Me)) {
            next();
            e = node<MeExpr>(t);
        } else if (at(Tok::LParen) && !statementStart) {
            // "Call (New C).S()": the chain may start with a parenthesized expression.
            next();
            auto p = node<ParenExpr>(t);
            p->inner = expression();
            expect(Tok::RParen, compileerr::ExpectedRParen);
            e = std::move(p);
        } else {
            auto n = node<NameExpr>(t);
            n->name = name(compileerr::ExpectedStatement);
            e = std::move(n);
        }
        while (true) {
            // Each '(' wraps the chain so far in a CallExpr and records the position of that '('
            // for assignmentOrCall.
            if (at(Tok::LParen)) {
                if (lastParen)
                    *lastParen = m_p;
                const Token& pt = cur();
                auto c = node<CallExpr>(pt);
                c->callee = std::move(e);
                c->args = parenArgs();
                e = std::move(c);
                continue;
            }
            // A '.' after a line continuation goes on the chain split over lines.
            if (at(Tok::Dot) && !(statementStart && cur().spaceBefore && !cur().continued)) {
                next();
                // A member node is positioned at the member name, the token after the '.'.
                auto m = node<MemberExpr>(cur());
                m->object = std::move(e);
                m->name = memberName();
                e = std::move(m);
                if (lastParen)
                    *lastParen = 0;
                continue;
            }
            return e;
        }
    }

    // ParenArgs := '(' (Expr? (',' Expr?)*)? ')'
    std::vector<ExprPtr> parenArgs() {
        std::vector<ExprPtr> args;
        next(); // (
        if (at(Tok::RParen)) {
            next();
            return args;
        }
        while (true) {
            // An empty slot before a comma or ")" becomes a MissingExpr: "f(,1)" gives [missing,
            // 1] and "f(1,)" gives [1, missing].
            if (at(Tok::Comma) || at(Tok::RParen))
                args.push_back(node<MissingExpr>(cur()));
            else
                args.push_back(expression());
            if (at(Tok::Comma)) {
                next();
                continue;
            }
            break;
        }
        expect(Tok::RParen, compileerr::ExpectedRParen);
        return args;
    }

    // ---- expressions, lowest precedence first

    // Expr := Binary(0)
    ExprPtr expression() {
        // Every nested expression, a parenthesised one included, passes through here and counts
        // toward MaxNesting.
        StackGuard guard(m_depth, cur());
        return binaryLevel(0);
    }

    struct Level {
        Tok tok;
        Kw kw;
        Op op;
    };

    // The level number is returned and the operator set through op; -1 means the token is no
    // binary operator. Is shares level 6 with the comparisons. Not is never returned, because
    // level 5 is handled in binaryLevel and unary.
    static int levelOf(const Token& t, Op& op) {
        switch (t.kind) {
        case Tok::Ident:
            switch (t.kw) {
            case Kw::Imp:
                op = Op::Imp;
                return 0;
            case Kw::Eqv:
                op = Op::Eqv;
                return 1;
            case Kw::Xor:
                op = Op::Xor;
                return 2;
            case Kw::Or:
                op = Op::Or;
                return 3;
            case Kw::And:
                op = Op::And;
                return 4;
            case Kw::Is:
                op = Op::Is;
                return 6;
            case Kw::Mod:
                op = Op::Mod;
                return 9;
            default:
                return -1;
            }
        case Tok::Eq:
            op = Op::Eq;
            return 6;
        case Tok::Ne:
            op = Op::Ne;
            return 6;
        case Tok::Lt:
            op = Op::Lt;
            return 6;
        case Tok::Gt:
            op = Op::Gt;
            return 6;
        case Tok::Le:
            op = Op::Le;
            return 6;
        case Tok::Ge:
            op = Op::Ge;
            return 6;
        case Tok::Amp:
            op = Op::Concat;
            return 7;
        case Tok::Plus:
            op = Op::Add;
            return 8;
        case Tok::Minus:
            op = Op::Sub;
            return 8;
        case Tok::Backslash:
            op = Op::IntDiv;
            return 10;
        case Tok::Star:
            op = Op::Mul;
            return 11;
        case Tok::Slash:
            op = Op::Div;
            return 11;
        default:
            return -1;
        }
    }

    // Binary(n) := Binary(n + 1) (Op(n) Binary(n + 1))*, for the levels n below;
    // Binary(5) := 'Not' Binary(5) | Binary(6);  Binary(12) := Power
    // Levels: 0 Imp, 1 Eqv, 2 Xor, 3 Or, 4 And, 5 Not, 6 comparisons, 7 &, 8 + -, 9 Mod,
    // 10 \, 11 * /, 12 unary minus and ^.
    ExprPtr binaryLevel(int level) {
        // Not takes a whole comparison as its operand: "Not a = b" parses as Not (a = b), since
        // the operand is parsed from level 5, which goes straight on to level 6.
        if (level == 5) {
            if (atKw(Kw::Not)) {
                StackGuard guard(m_depth, cur());
                auto u = node<UnaryExpr>(cur());
                next();
                u->op = Op::Not;
                u->operand = binaryLevel(5);
                return u;
            }
            return binaryLevel(6);
        }
        if (level == 12)
            return power();
        // Operators of one level combine left to right: "a - b - c" becomes (a - b) - c, since
        // each right side is parsed only at level + 1.
        ExprPtr left = binaryLevel(level + 1);
        while (true) {
            Op op;
            int l = levelOf(cur(), op);
            // A lower-level operator, or no operator at all, ends this level and is left for a
            // caller at that level.
            if (l != level)
                return left;
            const Token& t = next();
            auto b = node<BinaryExpr>(t);
            b->op = op;
            b->left = std::move(left);
            b->right = binaryLevel(level + 1);
            left = std::move(b);
        }
    }

    // Power := Unary ('^' Unary)*
    ExprPtr power() {
        // Both operands are unary expressions, so "-2 ^ 2" parses as (-2) ^ 2 and "2 ^ -1" is
        // accepted. Chains combine left to right: "2 ^ 3 ^ 2" is (2 ^ 3) ^ 2.
        ExprPtr left = unary();
        while (at(Tok::Caret)) {
            const Token& t = next();
            auto b = node<BinaryExpr>(t);
            b->op = Op::Pow;
            b->left = std::move(left);
            b->right = unary();
            left = std::move(b);
        }
        return left;
    }

    // Unary := '-' Unary | '+' Unary | 'Not' Binary(5) | Primary
    ExprPtr unary() {
        StackGuard guard(m_depth, cur());
        if (at(Tok::Minus)) {
            auto u = node<UnaryExpr>(cur());
            next();
            u->op = Op::Neg;
            u->operand = unary();
            return u;
        }
        // A unary plus builds no node; the operand stands alone.
        if (at(Tok::Plus)) {
            next();
            return unary();
        }
        // Not reached through an arithmetic operand still takes a comparison: in "1 + Not 2 = 3"
        // the right side of '+' is Not (2 = 3).
        if (atKw(Kw::Not)) {
            auto u = node<UnaryExpr>(cur());
            next();
            u->op = Op::Not;
            u->operand = binaryLevel(5);
            return u;
        }
        return primary();
    }

    // Primary := Literal | 'New' Name
    //          | ('(' Expr ')' | '.' MemberName | 'Me' | Name) (ParenArgs | '.' MemberName)*
    ExprPtr primary() {
        const Token& t = cur();
        ExprPtr e;
        switch (t.kind) {
        case Tok::Integer:
        case Tok::Float:
        case Tok::String:
        case Tok::Date: {
            // Literal tokens are copied whole into the node, so their value fields and text remain
            // available later.
            auto lit = node<LiteralExpr>(t);
            lit->token = t;
            next();
            return lit;
        }
        case Tok::LParen: {
            next();
            auto p = node<ParenExpr>(t);
            p->inner = expression();
            expect(Tok::RParen, compileerr::ExpectedRParen);
            e = std::move(p);
            break;
        }
        case Tok::Dot: {
            next();
            auto w = node<WithMemberExpr>(t);
            w->name = memberName();
            e = std::move(w);
            break;
        }
        case Tok::Ident:
            switch (t.kw) {
            case Kw::True:
            case Kw::False:
            case Kw::Empty:
            case Kw::Null:
            case Kw::Nothing: {
                auto lit = node<LiteralExpr>(t);
                lit->token = t;
                next();
                return lit;
            }
            // New returns at once, without parsing any trailing '(' or '.'. "(New C).S" therefore
            // needs the parentheses.
            case Kw::New: {
                next();
                auto n = node<NewExpr>(t);
                n->className = name();
                return n;
            }
            case Kw::Me:
                next();
                e = node<MeExpr>(t);
                break;
            default:
                // A reserved keyword where an expression should start fails with
                // ExpectedExpression.
                if (!isNameToken(t))
                    fail(compileerr::ExpectedExpression);
                {
                    auto n = node<NameExpr>(t);
                    n->name = t.text;
                    next();
                    e = std::move(n);
                }
            }
            break;
        default:
            fail(compileerr::ExpectedExpression);
        }
        while (true) {
            if (at(Tok::LParen)) {
                // "(F)(x)" calls F with x
                if (e->kind == ExprKind::Paren &&
                    static_cast<ParenExpr*>(e.get())->inner->kind == ExprKind::Name)
                    e = std::move(static_cast<ParenExpr*>(e.get())->inner);
                auto c = node<CallExpr>(cur());
                c->callee = std::move(e);
                c->args = parenArgs();
                e = std::move(c);
                continue;
            }
            if (at(Tok::Dot)) {
                next();
                auto m = node<MemberExpr>(cur());
                m->object = std::move(e);
                m->name = memberName();
                e = std::move(m);
                continue;
            }
            return e;
        }
    }

    std::vector<Token> m_t;
    size_t m_p = 0;
    Program* m_prog = nullptr;
    // The number of StackGuard objects alive at the moment, compared with MaxNesting.
    int m_depth = 0;
    bool m_singleLineIf = false;
    // True while a procedure body is parsed. It turns off procedureInBlock and lets Exit Sub, Exit
    // Function and Exit Property through.
    bool m_inProc = false;
    ProcKind m_procKind = ProcKind::Sub;
    int m_forDepth = 0;
    int m_doDepth = 0;
    // Where the latest executable statement began (a token index), for checkFirstOnLine.
    static constexpr size_t NoStatement = size_t(-1);
    // Set by statement() for each executable statement, and cleared after each procedure and class
    // so their bodies do not count against a header that follows on the same line.
    size_t m_lastExecutable = NoStatement;
};

} // namespace

// fn sees each statement before the statements nested in it, in source order. The walk descends
// into If branches, Else bodies, Select cases, loops and With, but not into expressions or
// procedure bodies, which a Block does not contain.
void forEachStatement(const Block& block, const std::function<void(const Stmt&)>& fn) {
    for (const StmtPtr& s : block) {
        fn(*s);
        switch (s->kind) {
        case StmtKind::If: {
            auto* i = static_cast<const IfStmt*>(s.get());
            for (const auto& br : i->branches)
                forEachStatement(br.body, fn);
            forEachStatement(i->elseBody, fn);
            break;
        }
        case StmtKind::Select: {
            auto* sel = static_cast<const SelectStmt*>(s.get());
            for (const auto& c : sel->cases)
                forEachStatement(c.body, fn);
            forEachStatement(sel->elseBody, fn);
            break;
        }
        case StmtKind::For:
            forEachStatement(static_cast<const ForStmt*>(s.get())->body, fn);
            break;
        case StmtKind::ForEach:
            forEachStatement(static_cast<const ForEachStmt*>(s.get())->body, fn);
            break;
        case StmtKind::Do:
            forEachStatement(static_cast<const DoStmt*>(s.get())->body, fn);
            break;
        case StmtKind::While:
            forEachStatement(static_cast<const WhileStmt*>(s.get())->body, fn);
            break;
        case StmtKind::With:
            forEachStatement(static_cast<const WithStmt*>(s.get())->body, fn);
            break;
        default:
            break;
        }
    }
}

std::unique_ptr<Program> parseProgram(const QString& source) {
    // tokenize runs first and can throw CompileError itself before any parsing begins.
    Parser p(tokenize(source));
    return p.program();
}

ExprPtr parseExpression(const QString& source) {
    // The same token stream is parsed as one expression; tokens left over fail in
    // singleExpression.
    Parser p(tokenize(source));
    return p.singleExpression();
}

} // namespace vbs
