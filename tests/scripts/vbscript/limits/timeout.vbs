' timeout: 300
On Error Resume Next
Do
  x = x + 1
Loop
' expect error 3000 at 4
