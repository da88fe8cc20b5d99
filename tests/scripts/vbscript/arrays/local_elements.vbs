' Elements of local arrays named by a local plus or minus a number, or by a number: reads,
' writes, copies, and indices of every type.
Function Shown(v)
    Shown = TypeName(v) & ":" & v
End Function

Sub Main
    Dim a(4), b, i, r, k, idx
    For i = 0 To 4
        a(i) = i * 10
    Next
    i = 2
    MsgBox a(i) & " " & a(i + 1) & " " & a(1 + i) & " " & a(i - 1) & " " & a(4) & " " & (a(i - 2) < a(i + 2))
    ' Writing through the same forms, with a copy taken before: the copy keeps its values.
    b = a
    a(i - 2) = "first"
    a(1 + i) = a(i + 1) + 1
    MsgBox a(0) & " " & a(3) & " " & b(0) & " " & b(3)
    ' Indices of other types: rounded, converted, or refused.
    For Each idx In Array(1.5, 2.5, "3", Empty, True, CByte(4), Null, "x", 2147483647, -1, 5)
        On Error Resume Next
        r = a(idx)
        If Err.Number Then r = "E" & Err.Number
        k = Empty
        k = a(idx + 1)
        If Err.Number Then k = "E" & Err.Number
        Err.Clear
        a(idx - 1) = "set"
        If Err.Number Then r = r & "/E" & Err.Number
        On Error GoTo 0
        MsgBox Shown(idx) & " " & r & " " & k
        Err.Clear
    Next
End Sub

Main
' expect: 20 30 30 10 40 True
' expect: first 31 0 30
' expect: Double:1.5 20 20
' expect: Double:2.5 20 40
' expect: String:3 31 40
' expect: Empty: set/E9 10
' expect: Boolean:True E9/E9 E9
' expect: Byte:4 40 E9
' expect: Null: E94/E94 E94
' expect: String:x E13/E13 E13
' expect: Long:2147483647 E9/E9 E6
' expect: Integer:-1 E9/E9 E9
' expect: Integer:5 E9 E9
