' Array, UBound, LBound, IsArray, Erase and ReDim on the values.
a = Array(10, "x", Empty)
MsgBox UBound(a) & " " & LBound(a) & " " & TypeName(UBound(a)) & " " & IsArray(a) & " " & IsArray("a")
' expect: 2 0 Long True False
e = Array()
MsgBox UBound(e) & " " & TypeName(e)
' expect: -1 Variant()
Dim m(3, 4)
MsgBox UBound(m) & " " & UBound(m, 2) & " " & LBound(m, 2)
' expect: 3 4 0
Dim fixed(2)
fixed(0) = "a"
Erase fixed
MsgBox UBound(fixed) & " [" & fixed(0) & "] " & IsEmpty(fixed(0))
' expect: 2 [] True
Dim dyn()
ReDim dyn(1)
dyn(1) = "kept"
ReDim Preserve dyn(3)
MsgBox UBound(dyn) & " " & dyn(1)
' expect: 3 kept
ReDim dyn(2)
MsgBox IsEmpty(dyn(1))
' expect: True
ReDim g(1, 1)
g(1, 1) = "last"
ReDim Preserve g(1, 3)
MsgBox g(1, 1) & " " & UBound(g, 2)
' expect: last 3
On Error Resume Next
x = UBound(m, 3)
MsgBox Err.Number & " " & Err.Description
' expect: 9 Subscript out of range
Err.Clear
x = LBound(Empty)
MsgBox Err.Number
' expect: 13
Err.Clear
x = a(3)
MsgBox Err.Number
' expect: 9
Err.Clear
ReDim Preserve g(2, 3)
MsgBox Err.Number
' expect: 9
Err.Clear
Erase dyn
x = UBound(dyn)
MsgBox Err.Number
' expect: 9
