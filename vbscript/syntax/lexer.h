#pragma once
// Splits VBScript source into tokens. Keywords are recognised case-insensitively; names keep
// their spelling for messages. Line continuations and comments never reach the parser.

#include "values.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace vbs {

// Thrown by the lexer and the parser; line and column are 1-based.
struct CompileError {
    int number = compileerr::SyntaxError;
    int line = 0;
    int column = 0;
    QString detail;     // extra text appended to the standard description (rarely used)
    bool atEnd = false; // raised at the end of the text: the last statement is incomplete
};

enum class Tok : uint8_t {
    Eof,
    Newline,
    Colon,
    Ident,
    Integer, // fits Integer or Long: see intValue / isLong
    Float,
    String,
    Date,
    LParen,
    RParen,
    Comma,
    Dot,
    Plus,
    Minus,
    Star,
    Slash,
    Backslash,
    Caret,
    Amp,
    Eq,
    Ne,
    Lt,
    Gt,
    Le,
    Ge,
};

// Keywords; those after Kw::FirstContextual may also serve as names.
enum class Kw : uint8_t {
    None,
    And,
    ByRef,
    ByVal,
    Call,
    Case,
    Class,
    Const,
    Dim,
    Do,
    Each,
    Else,
    ElseIf,
    Empty,
    End,
    Eqv,
    Erase,
    Exit,
    False,
    For,
    Function,
    If,
    Imp,
    In,
    Is,
    Loop,
    Me,
    Mod,
    New,
    Next,
    Not,
    Nothing,
    Null,
    On,
    Option,
    Or,
    Private,
    Public,
    ReDim,
    Select,
    Set,
    Stop,
    Sub,
    Then,
    To,
    True,
    Until,
    Wend,
    While,
    With,
    Xor,
    FirstContextual,
    Default = FirstContextual,
    Error,
    Explicit,
    Get,
    GoTo,
    Let,
    Preserve,
    Property,
    Resume,
    Step,
};

struct Token {
    Tok kind = Tok::Eof;
    Kw kw = Kw::None;
    bool spaceBefore = false; // whitespace right before the token (With's ".name" vs "a.b")
    bool continued = false;   // first token after a line continuation ("a _ / .b" is a.b)
    bool isLong = false;      // Integer token that needs a Long
    int line = 1;
    int column = 1;
    int64_t intValue = 0;
    double floatValue = 0;
    QString text; // names as written, string contents, date literal text
};

// Tokenizes the whole text; throws CompileError.
std::vector<Token> tokenize(const QString& source);

// True when the token can name a variable, procedure or member.
inline bool isNameToken(const Token& t) {
    return t.kind == Tok::Ident && (t.kw == Kw::None || t.kw >= Kw::FirstContextual);
}

} // namespace vbs
