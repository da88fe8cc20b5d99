' A redefinition points at the second name.
Dim total
Sub Report()
End Sub
Function   total()
End Function
' expect error 1041 at 5:12
