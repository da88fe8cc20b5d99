' Operators read their operands in place when they are literals, variables or elements with
' plain indices; these check that the values read are the ones the language gives.
Dim g
Function Bump()
    g = g + 10
    Bump = 1
End Function

Sub Locals
    Dim x, a(2), i, r, v
    ' The left operand is read before the right one runs.
    g = 5
    MsgBox g + Bump() & " " & g
    a(0) = 7
    MsgBox a(0) + Grow(a) & " " & a(0)
    ' Indices that are no Integer or Long: rounded, converted.
    a(1) = "one" : a(2) = "two"
    i = 1.6
    MsgBox a(i) & " " & a("1") & " " & a(i - 0.6)
    ' One node, operands of changing types.
    For Each v In Array(1, 2.5, "3", Empty, True, 32767)
        r = r & (v + 1) & ";" & (v < 2) & " "
    Next
    MsgBox r
    ' The same element read while its array changes shape.
    For i = 0 To 2
        If i = 1 Then x = "text" Else x = Array(40, 41, 42)
        On Error Resume Next
        r = x(i) + 1
        MsgBox i & " " & Err.Number & " " & r
        On Error GoTo 0
    Next
End Sub

Function Grow(arr)
    arr(0) = 100
    Grow = 1
End Function

Locals
' expect: 6 15
' expect: 8 100
' expect: two one one
' expect: 2;True 3.5;False 4;False 1;True 0;True 32768;False 
' expect: 0 0 41
' expect: 1 13 41
' expect: 2 0 43
Sub Bad
    Dim a(3), j
    j = 2
    If a(j) > a(j + 2) Then MsgBox "no"
End Sub
Bad
' expect error 9 at 51:15
