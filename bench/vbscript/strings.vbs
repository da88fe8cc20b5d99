' String functions over a 200,000-character string: Mid, InStr, Replace, Split, UCase
Sub Main
    Dim s, i, n, p, parts, u, r
    s = ""
    For i = 1 To 20000
        s = s & "ab cd efg "
    Next
    ' Mid: every character, counting the spaces
    n = 0
    For i = 1 To Len(s)
        If Mid(s, i, 1) = " " Then n = n + 1
    Next
    ' InStr: every "efg", one after the other
    p = InStr(1, s, "efg")
    Do While p > 0
        n = n + 1
        p = InStr(p + 3, s, "efg")
    Loop
    ' Replace, Split and UCase of the whole string, 20 times each
    For i = 1 To 20
        r = Replace(s, "cd", "XYZ")
        parts = Split(s, " ")
        u = UCase(s)
    Next
    MsgBox Len(s) & " " & n & " " & Len(r) & " " & (UBound(parts) + 1) & " " & Len(u)
End Sub

Main
