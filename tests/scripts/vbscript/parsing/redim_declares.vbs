Option Explicit
' ReDim declares the array it names, Option Explicit or not.
ReDim list(3)
list(2) = "two"
MsgBox UBound(list) & " " & list(2)
' expect: 3 two
Sub Local
  ReDim items(1)
  items(1) = "ok"
  MsgBox items(1)
End Sub
Local
' expect: ok
MsgBox undeclared
' expect error 500 at 14
