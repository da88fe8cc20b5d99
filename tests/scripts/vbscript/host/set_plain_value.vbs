' Set from a name that holds nothing names it, in a procedure too; a name holding a value that
' is no object gives the plain message.
Sub Keep()
  Dim n
  Set o = n
End Sub
On Error Resume Next
Dim v
v = 5
Set p = v
MsgBox Err.Number & " " & Err.Description
On Error GoTo 0
Keep
' expect: 424 Object required
' expect error 424 at 5
' expect text: Object required: 'n'
