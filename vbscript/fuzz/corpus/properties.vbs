Class Counter
  Private m_count
  Public Name
  Private Sub Class_Initialize()
    m_count = 0
    Name = "unnamed"
  End Sub
  Public Property Get Count()
    Count = m_count
  End Property
  Public Property Let Count(v)
    If v < 0 Then Err.Raise 5
    m_count = v
  End Property
  Public Sub Add(n)
    m_count = m_count + n
  End Sub
  Public Function Describe()
    Describe = Name & "=" & Me.Count
  End Function
End Class
Set c = New Counter
c.Add 2
c.Add 3
MsgBox c.Count
' expect: 5
c.Count = 10
c.Name = "clicks"
MsgBox c.Describe()
' expect: clicks=10
Set d = c
d.Add 1
MsgBox c.Count
' expect: 11
MsgBox c Is d
' expect: True
Set d = Nothing
MsgBox d Is Nothing
' expect: True
c.Count = -1
' expect error 5 at 12
