' "#TRUE#" and "#FALSE#" are Booleans written as text; CByte(True) is all bits set.
MsgBox CBool("#TRUE#") & " " & CBool("#false#") & " " & CBool(" True ") & " " & CBool("0")
' expect: True False True False
If "#TRUE#" Then MsgBox "text #TRUE# is true"
' expect: text #TRUE# is true
If "#FALSE#" Then MsgBox "wrong" Else MsgBox "text #FALSE# is false"
' expect: text #FALSE# is false
MsgBox TypeName(CByte(True)) & " " & CByte(True) & " " & CByte(False)
' expect: Byte 255 0
On Error Resume Next
x = CBool("#YES#")
MsgBox Err.Number
' expect: 13
