' For converts text bounds and step to numbers.
For x = "1" To "2" Step "1"
  MsgBox "pass " & x
Next
' expect: pass 1
' expect: pass 2
For x = "10" To "8" Step "-1"
  n = n + 1
Next
MsgBox n
' expect: 3
For x = 1 To "abc"
Next
' expect error 13 at 12
