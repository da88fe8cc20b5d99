' For Each visits a multi-dimensional array with the first index fastest.
Dim t(1, 2)
For i = 0 To 1
  For j = 0 To 2
    t(i, j) = i & j
  Next
Next
s = ""
For Each v In t
  s = s & "," & v
Next
MsgBox Mid(s, 2)
' expect: 00,10,01,11,02,12
