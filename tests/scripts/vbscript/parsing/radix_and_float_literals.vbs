' Hex and octal literals end with their digits (their types: hex_octal_literals.vbs); tiny floats
' are 0.
hi = "there"
MsgBox "x" &hi
' expect: xthere
MsgBox (&h01or&h02) & " " & (&o7or&o10)
' expect: 3 15
MsgBox 1e-400 & " " & TypeName(1e-400) & " " & (1e-400 = 0)
' expect: 0 Double True
