' A loop of 100,000,000 additions
Sub Main
    Dim s, i
    s = 0
    For i = 1 To 100000000
        s = s + i
    Next
    MsgBox s
End Sub

Main
