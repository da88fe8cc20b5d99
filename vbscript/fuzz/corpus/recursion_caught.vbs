Dim depth
Sub Deep()
  depth = depth + 1
  Deep
End Sub
On Error Resume Next
Deep
MsgBox Err.Number & " " & (depth > 100)
' expect: 28 True
