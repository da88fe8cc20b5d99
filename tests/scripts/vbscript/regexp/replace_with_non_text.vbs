' RegExp.Replace with a replacement that is not text: a number or Empty is used as its text; a
' function reference (GetRef) is called for each match with the match, its submatches, its
' position and the whole text, and what it returns replaces the match.
Set re = New RegExp
re.Pattern = "\d+"
re.Global = True
MsgBox re.Replace("a1 b22 c333", 7) & "|" & re.Replace("a1 b22", Empty) & "|" & re.Replace("a1", 2.5)
' expect: a7 b7 c7|a b|a2.5
Function Doubled(m, pos, text)
  Doubled = "<" & (m * 2) & "@" & pos & ">"
End Function
MsgBox re.Replace("a1 b22 c333", GetRef("Doubled"))
' expect: a<2@1> b<44@4> c<666@8>
Function Swap(m, first, second, pos, text)
  Swap = second & "=" & first
End Function
re.Pattern = "(\w+):(\w+)"
MsgBox re.Replace("x:1, y:2", GetRef("Swap"))
' expect: 1=x, 2=y
Function Optional(m, word, digits, pos, text)
  Optional = "[" & word & "|" & TypeName(digits) & "]"
End Function
re.Pattern = "([a-z]+)(\d+)?"
re.Global = False
MsgBox re.Replace("abc!", GetRef("Optional"))
' expect: [abc|Empty]!
