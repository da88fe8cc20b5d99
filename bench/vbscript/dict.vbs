' A 200,000-entry Dictionary: fill, then look every key up
Sub Main
    Dim d, i, s
    Set d = CreateObject("Scripting.Dictionary")
    For i = 1 To 200000
        d.Add "k" & i, i
    Next
    s = 0
    For i = 1 To 200000
        s = s + d("k" & i)
    Next
    MsgBox d.Count & " " & s
End Sub

Main
