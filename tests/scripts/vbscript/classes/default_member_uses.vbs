' Eval, LBound and UBound use an object's default member; without one they raise 438.
Class Holder
  Public Default Property Get Items
    Items = Array(10, 20, 30)
  End Property
End Class
Class Formula
  Public Default Function Text()
    Text = "6 * 7"
  End Function
End Class
Class Bare
  Public v
End Class
Set h = New Holder
MsgBox LBound(h) & " " & UBound(h)
' expect: 0 2
MsgBox TypeName(h()) & " " & TypeName(h)
' expect: Variant() Holder
Set fm = New Formula
MsgBox Eval(fm)
' expect: 42
On Error Resume Next
Set b = New Bare
x = Eval(b) : MsgBox "Eval: " & Err.Number : Err.Clear
x = UBound(b) : MsgBox "UBound: " & Err.Number : Err.Clear
' expect: Eval: 438
' expect: UBound: 438
