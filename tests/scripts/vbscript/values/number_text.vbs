' Numbers as text: CStr of doubles, booleans and dates in en-US.
MsgBox 3.5 & " " & 1/3 & " " & 1E15 & " " & 1E16 & " " & 0.0001 & " " & 0.00001
' expect: 3.5 0.333333333333333 1E+15 1E+16 0.0001 1E-05
MsgBox 123456789012345 & " " & 0.1 + 0.2 & " " & -2.5E-300
' expect: 123456789012345 0.3 -2.5E-300
MsgBox True & " " & False & " " & CStr(-1 = -1)
' expect: True False True
MsgBox CSng(1) / 3
' expect: 0.3333333
MsgBox CCur(1.5) & " " & CCur(2) & " " & CCur(1.23456)
' expect: 1.5 2 1.2346
MsgBox #1/2/2003 4:05:06 PM# & "|" & #4:05:00 AM# & "|" & #12/31/1999#
' expect: 1/2/2003 4:05:06 PM|4:05:00 AM|12/31/1999
