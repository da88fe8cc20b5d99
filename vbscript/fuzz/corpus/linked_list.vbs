' A long chain of objects is released without exhausting the stack.
Class Node
  Public Value
  Public NextNode
End Class
Set head = Nothing
For i = 1 To 200000
  Set n = New Node
  n.Value = i
  Set n.NextNode = head
  Set head = n
Next
MsgBox head.Value & " " & head.NextNode.Value
' expect: 200000 199999
Set n = Nothing
Set head = Nothing
MsgBox "released"
' expect: released
