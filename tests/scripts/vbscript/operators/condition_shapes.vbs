' A comparison as an If or Do condition, on locals, literals and array elements, decides as
' the same comparison on the values calls return does (the general rules), for every kind of
' operand; an error in the condition enters the branch, as On Error Resume Next has it.
Const Limit = 2
Dim ga, gb

Function Id(v)
    Id = v
End Function

' Each comparison on a and b as a condition: T, F, and the error number after it.
Function ByLocals(a, b)
    Dim r, e(1), i
    e(0) = a : e(1) = b : i = 0
    On Error Resume Next
    Err.Clear : If a = b Then r = r & "T" Else r = r & "F"
    r = r & Err.Number : Err.Clear
    If a <> e(1) Then r = r & "T" Else r = r & "F"
    r = r & Err.Number : Err.Clear
    If e(i) < e(i + 1) Then r = r & "T" Else r = r & "F"
    r = r & Err.Number : Err.Clear
    If e(0) > b Then r = r & "T" Else r = r & "F"
    r = r & Err.Number : Err.Clear
    If a <= b Then r = r & "T" Else r = r & "F"
    r = r & Err.Number : Err.Clear
    Do While a >= b
        r = r & "T"
        Exit Do
    Loop
    r = r & Err.Number : Err.Clear
    ByLocals = r
End Function

Function ByCalls()
    Dim r
    On Error Resume Next
    Err.Clear : If Id(ga) = Id(gb) Then r = r & "T" Else r = r & "F"
    r = r & Err.Number : Err.Clear
    If Id(ga) <> Id(gb) Then r = r & "T" Else r = r & "F"
    r = r & Err.Number : Err.Clear
    If Id(ga) < Id(gb) Then r = r & "T" Else r = r & "F"
    r = r & Err.Number : Err.Clear
    If Id(ga) > Id(gb) Then r = r & "T" Else r = r & "F"
    r = r & Err.Number : Err.Clear
    If Id(ga) <= Id(gb) Then r = r & "T" Else r = r & "F"
    r = r & Err.Number : Err.Clear
    Do While Id(ga) >= Id(gb)
        r = r & "T"
        Exit Do
    Loop
    r = r & Err.Number : Err.Clear
    ByCalls = r
End Function

Sub Compare
    Dim values, i, j, differ, pairs
    values = Array(0, 1, -1, 2, 32767, -32768, 2147483647, 2.5, -0.5, 1E308, "7", "x", "", _
                   True, False, Empty, Null, CByte(2), CCur(1.5), #1/2/2003#, Array(1))
    For i = 0 To UBound(values)
        For j = 0 To UBound(values)
            ga = values(i) : gb = values(j)
            If ByLocals(ga, gb) <> ByCalls() Then
                differ = differ + 1
                MsgBox "differs: " & i & " " & j & " " & ByLocals(ga, gb) & " / " & ByCalls()
            End If
            pairs = pairs + 1
        Next
    Next
    MsgBox pairs & " pairs, " & (0 + differ) & " differ"
End Sub

Compare
' expect: 441 pairs, 0 differ

' A literal and a constant on the right.
Sub Literals
    Dim n, k
    For k = 0 To 4
        If k < 3 Then n = n & "a"
        If k >= Limit Then n = n & "b"
    Next
    MsgBox n
End Sub
Literals
' expect: aaabbb
