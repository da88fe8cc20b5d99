' A piece of a & b & c that cannot become text: the error points at the operator that takes it
' in, on its own line when the chain goes on over several.
Dim s
s = "a" & "b" & _
    "c" & Array(1) & "d"
' expect error 13 at 5:9
