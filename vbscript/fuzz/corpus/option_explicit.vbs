Option Explicit
Dim known
known = 1
MsgBox known
' expect: 1
unknown = 2
' expect error 500 at 6
