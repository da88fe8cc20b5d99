' An operand that is an object gives its default value, which runs script code; that code may
' change the other operand's variable. The operator works on the values read before.
Dim g, arr
Class Changer
    Public Default Property Get Value
        g = "changed " & g
        arr = Empty
        Value = "!"
    End Property
End Class

Sub Main
    Dim o, a(1)
    Set o = New Changer
    g = "first"
    MsgBox g & o
    MsgBox g
    arr = Array("element")
    MsgBox arr(0) & o
    a(0) = 5
    MsgBox a(0) & o & (a(0) + 1)
End Sub

Main
' expect: first!
' expect: changed first
' expect: element!
' expect: 5!6
