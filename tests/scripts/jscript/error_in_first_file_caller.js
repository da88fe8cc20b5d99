// Given after error_in_first_file.js, it calls that file's function. Run alone, the function
// is missing and the error is this file's.
var none = null;
report(none);
// expect error 0 at 4
// expect text: ReferenceError
// expect file: error_in_first_file_caller.js
