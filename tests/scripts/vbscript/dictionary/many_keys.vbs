' Many keys of several kinds through Add, Remove, re-Add and renaming, against a plain array
' that records what the dictionary should hold. Removals leave gaps the index must step over,
' and the dictionary grows and compacts on the way.
Const N = 3000

Function KeyOf(i)
    Select Case i Mod 4
        Case 0: KeyOf = "k" & i
        Case 1: KeyOf = i
        Case 2: KeyOf = i + 0.5
        Case 3: KeyOf = CStr(i) ' text, a key of its own beside the number i
    End Select
End Function

Sub Main
    Dim d, i, held(), bad, seen, k, order
    ReDim held(N - 1)
    Set d = CreateObject("Scripting.Dictionary")
    For i = 0 To N - 1
        d.Add KeyOf(i), i
        held(i) = True
    Next
    ' Remove two in three, then put every fifth back with a new item.
    For i = 0 To N - 1
        If i Mod 3 <> 0 Then d.Remove KeyOf(i) : held(i) = False
    Next
    For i = 0 To N - 1 Step 5
        If Not held(i) Then d.Add KeyOf(i), -i : held(i) = True
    Next
    For i = 0 To N - 1
        If d.Exists(KeyOf(i)) <> held(i) Then bad = bad + 1
        If held(i) Then
            seen = seen + 1
            If i Mod 3 = 0 And d(KeyOf(i)) <> i Then bad = bad + 1
            If i Mod 3 <> 0 And d(KeyOf(i)) <> -i Then bad = bad + 1
        End If
    Next
    MsgBox d.Count & " " & seen & " " & (0 + bad)
    ' Keys stay in the order they were added: the kept ones, then the ones added back.
    k = d.Keys
    For i = 0 To 2
        order = order & TypeName(k(i)) & ":" & k(i) & " "
    Next
    MsgBox order & TypeName(k(UBound(k))) & ":" & k(UBound(k))
    ' 1, 1.0 and an Integer 1 are one key; "1" is another.
    d.RemoveAll
    d.Add 1, "number"
    d.Add "1", "text"
    MsgBox d(1.0) & " " & d(CInt(1)) & " " & d("1") & " " & d.Count
    ' Renaming keeps the place; the old name is gone, the new one found.
    For i = 0 To 99
        d.Add "r" & i, i
    Next
    For i = 0 To 99
        d.Key("r" & i) = "s" & i
    Next
    bad = 0
    For i = 0 To 99
        If d.Exists("r" & i) Or d("s" & i) <> i Then bad = bad + 1
    Next
    MsgBox d.Count & " " & bad & " " & d.Keys()(2) & " " & d.Keys()(101)
End Sub

Main
' expect: 1400 1400 0
' expect: String:k0 String:3 Double:6.5 String:2995
' expect: number number text 2
' expect: 102 0 s0 s99
