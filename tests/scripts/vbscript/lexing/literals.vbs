' Literals, comments, continuations, separators and case-insensitive names.
Dim s : s = "He said ""hi""" ' comment after code
MsgBox s
' expect: He said "hi"
MSGBOX &hFF
' expect: 255
msgbox &HFFFF
' expect: -1
MsgBox &hFFFF&
' expect: 65535
MsgBox &o17
' expect: 15
MsgBox 1.5e3
' expect: 1500
MsgBox .5 + 1
' expect: 1.5
x = 1 + _
    2 + _
    3
MsgBox x
' expect: 6
Rem a Rem comment
REM another
Dim [my var]
[my var] = "bracketed"
MsgBox [MY VAR]
' expect: bracketed
a = 1: b = 2: MsgBox a + b
' expect: 3
MsgBox 2 ^ 3 ^ 2
' expect: 64
MsgBox -3 ^ 2
' expect: 9
MsgBox 7 \ 2 & "," & 7 Mod 3
' expect: 3,1
MsgBox 1 + 2 * 3 - 4 / 2
' expect: 5
MsgBox Not 1 = 2
' expect: True
MsgBox 1 < 2 And 2 < 3
' expect: True
MsgBox "a" & 1 + 2
' expect: a3
