' A 100,000-row HTML table built the way pages are written: s = s & ... & ...
Sub Main
    Dim s, i
    s = "<table>" & vbCrLf
    For i = 1 To 100000
        s = s & "<tr><td>" & i & "</td></tr>" & vbCrLf
    Next
    s = s & "</table>" & vbCrLf
    MsgBox Len(s)
End Sub

Main
