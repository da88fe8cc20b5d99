' The B functions count the bytes of a string's UTF-16 form.
MsgBox LenB("abc") & " " & LenB("") & " " & LenB(ChrW(8364))
' expect: 6 0 2
MsgBox AscB("A") & " " & TypeName(AscB("A")) & " " & AscB(ChrW(8364))
' expect: 65 Byte 172
MsgBox InStrB("abc", "c") & " " & InStrB("abc", "x") & " " & InStrB(3, "abab", "a")
' expect: 5 0 5
MsgBox LeftB("abc", 4) & "|" & RightB("abc", 2) & "|" & MidB("abcd", 3, 4)
' expect: ab|c|bc
MsgBox AscB(ChrB(200)) & " " & TypeName(ChrB(65))
' expect: 200 String
' A byte string may hold an odd number of bytes; copies keep it, Len counts whole characters.
MsgBox LenB(ChrB(65)) & " " & Len(ChrB(65)) & " " & LenB(LeftB("abc", 3)) & " " & LenB(MidB("abc", 2, 3)) & " " & LenB(RightB(ChrB(7), 1))
' expect: 1 0 3 3 1
one = ChrB(200) : copy = one : held = Array(one)
MsgBox LenB(copy) & " " & LenB(held(0)) & " " & AscB(copy) & " " & AscB(MidB(LeftB("abc", 3), 3))
' expect: 1 1 200 98
MsgBox InStrB(LeftB("abcb", 7), ChrB(98)) & " " & InStrB(LeftB("abcb", 7), "c") & " " & LenB(LeftB(LeftB("abc", 3), 10))
' expect: 3 5 3
' Byte strings join byte by byte: two single bytes make one character.
s = ChrB(65) & ChrB(66)
MsgBox LenB(s) & " " & Len(s) & " " & AscW(s) & " " & LenB(ChrB(1) & "xy") & " " & LenB(Null & ChrB(1)) & " " & LenB(ChrB(1) + ChrB(2))
' expect: 2 1 16961 5 1 2
t = ""
For i = 65 To 69 : t = t & ChrB(i) : Next
u = "ab" : u = u & ChrB(1) & "c"
MsgBox LenB(t) & " " & AscB(MidB(t, 5, 1)) & " " & LenB(u) & " " & AscB(MidB(u, 5))
' expect: 5 69 7 1
On Error Resume Next
' A byte code outside 0..255 is an invalid argument, as for Chr.
x = ChrB(256)
MsgBox "ChrB(256): " & Err.Number
' expect: ChrB(256): 5
Err.Clear
x = ChrB(-1)
MsgBox "ChrB(-1): " & Err.Number
' expect: ChrB(-1): 5
