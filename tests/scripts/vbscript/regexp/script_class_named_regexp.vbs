' A class the script names RegExp replaces the built-in one.
Class RegExp
  Public Pattern
  Public Function Test(s)
    Test = "script's own Test of " & s
  End Function
End Class
Set r = New RegExp
r.Pattern = "a"
MsgBox r.Test("abc") & " " & TypeName(r)
' expect: script's own Test of abc RegExp
