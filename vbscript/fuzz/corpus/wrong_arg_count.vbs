Sub Two(a, b)
End Sub
Two 1
' expect error 450 at 3
