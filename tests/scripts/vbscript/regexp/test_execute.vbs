' RegExp: Test, Execute with Matches, Match and SubMatches.
Set re = CreateObject("VBScript.RegExp")
MsgBox TypeName(re) & " " & re.Global & " " & re.IgnoreCase & " " & re.MultiLine & " [" & re.Pattern & "]"
' expect: IRegExp2 False False False []
re.Pattern = "(\d+)-(\d+)"
MsgBox re.Test("a 10-20 b") & " " & re.Test("none")
' expect: True False
Set ms = re.Execute("10-20 and 30-40")
MsgBox TypeName(ms) & " " & ms.Count & " " & ms(0).Value
' expect: IMatchCollection2 1 10-20
re.Global = True
Set ms = re.Execute("10-20 and 30-40")
MsgBox ms.Count & " " & ms.Item(1) & " " & ms(1).FirstIndex & " " & ms(1).Length
' expect: 2 30-40 10 5
For Each m In ms
  MsgBox TypeName(m) & " " & m & " " & m.SubMatches(0) & "/" & m.SubMatches.Item(1) & " " & m.SubMatches.Count
Next
' expect: IMatch2 10-20 10/20 2
' expect: IMatch2 30-40 30/40 2
re.Pattern = "(a)|(b)"
Set m = re.Execute("b")(0)
MsgBox IsEmpty(m.SubMatches(0)) & " " & m.SubMatches(1)
' expect: True b
re.Pattern = "^\w+$"
MsgBox re.Test("one" & vbCrLf & "two")
' expect: False
re.MultiLine = True
MsgBox re.Execute("one" & vbCrLf & "two").Count
' expect: 2
re.Pattern = "HELLO"
MsgBox re.Test("hello")
' expect: False
re.IgnoreCase = True
MsgBox re.Test("hello")
' expect: True
Set re2 = CreateObject("VBScript.RegExp")
re2.Pattern = "x"
MsgBox re2.Test("xyz") & " " & re2.Execute("abc").Count
' expect: True 0
re2.Pattern = "(unclosed"
MsgBox re2.Test("x")
' expect error 5020
