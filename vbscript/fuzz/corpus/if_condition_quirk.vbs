On Error Resume Next
If 1 / 0 Then
  MsgBox "then part runs"
End If
' expect: then part runs
