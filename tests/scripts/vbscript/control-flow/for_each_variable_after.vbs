' The element variable of For Each: Empty once the collection is used up (the enumerator has
' no more elements to give it), the current element after Exit For.
For Each x In Array(1, 2, 3)
Next
MsgBox "after the loop: " & TypeName(x)
' expect: after the loop: Empty
For Each x In Array("a", "b", "c")
  If x = "b" Then Exit For
Next
MsgBox "after Exit For: " & x
' expect: after Exit For: b
y = "kept"
For Each y In Array()
Next
MsgBox "after no element: " & TypeName(y)
' expect: after no element: Empty
Set d = CreateObject("Scripting.Dictionary")
d.Add "k1", 1 : d.Add "k2", 2
For Each k In d
Next
MsgBox "after the keys: " & IsEmpty(k)
' expect: after the keys: True
Sub InProc()
  Dim e
  For Each e In Array(5)
    MsgBox "inside: " & e
  Next
  MsgBox "local after: " & TypeName(e)
End Sub
InProc
' expect: inside: 5
' expect: local after: Empty
