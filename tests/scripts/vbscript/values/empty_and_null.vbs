' Empty acts as 0 and ""; Null propagates through most operators.
Dim e
MsgBox e + 1 & "|" & e & "|" & Len(e) & "|" & (e = 0) & "|" & (e = "")
' expect: 1||0|True|True
MsgBox TypeName(e + e) & " " & TypeName(e & e) & " " & TypeName(-e)
' expect: Integer String Integer
MsgBox IsNull(Null + 1) & " " & IsNull(Null & Null) & " " & ("a" & Null & "b")
' expect: True True ab
MsgBox IsNull(Null = Null) & " " & IsNull(Null <> 1) & " " & IsNull(Not Null)
' expect: True True True
MsgBox (Null And False) & " " & (Null Or True) & " " & IsNull(Null And True) & " " & IsNull(Null Or False)
' expect: False True True True
MsgBox IsEmpty(e) & " " & IsEmpty("") & " " & IsNull(e) & " " & IsNumeric(e) & " " & IsNumeric(Null)
' expect: True False False True False
MsgBox Len(Null) & "|" & IsNull(Len(Null)) & "|" & IsNull(UCase(Null)) & "|" & IsNull(Mid(Null, 1))
' expect: |True|True|True
x = Null
y = CStr(x)
' expect error 94
