' An error inside executed code: the place inside that code and the Execute that ran it.
code = "a = 1" & vbLf & "b = a / 0"
x = 1
  Execute code
' expect error 11 at 4:3
' expect text: Division by zero (at 2:7 of the executed code)
