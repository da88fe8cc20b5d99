' The most used string functions, with their edge cases.
MsgBox Len("abc") & " " & Len(1) & " " & Len(12.5) & " " & TypeName(Len("x"))
' expect: 3 1 4 Long
MsgBox Left("123456", 2.5) & " " & Left("123456", 1.5) & " " & Left("ab", 10) & "|" & Right(123, 2) & "|" & Right(Empty, 1) & "|"
' expect: 12 12 ab|23||
MsgBox Mid("abcdef", 2, 3) & "|" & Mid("abcdef", 4) & "|" & Mid("abc", 5) & "|" & Mid("abc", 2, 100)
' expect: bcd|def||bc
MsgBox InStr("abcabc", "c") & " " & InStr(4, "abcabc", "c") & " " & InStr("ABC", "b") & " " & InStr(1, "ABC", "b", vbTextCompare) & " " & InStr(9, "abc", "a")
' expect: 3 6 0 2 0
MsgBox IsNull(InStr(Null, "abcd")) & " " & IsNull(InStr("abcd", Null)) & " " & InStr("abc", "")
' expect: True True 1
MsgBox InStrRev("abcabc", "c") & " " & InStrRev("abcabc", "c", 5) & " " & InStrRev("abc", "x")
' expect: 6 3 0
MsgBox UCase("abc" & 1) & " " & LCase("ÀB") & " " & UCase(Empty) & "|" & StrReverse(123)
' expect: ABC1 àb |321
MsgBox "[" & Trim("  a b  ") & "][" & LTrim("  a ") & "][" & RTrim("  a ") & "][" & Trim(vbTab & "x" & vbTab) & "]"
' expect: [a b][a ][  a][	x	]
MsgBox "[" & Space(3) & "]" & String(3, "xy") & String(2, 65) & " " & Len(Space(0))
' expect: [   ]xxxAA 0
MsgBox StrComp("ABC", "abc") & " " & StrComp("ABC", "abc", 1) & " " & StrComp(Empty, "") & " " & StrComp("b", "a")
' expect: -1 0 0 1
MsgBox Asc("A") & " " & AscW("€") & " " & Chr(65) & ChrW(8364) & " " & Asc(Chr(200))
' expect: 65 8364 A€ 200
On Error Resume Next
x = Mid("abc", 0)
MsgBox Err.Number
' expect: 5
Err.Clear
x = Left("abc", -1)
MsgBox Err.Number
' expect: 5
Err.Clear
x = Mid("abc", 1, Null)
MsgBox Err.Number
' expect: 94
Err.Clear
x = Asc("")
MsgBox Err.Number
' expect: 5
Err.Clear
x = Chr(256)
MsgBox Err.Number
' expect: 5
Err.Clear
x = Space(-1)
MsgBox Err.Number
' expect: 5
On Error GoTo 0
x = Len()
' expect error 450
