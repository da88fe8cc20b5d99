' An element passed ByRef keeps its array from being resized under it.
Dim a()
ReDim a(2)
Sub Change(x)
  ReDim a(10)
  x = 1
End Sub
Change a(0)
' expect error 10 at 5
