' A 300,000-row HTML table built the way pages are written, s = s & ... & ..., eleven times
Function Table(rows)
    Dim s, i
    s = "<table>" & vbCrLf
    For i = 1 To rows
        s = s & "<tr><td>" & i & "</td><td>row " & i & "</td></tr>" & vbCrLf
    Next
    Table = s & "</table>" & vbCrLf
End Function

Sub Main
    Dim k, n
    For k = 1 To 11
        n = n + Len(Table(300000))
    Next
    MsgBox n
End Sub

Main
