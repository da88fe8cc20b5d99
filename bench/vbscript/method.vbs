' 1,000,000 method calls on a class instance
Class Counter
    Private total

    Private Sub Class_Initialize
        total = 0
    End Sub

    Public Sub Add(n)
        total = total + n
    End Sub

    Public Function Value()
        Value = total
    End Function
End Class

Sub Main
    Dim c, i
    Set c = New Counter
    For i = 1 To 1000000
        c.Add i
    Next
    MsgBox c.Value()
End Sub

Main
