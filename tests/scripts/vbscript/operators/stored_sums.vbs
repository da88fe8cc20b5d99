' x = a + b, x = a - b, x = a * b into a local x from locals, literals, constants and array
' elements give what the operators give on the values calls return (the general rules).
Const Two = 2
Dim ga, gb

Function Id(v)
    Id = v
End Function

Function Shown(v)
    Shown = TypeName(v) & ":" & v
End Function

' The three operators on a and b, each stored into a local first.
Function Stored(a, b)
    Dim x, y, z, e(1), i
    e(0) = a : e(1) = b : i = 0
    On Error Resume Next
    x = a + b : If Err.Number Then x = "E" & Err.Number : Err.Clear
    y = e(i) - e(i + 1) : If Err.Number Then y = "E" & Err.Number : Err.Clear
    z = a * e(1) : If Err.Number Then z = "E" & Err.Number : Err.Clear
    Stored = Shown(x) & " " & Shown(y) & " " & Shown(z)
End Function

Function Called()
    Dim x, y, z
    On Error Resume Next
    x = Id(ga) + Id(gb) : If Err.Number Then x = "E" & Err.Number : Err.Clear
    y = Id(ga) - Id(gb) : If Err.Number Then y = "E" & Err.Number : Err.Clear
    z = Id(ga) * Id(gb) : If Err.Number Then z = "E" & Err.Number : Err.Clear
    Called = Shown(x) & " " & Shown(y) & " " & Shown(z)
End Function

Sub Compare
    Dim values, i, j, differ, pairs
    values = Array(0, 1, -1, 32767, -32768, 2147483647, -2147483648, 2.5, 1E308, -1E308, _
                   "7", "x", True, Empty, Null, CByte(200), CCur(1.5), #1/2/2003#)
    For i = 0 To UBound(values)
        For j = 0 To UBound(values)
            ga = values(i) : gb = values(j)
            If Stored(ga, gb) <> Called() Then
                differ = differ + 1
                MsgBox "differs: " & Stored(ga, gb) & " / " & Called()
            End If
            pairs = pairs + 1
        Next
    Next
    MsgBox pairs & " pairs, " & (0 + differ) & " differ"
End Sub

Compare
' expect: 324 pairs, 0 differ

' Literals and constants on either side; an element out of range names the element.
Sub Literals
    Dim x, a(1)
    a(0) = 40
    x = a(0) + Two : MsgBox Shown(x)
    x = Two * 16384 : MsgBox Shown(x)
    x = 1.5 - a(0) : MsgBox Shown(x)
    x = a(5) + 1
End Sub
Literals
' expect: Integer:42
' expect: Long:32768
' expect: Double:-38.5
' expect error 9 at 61:9
