' Set with a value that is no object names the variable, in a procedure too.
Sub Keep()
  Dim n
  n = 5
  Set o = n
End Sub
On Error Resume Next
Set p = q
MsgBox Err.Number & " " & Err.Description
On Error GoTo 0
Keep
' expect: 424 Object required
' expect error 424 at 5
' expect text: Object required: 'n'
