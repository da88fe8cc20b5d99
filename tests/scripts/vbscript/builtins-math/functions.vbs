' Math functions keep or set the documented result types.
MsgBox Abs(-5) & " " & TypeName(Abs(-5)) & " " & Abs(-2.5) & " " & TypeName(Abs(-32768)) & " " & IsNull(Abs(Null))
' expect: 5 Integer 2.5 Long True
MsgBox Sgn(-2.5) & " " & Sgn(0) & " " & Sgn(7) & " " & TypeName(Sgn(7.5))
' expect: -1 0 1 Integer
MsgBox Sqr(16) & " " & TypeName(Sqr(16)) & " " & Round(Sqr(2), 6)
' expect: 4 Double 1.414214
MsgBox Round(Atn(1) * 4, 10) & " " & Cos(0) & " " & Sin(0) & " " & Round(Tan(Atn(1)), 12)
' expect: 3.1415926536 1 0 1
MsgBox Exp(0) & " " & Round(Log(Exp(2)), 12) & " " & Round(Exp(1), 6)
' expect: 1 2 2.718282
MsgBox RGB(255, 0, 0) & " " & RGB(0, 255, 0) & " " & RGB(1, 2, 3) & " " & RGB(300, 0, 0) & " " & TypeName(RGB(1, 1, 1))
' expect: 255 65280 197121 255 Long
On Error Resume Next
x = Sqr(-1)
MsgBox Err.Number & " " & Err.Description
' expect: 5 Invalid procedure call or argument
Err.Clear
x = Log(0)
MsgBox Err.Number
' expect: 5
Err.Clear
x = Exp(1000)
MsgBox Err.Number
' expect: 6
Err.Clear
x = RGB(-1, 0, 0)
MsgBox Err.Number
' expect: 5
