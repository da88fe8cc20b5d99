' "New RegExp" makes the language's own regular expression even where the script declares a
' class of that name.
Class RegExp
  Public Pattern
  Public Function Test(s)
    Test = "script's own Test of " & s
  End Function
End Class
Set r = New RegExp
r.Pattern = "a"
MsgBox r.Test("abc") & " " & TypeName(r)
' expect: True IRegExp2
r.Pattern = "b+"
MsgBox r.Replace("abbc", "-")
' expect: a-c
