For i = 1 To 4
  If i = 1 Then MsgBox "one" Else MsgBox "not one"
Next
' expect: one
' expect: not one
' expect: not one
' expect: not one
x = 5
If x > 10 Then
  MsgBox "big"
ElseIf x > 3 Then
  MsgBox "medium"
Else
  MsgBox "small"
End If
' expect: medium
If x = 5 Then MsgBox "a" : MsgBox "b"
' expect: a
' expect: b
If Null Then MsgBox "null is true" Else MsgBox "null is false"
' expect: null is false
Select Case "b"
  Case "a"
    MsgBox "A"
  Case "x", "b", "c"
    MsgBox "B"
  Case Else
    MsgBox "else"
End Select
' expect: B
Select Case 99
  Case 1
    MsgBox "1"
  Case Else
    MsgBox "none"
End Select
' expect: none
