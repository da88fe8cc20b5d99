' On Error Resume Next sees the same numbers as before, inside executed code too.
On Error Resume Next
Execute "x = 1 / 0"
MsgBox Err.Number & " " & Err.Description
' expect: 11 Division by zero
Err.Clear
y = 1 + (2 / 0)
MsgBox Err.Number
' expect: 11
Err.Clear
Set o = Nothing
z = o.Value
MsgBox Err.Number & " " & Err.Source
' expect: 424 Microsoft VBScript runtime error
On Error GoTo 0
w = CLng("q")
' expect error 13 at 16:5
