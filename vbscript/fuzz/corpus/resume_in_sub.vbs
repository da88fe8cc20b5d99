Sub Tolerant()
  On Error Resume Next
  Dim z
  z = 1 / 0
  MsgBox "continued " & Err.Number
End Sub
Tolerant
' expect: continued 11
' the handler of a procedure ends with it
q = 1 / 0
' expect error 11 at 10
