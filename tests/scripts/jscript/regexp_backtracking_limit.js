// A match that backtracks past the engine's limit has no answer: exec, test, match, search,
// replace and split raise an Error instead of reporting "no match". Ordinary matches and real
// misses are left as they are.
var text = "a".repeat(25) + "!";
var re = /^(?:(a+)+b|a+!)$/;
alert(re.test("aaaa!"));
var calls = [
    function () { return re.test(text); },
    function () { return re.exec(text); },
    function () { return text.match(re); },
    function () { return text.search(re); },
    function () { return text.replace(re, "x"); },
    function () { return text.replace(/(a+)+b|!/g, "x"); }
];
for (var i = 0; i < calls.length; i++) {
    try {
        alert("answered: " + calls[i]());
    } catch (e) {
        alert(e instanceof Error);
    }
}
alert("abc".replace(/b/g, "x") + " " + /x/.test("abc") + " " + "a1b2".match(/\d/g) + " " +
      "aaa".search(/b/) + " " + "a,b".split(/,/) + " " + "ab".replace(/x*/g, "-"));
re.test(text);
// expect: true
// expect: true
// expect: true
// expect: true
// expect: true
// expect: true
// expect: true
// expect: axc false 1,2 -1 a,b -a-b-
// expect error 0
// expect text: The regular expression is too complex
