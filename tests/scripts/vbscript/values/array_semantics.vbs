' Arrays are values: assignment and ByVal copy them; elements can be arrays.
a = Array(1, 2, 3)
b = a
b(0) = 9
MsgBox a(0) & " " & b(0)
' expect: 1 9
Sub Change(ByVal arr)
  arr(1) = "changed"
End Sub
Sub ChangeRef(arr)
  arr(1) = "changed"
End Sub
Change a
MsgBox a(1)
' expect: 2
ChangeRef a
MsgBox a(1)
' expect: changed
Dim grid(2, 1)
grid(2, 1) = "corner"
MsgBox UBound(grid, 1) & " " & UBound(grid, 2) & " " & grid(2, 1)
' expect: 2 1 corner
nested = Array(Array(1, 2), Array("x", "y", "z"))
nested(1)(2) = "Z"
MsgBox UBound(nested(1)) & " " & nested(1)(2) & " " & nested(0)(1)
' expect: 2 Z 2
c = nested
c(0)(0) = 100
MsgBox nested(0)(0) & " " & c(0)(0)
' expect: 1 100
Sub Bump(n)
  n = n + 1
End Sub
Bump b(2)
MsgBox b(2)
' expect: 4
