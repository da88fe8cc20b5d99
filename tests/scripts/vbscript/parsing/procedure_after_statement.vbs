' A procedure after an executable statement on its line is still an error.
x = 1 : Sub S()
End Sub
' expect error 1042 at 2:9
