// Recursion without end is an error, not a crash.
function down(n) { return down(n + 1) + 1; }
down(0);
// expect error 0 at 2
// expect text: RangeError
