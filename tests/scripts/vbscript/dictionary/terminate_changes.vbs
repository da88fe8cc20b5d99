' An item's Class_Terminate may use the dictionary that lets the item go: by Remove, by a new
' item for its key, by renaming or emptying. The dictionary is whole when that code runs.
Dim g
Class Noisy
    Private Sub Class_Terminate
        Dim i, start
        start = g.Count
        For i = 1 To 100
            g.Add "t" & start & "_" & i, i
        Next
    End Sub
End Class

Set g = CreateObject("Scripting.Dictionary")
g.Add "a", New Noisy
g.Remove "a"
MsgBox g.Count & " " & g.Exists("a") & " " & g("t0_100")
' expect: 100 False 100
g.Add "b", New Noisy
g("b") = 5
MsgBox g.Count & " " & g("b") & " " & g.Exists("t101_1")
' expect: 201 5 True
Set k = New Noisy
g.Add k, "object key"
Set k = Nothing
g.Key(g.Keys()(201)) = "plain"
MsgBox g.Count & " " & g("plain") & " " & g.Exists("t202_50")
' expect: 302 object key True
g.Add "c", New Noisy
g.RemoveAll
MsgBox g.Count & " " & g.Exists("t0_1") & " " & g.Exists("t0_100")
' expect: 100 True True
