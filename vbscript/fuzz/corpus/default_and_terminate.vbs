Class Box
  Private m_v
  Public Default Property Get Value()
    Value = m_v
  End Property
  Public Property Let Value(v)
    m_v = v
  End Property
  Private Sub Class_Terminate()
    MsgBox "terminated " & m_v
  End Sub
End Class
Set b = New Box
b.Value = 42
MsgBox b
' expect: 42
MsgBox b + 1
' expect: 43
x = b
MsgBox x
' expect: 42
Set b = Nothing
' expect: terminated 42
Sub Scoped()
  Dim t
  Set t = New Box
  t.Value = "local"
End Sub
Scoped
' expect: terminated local
MsgBox "end"
' expect: end
