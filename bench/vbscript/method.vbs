' 21,000,000 method calls on a class instance, 6,000,000 reads and writes of a public field
Class Counter
    Private total
    Public Calls

    Private Sub Class_Initialize
        total = 0
        Calls = 0
    End Sub

    Public Sub Add(n)
        total = total + n
    End Sub

    Public Property Get Value
        Value = total
    End Property
End Class

Sub Main
    Dim c, i
    Set c = New Counter
    For i = 1 To 21000000
        c.Add i
    Next
    For i = 1 To 6000000
        c.Calls = c.Calls + 1
    Next
    MsgBox c.Value & " " & c.Calls
End Sub

Main
