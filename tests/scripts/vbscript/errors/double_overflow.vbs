' A Double result beyond the Double range is an Overflow error, from variables and from
' constants alike; mixed Integer and Double operands give a Double.
On Error Resume Next
Dim x
x = 1E+308
y = x * 10
MsgBox Err.Number & " " & IsEmpty(y)
On Error GoTo 0
MsgBox TypeName(2 + 0.5) & " " & TypeName(32767 + 1) & " " & (3 < 2.5)
z = 1E+308 * 10
' expect: 6 True
' expect: Double Long False
' expect error 6 at 10
