' An operator gives the same result however its operands are read: from locals, from elements
' of an array, from globals, or as the values calls return (which take the general rules).
Dim ga, gb

Function Id(v)
    Id = v
End Function

Function Shown(v)
    Shown = TypeName(v) & ":" & v
End Function

' Every operator on a and b, as "Type:value" or "E<error number>", one after the other.
Function Results(r)
    Dim k, s
    For k = 0 To UBound(r)
        s = s & r(k) & " "
    Next
    Results = s
End Function

Function ByLocals(a, b)
    Dim r(13)
    On Error Resume Next
    r(0) = Shown(a + b) : If Err.Number Then r(0) = "E" & Err.Number : Err.Clear
    r(1) = Shown(a - b) : If Err.Number Then r(1) = "E" & Err.Number : Err.Clear
    r(2) = Shown(a * b) : If Err.Number Then r(2) = "E" & Err.Number : Err.Clear
    r(3) = Shown(a / b) : If Err.Number Then r(3) = "E" & Err.Number : Err.Clear
    r(4) = Shown(a \ b) : If Err.Number Then r(4) = "E" & Err.Number : Err.Clear
    r(5) = Shown(a Mod b) : If Err.Number Then r(5) = "E" & Err.Number : Err.Clear
    r(6) = Shown(a & b) : If Err.Number Then r(6) = "E" & Err.Number : Err.Clear
    r(7) = Shown(a = b) : If Err.Number Then r(7) = "E" & Err.Number : Err.Clear
    r(8) = Shown(a <> b) : If Err.Number Then r(8) = "E" & Err.Number : Err.Clear
    r(9) = Shown(a < b) : If Err.Number Then r(9) = "E" & Err.Number : Err.Clear
    r(10) = Shown(a > b) : If Err.Number Then r(10) = "E" & Err.Number : Err.Clear
    r(11) = Shown(a <= b) : If Err.Number Then r(11) = "E" & Err.Number : Err.Clear
    r(12) = Shown(a >= b) : If Err.Number Then r(12) = "E" & Err.Number : Err.Clear
    r(13) = Shown(a And b) : If Err.Number Then r(13) = "E" & Err.Number : Err.Clear
    ByLocals = Results(r)
End Function

Function ByElements(x)
    Dim r(13), i
    i = 0
    On Error Resume Next
    r(0) = Shown(x(i) + x(i + 1)) : If Err.Number Then r(0) = "E" & Err.Number : Err.Clear
    r(1) = Shown(x(i + 1 - 1) - x(i + 2 - 1)) : If Err.Number Then r(1) = "E" & Err.Number : Err.Clear
    r(2) = Shown(x(0) * x(1)) : If Err.Number Then r(2) = "E" & Err.Number : Err.Clear
    r(3) = Shown(x(0) / x(1)) : If Err.Number Then r(3) = "E" & Err.Number : Err.Clear
    r(4) = Shown(x(0) \ x(1)) : If Err.Number Then r(4) = "E" & Err.Number : Err.Clear
    r(5) = Shown(x(0) Mod x(1)) : If Err.Number Then r(5) = "E" & Err.Number : Err.Clear
    r(6) = Shown(x(i) & x(i + 1)) : If Err.Number Then r(6) = "E" & Err.Number : Err.Clear
    r(7) = Shown(x(i) = x(i + 1)) : If Err.Number Then r(7) = "E" & Err.Number : Err.Clear
    r(8) = Shown(x(0) <> x(1)) : If Err.Number Then r(8) = "E" & Err.Number : Err.Clear
    r(9) = Shown(x(i) < x(i + 1)) : If Err.Number Then r(9) = "E" & Err.Number : Err.Clear
    r(10) = Shown(x(i) > x(i + 1)) : If Err.Number Then r(10) = "E" & Err.Number : Err.Clear
    r(11) = Shown(x(0) <= x(1)) : If Err.Number Then r(11) = "E" & Err.Number : Err.Clear
    r(12) = Shown(x(0) >= x(1)) : If Err.Number Then r(12) = "E" & Err.Number : Err.Clear
    r(13) = Shown(x(0) And x(1)) : If Err.Number Then r(13) = "E" & Err.Number : Err.Clear
    ByElements = Results(r)
End Function

Function ByGlobals()
    Dim r(13)
    On Error Resume Next
    r(0) = Shown(ga + gb) : If Err.Number Then r(0) = "E" & Err.Number : Err.Clear
    r(1) = Shown(ga - gb) : If Err.Number Then r(1) = "E" & Err.Number : Err.Clear
    r(2) = Shown(ga * gb) : If Err.Number Then r(2) = "E" & Err.Number : Err.Clear
    r(3) = Shown(ga / gb) : If Err.Number Then r(3) = "E" & Err.Number : Err.Clear
    r(4) = Shown(ga \ gb) : If Err.Number Then r(4) = "E" & Err.Number : Err.Clear
    r(5) = Shown(ga Mod gb) : If Err.Number Then r(5) = "E" & Err.Number : Err.Clear
    r(6) = Shown(ga & gb) : If Err.Number Then r(6) = "E" & Err.Number : Err.Clear
    r(7) = Shown(ga = gb) : If Err.Number Then r(7) = "E" & Err.Number : Err.Clear
    r(8) = Shown(ga <> gb) : If Err.Number Then r(8) = "E" & Err.Number : Err.Clear
    r(9) = Shown(ga < gb) : If Err.Number Then r(9) = "E" & Err.Number : Err.Clear
    r(10) = Shown(ga > gb) : If Err.Number Then r(10) = "E" & Err.Number : Err.Clear
    r(11) = Shown(ga <= gb) : If Err.Number Then r(11) = "E" & Err.Number : Err.Clear
    r(12) = Shown(ga >= gb) : If Err.Number Then r(12) = "E" & Err.Number : Err.Clear
    r(13) = Shown(ga And gb) : If Err.Number Then r(13) = "E" & Err.Number : Err.Clear
    ByGlobals = Results(r)
End Function

Function ByCalls()
    Dim r(13)
    On Error Resume Next
    r(0) = Shown(Id(ga) + Id(gb)) : If Err.Number Then r(0) = "E" & Err.Number : Err.Clear
    r(1) = Shown(Id(ga) - Id(gb)) : If Err.Number Then r(1) = "E" & Err.Number : Err.Clear
    r(2) = Shown(Id(ga) * Id(gb)) : If Err.Number Then r(2) = "E" & Err.Number : Err.Clear
    r(3) = Shown(Id(ga) / Id(gb)) : If Err.Number Then r(3) = "E" & Err.Number : Err.Clear
    r(4) = Shown(Id(ga) \ Id(gb)) : If Err.Number Then r(4) = "E" & Err.Number : Err.Clear
    r(5) = Shown(Id(ga) Mod Id(gb)) : If Err.Number Then r(5) = "E" & Err.Number : Err.Clear
    r(6) = Shown(Id(ga) & Id(gb)) : If Err.Number Then r(6) = "E" & Err.Number : Err.Clear
    r(7) = Shown(Id(ga) = Id(gb)) : If Err.Number Then r(7) = "E" & Err.Number : Err.Clear
    r(8) = Shown(Id(ga) <> Id(gb)) : If Err.Number Then r(8) = "E" & Err.Number : Err.Clear
    r(9) = Shown(Id(ga) < Id(gb)) : If Err.Number Then r(9) = "E" & Err.Number : Err.Clear
    r(10) = Shown(Id(ga) > Id(gb)) : If Err.Number Then r(10) = "E" & Err.Number : Err.Clear
    r(11) = Shown(Id(ga) <= Id(gb)) : If Err.Number Then r(11) = "E" & Err.Number : Err.Clear
    r(12) = Shown(Id(ga) >= Id(gb)) : If Err.Number Then r(12) = "E" & Err.Number : Err.Clear
    r(13) = Shown(Id(ga) And Id(gb)) : If Err.Number Then r(13) = "E" & Err.Number : Err.Clear
    ByCalls = Results(r)
End Function

Sub Compare
    Dim values, i, j, pair(1), reference, differ, pairs
    values = Array(0, 1, -1, 3, 32767, -32768, 2147483647, -2147483648, 2.5, -0.5, 1E308, _
                   "7", "x", True, Empty, Null, CByte(200), CCur(1.5), #1/2/2003#)
    For i = 0 To UBound(values)
        For j = 0 To UBound(values)
            ga = values(i) : gb = values(j)
            pair(0) = ga : pair(1) = gb
            reference = ByCalls()
            If ByLocals(ga, gb) <> reference Or ByElements(pair) <> reference Or _
               ByGlobals() <> reference Then
                differ = differ + 1
                MsgBox "differs: " & Shown(ga) & " " & Shown(gb) & " " & reference
            End If
            pairs = pairs + 1
        Next
    Next
    MsgBox pairs & " pairs, " & (0 + differ) & " differ"
End Sub

Compare
' expect: 361 pairs, 0 differ
MsgBox ByLocals(32767, 1)
' expect: Long:32768 Integer:32766 Integer:32767 Double:32767 Integer:32767 Integer:0 String:327671 Boolean:False Boolean:True Boolean:False Boolean:True Boolean:False Boolean:True Integer:1 
MsgBox ByLocals(2147483647, 1)
' expect: Double:2147483648 Long:2147483646 Long:2147483647 Double:2147483647 Long:2147483647 Long:0 String:21474836471 Boolean:False Boolean:True Boolean:False Boolean:True Boolean:False Boolean:True Long:1 
MsgBox ByLocals(1E308, 1E308)
' expect: E6 Double:0 E6 Double:1 E6 E6 String:1E+3081E+308 Boolean:True Boolean:False Boolean:False Boolean:False Boolean:True Boolean:True E6 
