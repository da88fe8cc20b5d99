' Not, And, Or, Xor, Eqv, Imp on booleans and integers.
MsgBox (True And False) & " " & (True Or False) & " " & (True Xor True) & " " & (True Eqv True) & " " & (False Imp False)
' expect: False True False True True
MsgBox (12 And 10) & " " & (12 Or 10) & " " & (12 Xor 10) & " " & (Not 0) & " " & (Not 5)
' expect: 8 14 6 -1 -6
MsgBox TypeName(1 And 1) & " " & TypeName(True And True) & " " & TypeName(True And 1) & " " & TypeName(1 And 70000)
' expect: Integer Boolean Integer Long
MsgBox (Null Imp True) & " " & IsNull(Null Imp False) & " " & (False Imp Null) & " " & IsNull(True Imp Null)
' expect: True True True True
MsgBox (Not True) & " " & (Not Empty) & " " & TypeName(Not CByte(1)) & " " & (Not CByte(1))
' expect: False -1 Byte 254
