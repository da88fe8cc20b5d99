' Execute inside executed code: the place in the innermost code, the Execute of the file.
inner = "n = 1" & vbLf & "m = n \ 0"
outer = "x = 1" & vbLf & "Execute inner"
Execute outer
' expect error 11 at 4:1
' expect text: Division by zero (at 2:7 of the executed code)
