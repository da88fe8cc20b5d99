' Indexed and default properties, Property Set, array fields, nested objects.
Class Grid
  Private cells(2, 2)
  Public Default Property Get Cell(r, c)
    Cell = cells(r, c)
  End Property
  Public Property Let Cell(r, c, v)
    cells(r, c) = v
  End Property
End Class
Set g = New Grid
g.Cell(1, 2) = "b"
g(0, 0) = "a"
MsgBox g(0, 0) & g.Cell(1, 2) & "[" & g(2, 2) & "]"
' expect: ab[]
Class Person
  Private m_friend
  Public Name
  Public Tags(2)
  Public Property Set Friend(p)
    Set m_friend = p
  End Property
  Public Property Get Friend()
    Set Friend = m_friend
  End Property
End Class
Set a = New Person
a.Name = "Ann"
Set b = New Person
b.Name = "Bob"
Set a.Friend = b
MsgBox a.Friend.Name
' expect: Bob
a.Friend.Name = "Robert"
MsgBox b.Name
' expect: Robert
a.Tags(1) = "x"
MsgBox a.Tags(1) & UBound(a.Tags)
' expect: x2
For Each t In a.Tags
  n = n + 1
Next
MsgBox n
' expect: 3
With a
  .Name = "Anna"
  With .Friend
    MsgBox .Name
  End With
  MsgBox .Name
End With
' expect: Robert
' expect: Anna
Function FirstOver(limit)
  For Each v In Array(1, 5, 9)
    If v > limit Then
      FirstOver = v
      Exit Function
    End If
  Next
  FirstOver = -1
End Function
MsgBox FirstOver(4) & " " & FirstOver(10)
' expect: 5 -1
Sub Hello()
  MsgBox "hello"
End Sub
Set h = GetRef("Hello")
h
' expect: hello
Execute "Class Late : Public V : End Class"
Set l = New Late
l.V = 3
MsgBox l.V
' expect: 3
a.Friend = b
' expect error 450 at 76
