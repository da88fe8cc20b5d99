// then run: error_in_first_file_caller.js
// A function of this file that the next file calls raises the error: it is reported under this
// file's name, on the function's line.
function report(page) {
    alert("reporting");
    return page.title;
}
// expect: reporting
// expect error 0 at 6
// expect text: TypeError
// expect file: error_in_first_file.js
