' Conversions out of range raise Overflow; text that is no number raises Type mismatch.
On Error Resume Next
x = CInt(32767.5)
MsgBox Err.Number & " " & Err.Description
' expect: 6 Overflow
Err.Clear
x = CInt(-32768.5)
MsgBox Err.Number & " " & x
' expect: 0 -32768
Err.Clear
x = CLng(2147483647.6)
MsgBox Err.Number
' expect: 6
Err.Clear
x = CByte(-1)
MsgBox Err.Number
' expect: 6
Err.Clear
x = CInt("12abc")
MsgBox Err.Number & " " & Err.Description
' expect: 13 Type mismatch
Err.Clear
x = CDbl("")
MsgBox Err.Number
' expect: 13
Err.Clear
x = CLng(Null)
MsgBox Err.Number & " " & Err.Description
' expect: 94 Invalid use of Null
Err.Clear
Set o = Nothing
x = CStr(o)
MsgBox Err.Number
' expect: 91
On Error GoTo 0
x = CInt(40000)
' expect error 6
