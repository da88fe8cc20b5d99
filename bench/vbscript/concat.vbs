' A 1 MB string built by 100,000 concatenations
Sub Main
    Dim s, i
    s = ""
    For i = 1 To 100000
        s = s & "0123456789"
    Next
    MsgBox Len(s)
End Sub

Main
