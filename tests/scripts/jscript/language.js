// The engine is a full ECMAScript one: closures, arrays, objects, JSON, regular expressions.
function counter() {
    var n = 0;
    return function () { return ++n; };
}
var next = counter();
next();
alert("counter " + next());
alert([3, 1, 2].sort().map(function (x) { return x * 10; }).join("-"));
var page = { title: "Caf\u00e9", tags: ["p", "div"] };
alert(JSON.stringify(page));
alert(JSON.parse('{"a":[1,{"b":null}]}').a[1].b === null);
alert("<b>one</b> <b>two</b>".replace(/<\/?b>/g, "").toUpperCase());
alert(typeof undefinedName + " " + (0.1 + 0.2).toFixed(2) + " " + parseInt("ff", 16));
var text = "";
for (var key in { x: 1, y: 2 }) text += key;
alert(text);
// expect: counter 2
// expect: 10-20-30
// expect: {"title":"Café","tags":["p","div"]}
// expect: true
// expect: ONE TWO
// expect: undefined 0.30 255
// expect: xy
