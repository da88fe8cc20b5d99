' A loop of 10,000,000 additions
s = 0
For i = 1 To 10000000
    s = s + i
Next
MsgBox s
