' Hex and octal literals end with their digits and are typed by their value; tiny floats are 0.
hi = "there"
MsgBox "x" &hi
' expect: xthere
MsgBox (&h01or&h02) & " " & (&o7or&o10)
' expect: 3 15
MsgBox TypeName(&H7FFF) & " " & TypeName(&H8000) & " " & &H8000
' expect: Integer Long 32768
MsgBox TypeName(&h10&) & " " & &h10& & " " & TypeName(&hffFFffFF&) & " " & &hffFFffFF&
' expect: Integer 16 Integer -1
MsgBox TypeName(&hFFFF8000) & " " & &hFFFF8000 & " " & TypeName(&h80000000) & " " & &h80000000
' expect: Integer -32768 Long -2147483648
MsgBox 1e-400 & " " & TypeName(1e-400) & " " & (1e-400 = 0)
' expect: 0 Double True
