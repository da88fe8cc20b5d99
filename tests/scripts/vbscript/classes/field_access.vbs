' o.Field read and assigned from outside the class gives what the same assignment to a
' variable gives, for every kind of value, with Let and with Set.
Class Holder
    Public Field
End Class

Class Texted
    Public Default Property Get Value
        Value = "<t>"
    End Property
End Class

Class Plain
End Class

Function Shown(v)
    If IsObject(v) Then
        Shown = "object " & TypeName(v)
    ElseIf IsArray(v) Then
        Shown = "array " & UBound(v)
    Else
        Shown = TypeName(v) & ":" & v
    End If
End Function

' Assigns v to o.Field and to a variable, with Let (useSet False) or Set; what each holds
' afterwards, or the error number.
Function Both(v, useSet)
    Dim o, x, viaField, viaVariable
    Set o = New Holder
    On Error Resume Next
    If useSet Then Set o.Field = v Else o.Field = v
    If Err.Number Then viaField = "E" & Err.Number Else viaField = Shown(o.Field)
    Err.Clear
    If useSet Then Set x = v Else x = v
    If Err.Number Then viaVariable = "E" & Err.Number Else viaVariable = Shown(x)
    Err.Clear
    If viaField = viaVariable Then Both = viaField Else Both = "differs: " & viaField & " / " & viaVariable
End Function

Dim values, i, line
values = Array(1, "s", 2.5, True, Empty, Null, Array(1, 2), New Texted, New Plain, Nothing)
For i = 0 To UBound(values)
    line = line & Both(values(i), False) & "; " & Both(values(i), True) & vbCrLf
Next
MsgBox line
' expect: Integer:1; E424
' expect: String:s; E424
' expect: Double:2.5; E424
' expect: Boolean:True; E424
' expect: Empty:; E424
' expect: Null:; E424
' expect: array 1; E424
' expect: String:<t>; object Texted
' expect: E438; object Plain
' expect: E91; object Nothing
' expect:

' The field as an operand and as the target of its own update.
Dim h
Set h = New Holder
h.Field = 1
For i = 1 To 5
    h.Field = h.Field + i
Next
h.Field = h.Field & "!"
MsgBox h.Field
' expect: 16!
