' A 1,500,000-entry Dictionary: fill, then look every key up and check it is there
Sub Main
    Dim d, i, s, k
    Set d = CreateObject("Scripting.Dictionary")
    For i = 1 To 1500000
        d.Add "k" & i, i
    Next
    s = 0
    For i = 1 To 1500000
        k = "k" & i
        If d.Exists(k) Then s = s + d.Item(k)
    Next
    MsgBox d.Count & " " & s
End Sub

Main
