// A thrown value that is not an Error object is reported as such; a caught one is not.
try {
    throw new Error("caught");
} catch (e) {
    alert("caught: " + e.message);
}
throw "boom";
// expect: caught: caught
// expect error 0 at 7
// expect text: Exception thrown and not caught: boom
