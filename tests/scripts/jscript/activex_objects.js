// new ActiveXObject gives the Dictionary and the RegExp object with the members VBScript sees;
// Keys() and Items() are VBArrays (toArray, or wrapped in new VBArray), and Enumerator walks
// the keys.
var d = new ActiveXObject("Scripting.Dictionary");
d.Add("a", 1);
d.Add("b", "two");
d.Add(3, "three");
alert(d.Count + " " + d.Item("b") + " " + d.Exists("a") + " " + d.Exists("A") + " " + d.Exists("3"));
alert(d.Keys().toArray().join(","));
alert(new VBArray(d.Items()).toArray().join(",") + " " + d.Items().ubound());
for (var e = new Enumerator(d); !e.atEnd(); e.moveNext())
    alert("key " + e.item());
d.Remove("a");
alert(d.Count + " " + d.Item("missing") + " " + d.Count);
try {
    d.Add("b", 2);
} catch (x) {
    alert((x.number & 0xFFFF) + " " + x.message);
}
var t = new ActiveXObject("scripting.dictionary");
t.CompareMode = 1;
t.Add("Key", 1);
alert(t.Exists("KEY"));
var re = new ActiveXObject("VBScript.RegExp");
re.Pattern = "(\\w)(\\d)";
re.Global = true;
var ms = re.Execute("a1 b2 c3");
alert(ms.Count + " " + ms.Item(1).Value + " " + ms.Item(2).FirstIndex + " " + ms.Item(0).SubMatches.Item(1));
alert(re.Replace("a1 b2", "$2$1") + " " + re.Test("zz"));
re.Global = false;
re.IgnoreCase = true;
re.Pattern = "B\\d";
alert(re.Execute("a1 b2 b3").Count + " " + re.Replace("a1 b2 b3", "x"));
// expect: 3 two true false false
// expect: a,b,3
// expect: 1,two,three 2
// expect: key a
// expect: key b
// expect: key 3
// expect: 2 undefined 3
// expect: 457 This key is already associated with an element of this collection
// expect: true
// expect: 3 b2 6 1
// expect: 1a 2b false
// expect: 1 a1 x b3
