' Assignments to locals and to elements of local arrays: what the rules store, whatever the
' value's type or the index's.
Class Box
    Public Default Property Get Content
        Content = "boxed"
    End Property
End Class

Sub Main
    Dim x, a(3), i, o, s
    Set o = New Box
    x = o
    MsgBox TypeName(x) & " " & x
    i = 1.5
    a(i) = "at two"
    a("3") = o
    MsgBox a(2) & " " & a(3) & " " & TypeName(a(3))
    Set a(0) = o
    MsgBox TypeName(a(0))
    s = a
    a(1) = "changed"
    MsgBox "[" & s(1) & "] " & a(1)
    On Error Resume Next
    a(4) = 1
    MsgBox Err.Number
    Err.Clear
    x = 5
    x(0) = 1
    MsgBox Err.Number
End Sub

Main
' expect: String boxed
' expect: at two boxed String
' expect: Box
' expect: [] changed
' expect: 9
' expect: 13
' Fields of Me assigned inside the class: numbers, an object's default value, an object by Set.
Class Holder
    Private held
    Public Sub Keep(v)
        held = v
    End Sub
    Public Sub KeepObject(o)
        Set held = o
    End Sub
    Public Function Shown()
        Shown = TypeName(held) & " " & held
    End Function
End Class
Set h = New Holder
h.Keep 42
MsgBox h.Shown()
h.Keep New Box
MsgBox h.Shown()
h.KeepObject New Box
MsgBox h.Shown()
' expect: Integer 42
' expect: String boxed
' expect: Box boxed
