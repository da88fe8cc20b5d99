' UCase and LCase of longer text give, character for character, what they give for each
' character alone, wherever it stands, with and without characters beyond ASCII beside it.
Function Expected(text, upper)
    Dim i, r
    For i = 1 To Len(text)
        If upper Then r = r & UCase(Mid(text, i, 1)) Else r = r & LCase(Mid(text, i, 1))
    Next
    Expected = r
End Function

Dim c, text, bad, checked, tail
For Each tail In Array("", "é", "xÀ")
    For c = 32 To 127
        ' every position of four and a rest of three
        text = ChrW(c) & "aZ" & ChrW(c) & "@[`{" & ChrW(c) & "mM" & tail
        If UCase(text) <> Expected(text, True) Then bad = bad & " U" & c
        If LCase(text) <> Expected(text, False) Then bad = bad & " L" & c
        checked = checked + 2
    Next
Next
MsgBox checked & " checked," & bad & " differ"
' expect: 576 checked, differ
MsgBox "[" & LCase("") & "] " & UCase("abc déf") & " " & LCase("ABC DÉF") & " " & UCase("already UP 123")
' expect: [] ABC DÉF abc déf ALREADY UP 123
