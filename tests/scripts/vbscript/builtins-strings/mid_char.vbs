' Mid(s, i, 1) on a variable is read in place when s holds a string; for every kind of s and
' i it gives what Mid gives for the same values passed any other way: Mid((s), i, 1).
Class Texted
    Public Default Property Get Value
        Value = "default"
    End Property
End Class

Function Shown(v)
    Shown = TypeName(v) & ":" & v
End Function

Sub Compare
    Dim texts, indices, s, i, a, b, t, k, differ, pairs
    texts = Array("abc", "", "é€x", 12345, 2.5, True, Empty, Null, New Texted)
    indices = Array(1, 2, 3, 4, 100, 0, -1, 2.5, 2.6, "2", CByte(1), Null, Empty, 32768)
    For t = 0 To UBound(texts)
        For k = 0 To UBound(indices)
            If IsObject(texts(t)) Then Set s = texts(t) Else s = texts(t)
            i = indices(k)
            On Error Resume Next
            a = Shown(Mid(s, i, 1))
            If Err.Number Then a = "E" & Err.Number
            Err.Clear
            b = Shown(Mid((s), i, 1))
            If Err.Number Then b = "E" & Err.Number
            Err.Clear
            On Error GoTo 0
            If a <> b Then
                differ = differ + 1
                MsgBox "differs: " & t & " " & k & " " & a & " / " & b
            End If
            pairs = pairs + 1
        Next
    Next
    MsgBox pairs & " pairs, " & (0 + differ) & " differ"
End Sub

Compare
' expect: 126 pairs, 0 differ

Dim s, i, n
s = "a b  c"
For i = 1 To Len(s) + 1
    If Mid(s, i, 1) = " " Then n = n + 1
Next
MsgBox n & " [" & Mid(s, i, 1) & "] " & Mid(s, 1 + 2, 1)
' expect: 3 [] b
