Sub AddOne(ByRef x)
  x = x + 1
End Sub
Sub AddOneByVal(ByVal x)
  x = x + 1
End Sub
a = 1
AddOne a
MsgBox a
' expect: 2
AddOneByVal a
MsgBox a
' expect: 2
' Parentheses around the argument pass a copy.
AddOne (a)
MsgBox a
' expect: 2
Call AddOne(a)
MsgBox a
' expect: 3
Dim arr(2)
arr(1) = 10
AddOne arr(1)
MsgBox arr(1)
' expect: 11
Function Twice(n)
  Twice = n * 2
End Function
MsgBox Twice(Twice(3))
' expect: 12
Function Fact(n)
  If n <= 1 Then
    Fact = 1
  Else
    Fact = n * Fact(n - 1)
  End If
End Function
MsgBox Fact(10)
' expect: 3628800
Sub Early(x)
  If x Then Exit Sub
  MsgBox "not exited"
End Sub
Early True
Early False
' expect: not exited
Function NoAssign()
End Function
MsgBox "[" & NoAssign() & "]"
' expect: []
