Dim a, b
a = 1 + 2
MsgBox "sum " & a
Function Fib(n)
  If n < 2 Then
    Fib = n
  Else
    Fib = Fib(n - 1) + Fib(n - 2)
  End If
End Function
MsgBox Fib(15)
Class Foo
  Private m_x
  Public Property Get X
    X = m_x
  End Property
  Public Property Let X(v)
    m_x = v
  End Property
  Sub Class_Initialize
    m_x = 7
  End Sub
  Function Twice()
    Twice = m_x * 2
  End Function
End Class
Set o = New Foo
MsgBox o.X
o.X = 21
MsgBox o.Twice
Dim arr(3)
For i = 0 To 3
  arr(i) = i * i
Next
For Each v In arr
  s = s & v & ","
Next
MsgBox s
Sub Inc(ByRef x)
  x = x + 1
End Sub
n = 5
Inc n
MsgBox n
Inc arr(2)
MsgBox arr(2)
On Error Resume Next
x = 1 / 0
MsgBox Err.Number & " " & Err.Description
On Error GoTo 0
MsgBox Eval("n * 2")
Execute "MsgBox ""exec"""
Select Case n
  Case 1, 2: MsgBox "small"
  Case 6: MsgBox "six"
  Case Else: MsgBox "other"
End Select
Do While n > 0
  n = n - 2
Loop
MsgBox n
With o
  .X = 3
  MsgBox .Twice()
End With
MsgBox TypeName(o)
y = undefinedthing + 1
MsgBox y
Err.Raise 5
