' Hex and octal literals are bit patterns: 16 bits make an Integer (except &H8000, a Long),
' wider ones a Long of their 32 bits; leading zeros do not widen; the & suffix makes a Long.
Sub Show(text, v)
  MsgBox text & " = " & v & " " & TypeName(v)
End Sub
Show "&hffff", &hffff
' expect: &hffff = -1 Integer
Show "&hfffe", &hfffe
' expect: &hfffe = -2 Integer
Show "&H8001", &H8001
' expect: &H8001 = -32767 Integer
Show "&H7FFF", &H7FFF
' expect: &H7FFF = 32767 Integer
Show "&H8000", &H8000
' expect: &H8000 = -32768 Long
Show "&h0", &h0
' expect: &h0 = 0 Integer
Show "&H10000", &H10000
' expect: &H10000 = 65536 Long
Show "&H7FFFFFFF", &H7FFFFFFF
' expect: &H7FFFFFFF = 2147483647 Long
Show "&H80000000", &H80000000
' expect: &H80000000 = -2147483648 Long
Show "&HFFFF8000", &HFFFF8000
' expect: &HFFFF8000 = -32768 Long
Show "&hffffffff", &hffffffff
' expect: &hffffffff = -1 Long
Show "&H0FFFFFFFF", &H0FFFFFFFF
' expect: &H0FFFFFFFF = -1 Long
Show "&H00000000000000FF", &H00000000000000FF
' expect: &H00000000000000FF = 255 Integer
Show "&H0000FFFF", &H0000FFFF
' expect: &H0000FFFF = -1 Integer
Show "&hffff&", &hffff&
' expect: &hffff& = 65535 Long
Show "&H8000&", &H8000&
' expect: &H8000& = 32768 Long
Show "&h10&", &h10&
' expect: &h10& = 16 Long
Show "&hffffffff&", &hffffffff&
' expect: &hffffffff& = -1 Long
Show "&O177777", &O177777
' expect: &O177777 = -1 Integer
Show "&O100000", &O100000
' expect: &O100000 = -32768 Long
Show "&O77777", &O77777
' expect: &O77777 = 32767 Integer
Show "&O200000", &O200000
' expect: &O200000 = 65536 Long
Show "&O37777777777", &O37777777777
' expect: &O37777777777 = -1 Long
Show "&O0177777", &O0177777
' expect: &O0177777 = -1 Integer
Show "&O177777&", &O177777&
' expect: &O177777& = 65535 Long
Show "&17", &17
' expect: &17 = 15 Integer
' In arithmetic the pattern's value counts: &hffff + 1 is 0, &hffff& + 1 is 65536.
MsgBox (&hffff + 1) & " " & (&hffff& + 1) & " " & (-&H8000) & " " & TypeName(-&H8000)
' expect: 0 65536 32768 Long
