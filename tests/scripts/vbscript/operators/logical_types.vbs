' And, Or, Xor, Eqv, Imp and Not: Empty makes a Long, Bytes stay Bytes, Null follows the
' three-valued table.
Dim e
Sub Row(what, v)
  MsgBox what & " = " & TypeName(v) & " " & v
End Sub
Row "Empty And 1", e And 1
Row "1 Or Empty", 1 Or e
Row "Empty Xor Empty", e Xor e
Row "Not Empty", Not e
Row "Empty Eqv 0", e Eqv 0
Row "Empty Imp 0", e Imp 0
Row "3 And 1", 3 And 1
Row "Not 0", Not 0
Row "CByte(12) And CByte(10)", CByte(12) And CByte(10)
Row "Not CByte(1)", Not CByte(1)
Row "CByte(170) Imp Null", CByte(170) Imp Null
Row "CByte(85) Or Null", CByte(85) Or Null
Row "Null Imp 6", Null Imp 6
Row "0 And Null", 0 And Null
Row "False Imp Null", False Imp Null
Row "Null Or True", Null Or True
' expect: Empty And 1 = Long 0
' expect: 1 Or Empty = Long 1
' expect: Empty Xor Empty = Long 0
' expect: Not Empty = Long -1
' expect: Empty Eqv 0 = Long -1
' expect: Empty Imp 0 = Long -1
' expect: 3 And 1 = Integer 1
' expect: Not 0 = Integer -1
' expect: CByte(12) And CByte(10) = Byte 8
' expect: Not CByte(1) = Byte 254
' expect: CByte(170) Imp Null = Byte 85
' expect: CByte(85) Or Null = Byte 85
' expect: Null Imp 6 = Integer 6
' expect: 0 And Null = Integer 0
' expect: False Imp Null = Boolean True
' expect: Null Or True = Boolean True
MsgBox IsNull(True Imp Null) & " " & IsNull(5 And Null) & " " & IsNull(0 Or Null) & " " & IsNull(Null Xor 1)
' expect: True True True True
' Byte operands with Null: the bits the Byte decides stay a Byte, as Or and And keep it; Eqv
' and Xor with Null are Null; where no bit is known the result is Null.
Row "Null Imp CByte(6)", Null Imp CByte(6)
Row "CByte(0) Imp Null", CByte(0) Imp Null
Row "CByte(0) And Null", CByte(0) And Null
Row "CByte(12) Imp CByte(10)", CByte(12) Imp CByte(10)
Row "CByte(12) Eqv CByte(10)", CByte(12) Eqv CByte(10)
MsgBox IsNull(CByte(255) Imp Null) & " " & IsNull(Null Imp CByte(0)) & " " & _
       IsNull(CByte(5) Eqv Null) & " " & IsNull(Null Eqv CByte(5)) & " " & IsNull(CByte(5) Xor Null)
' expect: Null Imp CByte(6) = Byte 6
' expect: CByte(0) Imp Null = Byte 255
' expect: CByte(0) And Null = Byte 0
' expect: CByte(12) Imp CByte(10) = Byte 251
' expect: CByte(12) Eqv CByte(10) = Byte 249
' expect: True True True True True
