s = ""
For i = 10 To 1 Step -3
  s = s & i & " "
Next
MsgBox s
' expect: 10 7 4 1 
MsgBox i
' expect: -2
For i = 1 To 0
  MsgBox "never"
Next
For i = 0.5 To 2 Step 0.5
  t = t & i & ";"
Next
MsgBox t
' expect: 0.5;1;1.5;2;
n = 0
Do
  n = n + 1
  If n = 5 Then Exit Do
Loop
MsgBox n
' expect: 5
Do Until n = 0
  n = n - 1
Loop
MsgBox n
' expect: 0
Do
  n = n + 1
Loop While n < 3
MsgBox n
' expect: 3
Do
  n = n + 1
Loop Until True
MsgBox n
' expect: 4
While n < 10
  n = n + 2
Wend
MsgBox n
' expect: 10
For i = 1 To 3
  For j = 1 To 3
    If j = 2 Then Exit For
    c = c & i & j & " "
  Next
Next
MsgBox c
' expect: 11 21 31 
For i = 1 To 3
  i = i + 1
  d = d & i
Next
MsgBox d
' expect: 24
