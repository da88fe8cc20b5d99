' Result types of arithmetic, overflow promotion and division by zero.
MsgBox TypeName(1 + 2) & " " & TypeName(32767 + 1) & " " & (32767 + 1)
' expect: Integer Long 32768
MsgBox TypeName(2147483647 + 1) & " " & (2147483647 + 1)
' expect: Double 2147483648
MsgBox TypeName(200 * 200) & " " & TypeName(CByte(200) + CByte(100)) & " " & TypeName(CByte(1) + CByte(2))
' expect: Long Integer Byte
MsgBox TypeName(10 / 2) & " " & 10 / 4 & " " & TypeName(7 \ 2) & " " & 7 \ 2
' expect: Double 2.5 Integer 3
MsgBox 4.6 \ 1.5 & " " & 4.6 \ 1.49 & " " & 7 Mod 3 & " " & -7 Mod 3 & " " & 7 Mod -3 & " " & 5.5 Mod 2
' expect: 2 5 1 -1 1 0
MsgBox 2 ^ 3 ^ 2 & " " & -3 ^ 2 & " " & TypeName(2 ^ 2) & " " & 2 ^ -1
' expect: 64 9 Double 0.5
MsgBox "3" + 4 & " " & TypeName("3" + 4) & " " & "3" & 4 & " " & "3" + "4"
' expect: 7 Double 34 34
MsgBox True + True & " " & TypeName(True + True) & " " & -True
' expect: -2 Integer 1
MsgBox #1/1/2003# + 1 & " " & TypeName(#1/1/2003# + 1) & " " & #1/3/2003# - #1/1/2003# & " " & TypeName(#1/3/2003# - #1/1/2003#)
' expect: 1/2/2003 Date 2 Double
MsgBox CCur(1.1) * 3 & " " & TypeName(CCur(1) + 1)
' expect: 3.3 Currency
On Error Resume Next
x = 1 / 0
MsgBox Err.Number & " " & Err.Description
' expect: 11 Division by zero
Err.Clear
x = 5 \ 0
MsgBox Err.Number
' expect: 11
Err.Clear
x = 5 Mod 0.4
MsgBox Err.Number
' expect: 11
Err.Clear
x = "a" + 1
MsgBox Err.Number
' expect: 13
Err.Clear
x = CSng(3E+38) * CSng(10)
MsgBox Err.Number & " " & TypeName(x)
' expect: 0 Double
