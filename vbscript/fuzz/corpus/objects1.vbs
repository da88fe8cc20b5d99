Set re = New RegExp
re.Pattern = "(\d+)"
re.Global = True
Set ms = re.Execute("a1 b22 c333")
For Each m In ms
  MsgBox m.Value & " at " & m.FirstIndex
Next
MsgBox re.Replace("a1 b22", "<$1>")
Set d = CreateObject("Scripting.Dictionary")
d.Add "a", 1
d("b") = 2
d.Item("c") = 3
MsgBox d.Count & " " & d("b") & " " & d.Exists("c")
For Each k In d.Keys
  MsgBox k & "=" & d(k)
Next
MsgBox TypeName(d) & " " & TypeName(re)
a = Array(3, 1, 2)
MsgBox Join(a, "-") & " " & UBound(a)
MsgBox Len("hello") & Mid("hello", 2, 3)
