' CInt, CLng and Round round halves to even; Int and Fix do not round.
MsgBox CInt(-36.5) & " " & CInt(-36.75) & " " & CInt(0.5) & " " & CInt(1.5) & " " & CInt(2.5)
' expect: -36 -37 0 2 2
MsgBox CLng(-2.5) & " " & CLng(3.5) & " " & CLng("4.5")
' expect: -2 4 4
MsgBox Round(2.5) & " " & Round(3.5) & " " & Round(-3.5) & " " & Round(1.2345, 2) & " " & Round(0.125, 2)
' expect: 2 4 -4 1.23 0.12
MsgBox TypeName(Round(2)) & " " & TypeName(Round(2.5)) & " " & TypeName(Round(True)) & " " & Round(True)
' expect: Integer Double Boolean True
MsgBox Int(-1.5) & " " & Fix(-1.5) & " " & Int(1.99) & " " & Fix(-1.99) & " " & Fix(True)
' expect: -2 -1 1 -1 -1
MsgBox TypeName(Int(7)) & " " & TypeName(Int(2.5)) & " " & TypeName(Int("2.5")) & " " & TypeName(Fix(CCur(2.5)))
' expect: Integer Double Double Currency
MsgBox CByte(254.5) & " " & CByte(253.5)
' expect: 254 254
