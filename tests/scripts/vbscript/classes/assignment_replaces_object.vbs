' Assigning to a variable that holds an object, without Set, replaces the variable's value:
' VBScript treats every such assignment as one to the variable, never to a default property.
Class Named
    Private m_name
    Private Sub Class_Initialize
        m_name = "Eric"
    End Sub
    Public Default Property Get Name
        Name = m_name
    End Property
    Public Property Let Name(value)
        m_name = value
    End Property
End Class

Dim o, keep
Set o = New Named
Set keep = o
MsgBox o
o = "Robert"
MsgBox TypeName(o) & " " & o
MsgBox TypeName(keep) & " " & keep
' expect: Eric
' expect: String Robert
' expect: Named Eric
