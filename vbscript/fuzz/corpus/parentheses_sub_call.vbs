Sub Show(a, b)
  MsgBox a & b
End Sub
Show(1, 2)
' expect error 1044 at 4
