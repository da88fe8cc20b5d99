On Error Resume Next
x = 1 / 0
MsgBox Err.Number & ": " & Err.Description
' expect: 11: Division by zero
Err.Clear
MsgBox Err.Number
' expect: 0
Err.Raise 1000 + 5, "MySource", "Custom failure"
MsgBox Err.Number & " " & Err.Source & " " & Err.Description
' expect: 1005 MySource Custom failure
Sub Fails()
  y = 1 / 0
  MsgBox "not reached"
End Sub
Err.Clear
Fails
MsgBox "after " & Err.Number
' expect: after 11
On Error GoTo 0
MsgBox Err.Number
' expect: 0
Err.Raise 2
' expect error 2 at 22
