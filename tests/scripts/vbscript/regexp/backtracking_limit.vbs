' A match that backtracks past the regular expression library's limit has no answer: Test,
' Execute and Replace raise an error instead of reporting "no match".
Set re = New RegExp
re.Pattern = "^(?:(a+)+b|a+!)$"
MsgBox re.Test("aaaa!")
' expect: True
On Error Resume Next
MsgBox re.Test(String(25, "a") & "!")
MsgBox Err.Number & " " & Err.Description
' expect: 28 Out of stack space
Err.Clear
re.Global = True
Set m = re.Execute(String(25, "a") & "!")
MsgBox Err.Number
' expect: 28
Err.Clear
MsgBox re.Replace(String(25, "a") & "!", "x")
MsgBox Err.Number
' expect: 28
On Error GoTo 0
' A match found first, and a later search that would fail, are left alone when one is enough.
re.Global = False
re.Pattern = "^x|(a+)+b"
MsgBox re.Replace("x" & String(25, "a") & "!", "y")
' expect: yaaaaaaaaaaaaaaaaaaaaaaaaa!
