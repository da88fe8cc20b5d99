' Scripting.Dictionary: Add, Item, Exists, Keys, Items, Remove, Count, CompareMode, Key.
Set d = CreateObject("Scripting.Dictionary")
MsgBox TypeName(d) & " " & d.Count & " " & d.CompareMode
' expect: Dictionary 0 0
d.Add "b", 2
d.Add "a", 1
d("c") = 3
MsgBox d.Count & " " & d("a") & " " & d.Item("b") & " " & d.Exists("c") & " " & d.Exists("C")
' expect: 3 1 2 True False
MsgBox Join(d.Keys, ",") & " " & Join(d.Items, ",")
' expect: b,a,c 2,1,3
For Each k In d
  s = s & k & "=" & d(k) & ";"
Next
MsgBox s
' expect: b=2;a=1;c=3;
x = d("missing")
MsgBox d.Count & " " & IsEmpty(x) & " " & d.Exists("missing")
' expect: 4 True True
d.Remove "missing"
d.Key("a") = "A"
MsgBox Join(d.Keys, ",")
' expect: b,A,c
d.Add 1, "one"
MsgBox d(1) & " " & d.Exists(CLng(1)) & " " & d.Exists("1")
' expect: one True False
Set d("obj") = d
MsgBox d("obj").Count
' expect: 5
d.RemoveAll
MsgBox d.Count
' expect: 0
d.CompareMode = vbTextCompare
d.Add "Key", 1
MsgBox d.Exists("KEY") & " " & d("key")
' expect: True 1
On Error Resume Next
d.Add "KEY", 2
MsgBox Err.Number & " " & Err.Description
' expect: 457 This key is already associated with an element of this collection
Err.Clear
d.Remove "nope"
MsgBox Err.Number
' expect: 32811
Err.Clear
d.CompareMode = 0
MsgBox Err.Number
' expect: 5
On Error GoTo 0
Set fso = CreateObject("Scripting.FileSystemObject")
' expect error 429
