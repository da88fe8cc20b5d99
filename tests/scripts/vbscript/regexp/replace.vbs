' RegExp.Replace and its $ substitutions.
Set re = CreateObject("VBScript.RegExp")
re.Pattern = "o"
MsgBox re.Replace("foo boo", "0")
' expect: f0o boo
re.Global = True
MsgBox re.Replace("foo boo", "0")
' expect: f00 b00
re.Pattern = "(\w+)@(\w+)\.com"
MsgBox re.Replace("mail ann@example.com now", "$2 at $1")
' expect: mail example at ann now
re.Pattern = "l+"
MsgBox re.Replace("hello", "[$&]$$")
' expect: he[ll]$o
re.Pattern = "b"
MsgBox re.Replace("abc", "<$`|$'>")
' expect: a<a|c>c
re.Pattern = "\s+"
MsgBox re.Replace("  a   b c ", " ")
' expect:  a b c 
re.Pattern = "[aeiou]"
re.IgnoreCase = True
MsgBox re.Replace("Education", "*")
' expect: *d*c*t**n
re.Pattern = "x*"
MsgBox re.Replace("ab", "-")
' expect: -a-b-
re.Pattern = "[z-a]"
MsgBox re.Replace("abc", "")
' expect error 5021
