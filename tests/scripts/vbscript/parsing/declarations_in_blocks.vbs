' Sub, Function, Const and Dim written inside a block are declared all the same; a later
' Function of the same name replaces the earlier one everywhere.
MsgBox Hidden() & " " & Limit
' expect: hidden 7
If False Then
  Function Hidden()
    Hidden = "hidden"
  End Function
  Const Limit = 7
End If
MsgBox Version()
' expect: second
Function Version() : Version = "first" : End Function
Function Version() : Version = "second" : End Function
For i = 1 To 1
  Sub InLoop : MsgBox "in loop" : End Sub
Next
InLoop
' expect: in loop
