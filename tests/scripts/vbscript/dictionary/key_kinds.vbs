' Which keys are one: text by its characters (binary mode) or without case (text mode),
' numbers by value whatever their subtype, and never a text and a number.
Function Found(mode)
    Dim d, k, probes, r
    Set d = CreateObject("Scripting.Dictionary")
    d.CompareMode = mode
    For Each k In Array("a", "É", "1", 2, "", "ab" & "c", String(40, "x"))
        d.Add k, "v"
    Next
    probes = Array("a", "A", "é", "É", "1", 1, "2", 2, CLng(2), 2.0, CByte(2), "", Empty, _
                   "abc", "ABC", String(40, "x"), String(39, "x"), "a" & "")
    For Each k In probes
        If d.Exists(k) Then r = r & "1" Else r = r & "0"
    Next
    Found = r
End Function

MsgBox Found(0)
' expect: 100110011111010101
MsgBox Found(1)
' expect: 111110011111011101
