' Text against a number literal compares as numbers; text written as a literal against any other
' number compares with the number's text (the whole rule: literal_rule_table.vbs).
MsgBox ("42" = 42) & " " & ("42.0" = 42) & " " & (42 = "42") & " " & ("9" < 10) & " " & ("-1" = -1)
' expect: True True True True True
x = "0"
MsgBox (x > 30) & " " & (x < 30) & " " & (x = 0)
' expect: False True True
Const Limit = 100
MsgBox ("99" < Limit) & " " & ("1e2" = Limit) & " " & ("100" = Limit)
' expect: False False True
MsgBox ("10" > CByte(5)) & " " & ("10" < CByte(5)) & " " & ("5" = CInt(5))
' expect: False True True
n = 10
MsgBox ("9" > n) & " " & ("10" = n) & " " & ("9" > n + 0)
' expect: True True True
' A Boolean against text is "True" or "False".
t = True
MsgBox ("True" = t) & " " & (t = "True") & " " & ("-1" = t) & " " & (False < "True")
' expect: True True False True
' Single against Double compares at Single precision.
MsgBox (CSng(0.1) = 0.1) & " " & (CSng(0.1) = CDbl(0.1)) & " " & (CDbl(CSng(0.1)) = 0.1)
' expect: True True False
Select Case "3"
  Case 1, 2 : MsgBox "low"
  Case 3 : MsgBox "literal three"
End Select
' expect: literal three
three = 3
Select Case "3"
  Case three : MsgBox "variable three"
End Select
' expect: variable three
On Error Resume Next
r = ("abc" = 1)
MsgBox Err.Number
' expect: 13
