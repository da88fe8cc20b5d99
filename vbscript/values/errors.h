#pragma once
// Errors of the language: the standard run-time and compile error numbers, their descriptions.

#include <QString>
#include <exception>

namespace vbs {

// A script stopped for good, which the language has no number for: at the time limit, or by
// the user. The script host reports the same numbers for JScript.
namespace hosterr {
enum : int { Timeout = 3000, Interrupted = 3001 };
}

// The compile errors the lexer, parser and resolver report (CompileError::number).
namespace compileerr {
enum : int {
    OutOfMemory = 1001, // nesting too deep
    SyntaxError = 1002,
    ExpectedColon = 1003,
    ExpectedLParen = 1005,
    ExpectedRParen = 1006,
    ExpectedRBracket = 1007,
    ExpectedIdentifier = 1010,
    ExpectedEquals = 1011,
    ExpectedIf = 1012,
    ExpectedTo = 1013,
    ExpectedEnd = 1014,
    ExpectedFunction = 1015,
    ExpectedSub = 1016,
    ExpectedThen = 1017,
    ExpectedWend = 1018,
    ExpectedLoop = 1019,
    ExpectedNext = 1020,
    ExpectedCase = 1021,
    ExpectedSelect = 1022,
    ExpectedExpression = 1023,
    ExpectedStatement = 1024,
    ExpectedEndOfStatement = 1025,
    ExpectedIntegerConstant = 1026,
    ExpectedWhileOrUntil = 1027,
    ExpectedWhileUntilOrEnd = 1028,
    ExpectedWith = 1029,
    IdentifierTooLong = 1030,
    InvalidNumber = 1031,
    InvalidCharacter = 1032,
    UnterminatedString = 1033,
    UnterminatedComment = 1034,
    InvalidUseOfMe = 1037,
    LoopWithoutDo = 1038,
    InvalidExit = 1039,
    InvalidForVariable = 1040,
    NameRedefined = 1041,
    MustBeFirstOnLine = 1042, // Sub, Function or Class after another statement
    AssignToByRefArgument = 1043,
    ParenthesesCallingSub = 1044,
    ExpectedLiteralConstant = 1045, // Const x = <not a literal>
    ExpectedIn = 1046,
    ExpectedClass = 1047,
    MustBeInsideClass = 1048, // Property or Default outside a Class
    ExpectedLetSetOrGet = 1049,
    ExpectedProperty = 1050,
    InconsistentPropertyArguments = 1051,
    MultipleDefaults = 1052,
    ClassEventWithArguments = 1053, // Class_Initialize or Class_Terminate with parameters
    PropertyLetSetWithoutArgument = 1054,
    UnexpectedNext = 1055,
    DefaultOnlyOnProcedures = 1056,
    DefaultNeedsPublic = 1057,
    DefaultOnlyOnPropertyGet = 1058,
};
} // namespace compileerr

namespace err {
// The numbers the engine raises itself; errorDescription() knows them all.
enum : int {
    InvalidProcedureCall = 5,
    Overflow = 6,
    OutOfMemory = 7,
    SubscriptOutOfRange = 9,
    ArrayFixedOrLocked = 10,
    DivisionByZero = 11,
    TypeMismatch = 13,
    OutOfStringSpace = 14,
    OutOfStackSpace = 28,
    SubNotDefined = 35,
    ObjectNotSet = 91,
    ForLoopNotInitialized = 92,
    InvalidUseOfNull = 94,
    ObjectRequired = 424,
    CantCreateObject = 429,
    NoSuchMember = 438,
    NoSuchAction = 445,
    ArgumentNotOptional = 449,
    WrongArgumentCount = 450,
    NotACollection = 451,
    KeyAlreadyExists = 457,
    VariableUndefined = 500,
    IllegalAssignment = 501,
    ClassNotDefined = 506,
    RegExpObjectExpected = 5016,
    RegExpSyntax = 5017,
    RegExpUnexpectedQuantifier = 5018,
    RegExpExpectedBracket = 5019,
    RegExpExpectedParen = 5020,
    RegExpInvalidRange = 5021,
    SyntaxError = 1002,
};
} // namespace err

// The standard description of a number; "Unknown runtime error" for numbers it does not know.
QString errorDescription(int number);
// True when the number is a compile error (1001..1058, the compileerr numbers).
bool isCompileError(int number);

// Thrown for every run-time error. The interpreter fills in where it happened as it leaves the
// expression or statement that raised it.
class ScriptException : public std::exception {
public:
    explicit ScriptException(int number);                    // standard description
    ScriptException(int number, const QString& description); // given description
    // Standard description followed by the name: "Variable is undefined: 'x'".
    static ScriptException withName(int number, const QString& name);

    int number() const { return m_number; }
    // The plain description, as Err.Description holds it.
    const QString& description() const { return m_description; }
    // What the host shows: the description and the name it concerns ("...: 'x'").
    QString message() const;
    const char* what() const noexcept override;

    // In the text given to addCode; 0 until known.
    int line = 0;
    int column = 0;
    // Inside code run by Execute, ExecuteGlobal or Eval when it happened there; line and column
    // are then where the text given to addCode ran that code.
    int executedLine = 0;
    int executedColumn = 0;
    // Which addCode the line is in, counted from 1 (procedures keep the code they came in).
    int unit = 0;
    bool placed() const { return line > 0 || executedLine > 0; }
    QString source;   // empty: "Microsoft VBScript runtime error" style default of the host
    QString helpFile; // Err.Raise's help arguments, kept for the Err object
    int helpContext = 0;

private:
    int m_number;
    QString m_description;
    QString m_name;
    mutable QByteArray m_what;
};

[[noreturn]] void raise(int number);
[[noreturn]] void raise(int number, const QString& description);

} // namespace vbs
