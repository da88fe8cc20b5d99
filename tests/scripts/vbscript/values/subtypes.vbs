' Literal typing and the subtypes VarType and TypeName report.
MsgBox TypeName(1) & " " & TypeName(32767) & " " & TypeName(32768) & " " & TypeName(2147483648)
' expect: Integer Integer Long Double
MsgBox TypeName(1.5) & " " & TypeName("x") & " " & TypeName(True) & " " & TypeName(#1/2/2003#)
' expect: Double String Boolean Date
Dim e
MsgBox TypeName(e) & " " & VarType(e) & " " & TypeName(Null) & " " & VarType(Null)
' expect: Empty 0 Null 1
MsgBox TypeName(Nothing) & " " & VarType(Nothing) & " " & IsObject(Nothing)
' expect: Nothing 9 True
MsgBox TypeName(Array()) & " " & VarType(Array(1))
' expect: Variant() 8204
MsgBox TypeName(CByte(1)) & " " & TypeName(CCur(1)) & " " & TypeName(CSng(1)) & " " & VarType(CByte(1))
' expect: Byte Currency Single 17
MsgBox TypeName(&h7FFF) & " " & &hFFFF & " " & TypeName(&h10000)
' expect: Integer -1 Long
MsgBox TypeName(-32768) & " " & TypeName(-32767)
' expect: Long Integer
