' a & b & c & d joins its pieces once; the result (or error) is the one the operators give two
' at a time, for every kind of operand, byte strings included: Cat(x, y) below is that rule.
Dim log

Function Cat(x, y)
    Cat = x & y
End Function

Function Shown(v)
    Shown = TypeName(v) & ":" & v
End Function

Class Texted
    Public Default Property Get Value
        log = log & "T"
        Value = "<t>"
    End Property
End Class

Class NullValued
    Public Default Property Get Value
        Value = Null
    End Property
End Class

Sub Compare
    Dim values, i, j, k, a, b, c, chained, paired, differ, triples
    values = Array("x", "", 7, -32768, 2147483647, 2.5, 1E+300, True, Empty, Null, _
                   CByte(200), CCur(1.5), #1/2/2003#, New Texted, New NullValued, ChrB(65))
    For i = 0 To UBound(values)
        For j = 0 To UBound(values)
            For k = 0 To UBound(values)
                If IsObject(values(i)) Then Set a = values(i) Else a = values(i)
                If IsObject(values(j)) Then Set b = values(j) Else b = values(j)
                If IsObject(values(k)) Then Set c = values(k) Else c = values(k)
                On Error Resume Next
                chained = Shown(a & b & c & "|" & 1)
                If Err.Number Then chained = "E" & Err.Number
                Err.Clear
                paired = Shown(Cat(Cat(Cat(Cat(a, b), c), "|"), 1))
                If Err.Number Then paired = "E" & Err.Number
                Err.Clear
                On Error GoTo 0
                If chained <> paired Then
                    differ = differ + 1
                    MsgBox "differs: " & chained & " / " & paired
                End If
                triples = triples + 1
            Next
        Next
    Next
    MsgBox triples & " triples, " & (0 + differ) & " differ"
End Sub

Compare
' expect: 4096 triples, 0 differ

' Only Null pieces give Null; an object whose default value is Null is no Null itself.
Dim n
Set n = New NullValued
MsgBox TypeName(Null & Null & Null) & " " & TypeName(Null & Null & n) & " " & _
       TypeName(Null & Empty & Null)
' expect: Null String String
' Its Null value joins as "" (no Invalid use of Null), by text or by bytes, alone, in a chain
' or appended. Text rows give TypeName, LenB and the text; byte rows TypeName, LenB and the
' last byte.
Function Row(v)
    Row = TypeName(v) & " " & LenB(v) & " [" & v & "]"
End Function
Function ByteRow(v)
    ByteRow = TypeName(v) & " " & LenB(v) & " " & AscB(RightB(v, 1))
End Function
Dim appended
appended = "ab" : appended = appended & n & ChrB(65)
MsgBox Row(n & "x") & " | " & Row("x" & n) & " | " & Row(n & 5) & " | " & Row(n & n)
' expect: String 2 [x] | String 2 [x] | String 2 [5] | String 0 []
MsgBox ByteRow(n & ChrB(65)) & " | " & ByteRow(ChrB(66) & n) & " | " & _
       ByteRow("a" & n & ChrB(67)) & " | " & ByteRow(appended)
' expect: String 1 65 | String 1 66 | String 3 67 | String 5 65

' Pieces run in the operators' order: each object's default value is read as its operator
' takes it, after the piece to its right was evaluated for the first operator.
Function Note(v)
    log = log & v
    Note = v
End Function
Dim t
Set t = New Texted
log = ""
MsgBox Note("a") & t & Note("b") & t & Note("c")
MsgBox log
' expect: a<t>b<t>c
' expect: aTbTc
log = ""
MsgBox t & Note("a") & Note("b")
MsgBox log
' expect: <t>ab
' expect: aTb

' An error names the operator that converts the piece.
On Error Resume Next
Dim s
s = "kept"
s = "a" & "b" & _
    Array(1) & "c"
MsgBox Err.Number & " " & s
' expect: 13 kept
