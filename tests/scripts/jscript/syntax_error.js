// A syntax error stops the whole script before anything runs.
alert("not shown");
var a = ;
// expect error 0 at 3
// expect text: SyntaxError
