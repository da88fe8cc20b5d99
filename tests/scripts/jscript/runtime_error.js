// A run-time error ends the run with its message and line; what ran before it stays done.
alert("before");
var page = null;
alert(page.title);
alert("never");
// expect: before
// expect error 0 at 4
// expect text: TypeError
