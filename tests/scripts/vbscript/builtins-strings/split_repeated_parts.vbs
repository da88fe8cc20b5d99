' Split gives the parts a loop over InStr and Mid finds, repeated parts, empty ones, long ones
' and parts that differ only in case included; each part is a string of its own.
Function Manual(text, delim)
    Dim parts(), n, pos, hit
    n = 0
    pos = 1
    Do
        hit = InStr(pos, text, delim)
        ReDim Preserve parts(n)
        If hit = 0 Then
            parts(n) = Mid(text, pos)
            Exit Do
        End If
        parts(n) = Mid(text, pos, hit - pos)
        n = n + 1
        pos = hit + Len(delim)
    Loop
    Manual = parts
End Function

Function Same(a, b)
    Dim i
    Same = UBound(a) = UBound(b)
    If Not Same Then Exit Function
    For i = 0 To UBound(a)
        If a(i) <> b(i) Or TypeName(a(i)) <> TypeName(b(i)) Then Same = False
    Next
End Function

Dim texts, t, k, word, long, checked, bad
long = String(17, "w")
texts = Array("ab cd ab cd  ab", " ", "", "x", "AB ab Ab aB ab", long & " " & long & "x " & long, _
              "a  b   c    d", "é é e é")
For Each t In texts
    If t <> "" Then
        If Not Same(Split(t, " "), Manual(t, " ")) Then bad = bad & " [" & t & "]"
        If Not Same(Split(t, "b"), Manual(t, "b")) Then bad = bad & " [" & t & "/b]"
        checked = checked + 2
    End If
Next
' many parts, each of a few repeated words and some others
For k = 1 To 500
    word = word & Mid("alpha beta gamma delta ", 1 + (k Mod 4) * 6, 6) & (k Mod 7) & ","
Next
If Not Same(Split(word, ","), Manual(word, ",")) Then bad = bad & " [words]"
checked = checked + 1
MsgBox checked & " checked," & bad & " differ"
' expect: 15 checked, differ

' A part changed later changes no other part.
Dim p
p = Split("same,same,same", ",")
p(0) = p(0) & "!"
MsgBox Join(p, " ")
' expect: same! same same
