' Results that have their own quick ways: integer text, & with integers, UCase/LCase of ASCII
' and other text, one-character Mid and Chr.
Dim n, b
n = -2147483647 - 1
b = CByte(255)
MsgBox CStr(n) & " " & (0 - 32768) & " " & CStr(b) & " " & (7 & "x") & " " & ("x" & -7) & " " & (n & "")
' expect: -2147483648 -32768 255 7x x-7 -2147483648
MsgBox TypeName(1 & 2) & " " & (1 & 2) & " " & ("k" & CInt(40)) & Len("k" & 123456)
' expect: String 12 k407
MsgBox UCase("abc XYZ [az]{`@} 09") & " " & LCase("ABC xyz [AZ]@ 09") & " " & UCase("") & "|"
' expect: ABC XYZ [AZ]{`@} 09 abc xyz [az]@ 09 |
MsgBox UCase("strae é") & " " & LCase("ÉCOLE Ä") & " " & UCase(12) & " " & IsNull(UCase(Null))
' expect: STRAE É école ä 12 True
Dim s, i, t
s = "aé" & ChrW(8364) & "z"
For i = 1 To 5
    t = t & "[" & Mid(s, i, 1) & "]"
Next
MsgBox t & " " & Mid(s, 2, 2) & " " & Mid(12345, 3, 1) & " " & AscW(Chr(200)) & " " & Chr(65)
' expect: [a][é][€][z][] é€ 3 200 A
