Class Secret
  Private hidden
  Private Function Inner()
    Inner = 1
  End Function
  Public Function Outer()
    Outer = Inner() + 1
  End Function
End Class
Set s = New Secret
MsgBox s.Outer()
' expect: 2
x = s.Inner()
' expect error 438 at 13
