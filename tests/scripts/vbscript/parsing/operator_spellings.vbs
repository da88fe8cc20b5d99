' "=>", "=<" and "><" are spellings of ">=", "<=" and "<>".
MsgBox (3 => 3) & " " & (2 => 3) & " " & (2 =< 3) & " " & (4 =< 3) & " " & (2 >< 3) & " " & (3 >< 3)
' expect: True False True False True False
If 5 => 4 Then MsgBox "ge"
' expect: ge
