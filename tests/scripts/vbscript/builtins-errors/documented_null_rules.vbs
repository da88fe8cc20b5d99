' Null arguments where the language reference says what happens: String gives Null for a Null
' count or character; StrReverse of Null is an error (94).
On Error Resume Next
Sub Row(what, result)
  If Err.Number = 0 Then
    MsgBox what & " = " & TypeName(result)
  Else
    MsgBox what & " -> " & Err.Number
  End If
  Err.Clear
End Sub
r = Empty : r = String(Null, "a") : Row "String(Null, a)", r
r = Empty : r = String(3, Null) : Row "String(3, Null)", r
r = Empty : r = String(Null, Null) : Row "String(Null, Null)", r
r = Empty : r = String(-1, "a") : Row "String(-1, a)", r
r = Empty : r = StrReverse(Null) : Row "StrReverse(Null)", r
r = Empty : r = StrReverse("") : Row "StrReverse('')", r
' expect: String(Null, a) = Null
' expect: String(3, Null) = Null
' expect: String(Null, Null) = Null
' expect: String(-1, a) -> 5
' expect: StrReverse(Null) -> 94
' expect: StrReverse('') = String
