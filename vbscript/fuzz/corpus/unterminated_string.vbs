MsgBox "first"
s = "no end
' expect error 1033 at 2
