' An argument that fails points at that argument.
Sub F(a, b)
End Sub
Set b = Nothing
Call F(1, b.Missing)
' expect error 424 at 5:11
