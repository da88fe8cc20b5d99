' String functions over a 3,000,000-character string: Mid, InStr, Replace, Split, Join,
' UCase, LCase, Len
Sub Main
    Dim s, i, n, p, parts, j, u, l, r
    s = ""
    For i = 1 To 300000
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
    ' the whole string through Replace, Split, Join, UCase and LCase, 15 times each
    For i = 1 To 15
        r = Replace(s, "cd", "XYZ")
        parts = Split(r, " ")
        j = Join(parts, "-")
        u = UCase(j)
        l = LCase(u)
        n = n + Len(l)
    Next
    MsgBox Len(s) & " " & n & " " & Len(r) & " " & (UBound(parts) + 1) & " " & Len(l)
End Sub

Main
