' A procedure's body may begin on its header's line, and its End may follow a statement there
' without a colon. A procedure's Const is known on the lines above it.
Sub a() MsgBox 1 : End Sub
Function f(x) f = x * 2 : End Function
Sub s() x = True End Sub
Function g(ByVal p, q) g = p & q End Function
Sub Twice() MsgBox "one" : MsgBox "two"
End Sub
a
' expect: 1
MsgBox f(21)
' expect: 42
s
MsgBox "[" & x & "]"
' expect: []
MsgBox g("a", "b")
' expect: ab
Twice
' expect: one
' expect: two
Class Box
  Private m
  Public Property Get Value() Value = m : End Property
  Public Property Let Value(v) m = v End Property
End Class
Set bx = New Box
bx.Value = 7
MsgBox bx.Value
' expect: 7
Sub UsesLaterConst()
  MsgBox Limit * 2 & " " & TypeName(Limit) & " " & Label
  Const Limit = 21, Label = "done"
End Sub
UsesLaterConst
' expect: 42 Integer done
Function InBlock(v)
  If v Then InBlock = Before + After
  If False Then
    Const Before = 1
  End If
  Const After = 2
End Function
MsgBox InBlock(True)
' expect: 3
Dim d : Function AfterDim() : AfterDim = "after Dim" : End Function
MsgBox AfterDim()
' expect: after Dim
Function One() : One = 1 : End Function : Function Two() : Two = 2 : End Function
MsgBox One() + Two()
' expect: 3
