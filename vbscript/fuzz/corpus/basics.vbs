Dim a(2, 3)
a(1, 2) = "x"
MsgBox a(1, 2) & "|" & a(0, 0) & "|"
' expect: x||
Dim d()
ReDim d(4)
d(4) = 4
ReDim Preserve d(6)
MsgBox d(4)
' expect: 4
ReDim d(2)
MsgBox "[" & d(1) & "]"
' expect: []
b = d
b(0) = "copy"
MsgBox "[" & d(0) & "]"
' expect: []
Dim fixed(1)
fixed(0) = 1
Erase fixed
MsgBox "[" & fixed(0) & "]"
' expect: []
Dim outer(1)
outer(0) = d
outer(0)(1) = "nested"
MsgBox outer(0)(1)
' expect: nested
For Each v In outer(0)
  n = n + 1
Next
MsgBox n
' expect: 3
MsgBox a(5, 0)
' expect error 9 at 33
