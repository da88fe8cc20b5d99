// alert, confirm and prompt reach the host's boxes; script-run shows alert and confirm texts,
// answers confirm with OK and prompt with the next input line, or null when there is none.
alert("Hello from JScript");
alert(confirm("Go on?"));
var name = prompt("Your name?", "nobody");
alert("name: " + name);
alert("again: " + prompt("Once more?"));
alert();
// input: Ada
// expect: Hello from JScript
// expect: Go on?
// expect: true
// expect: name: Ada
// expect: again: null
// expect:
