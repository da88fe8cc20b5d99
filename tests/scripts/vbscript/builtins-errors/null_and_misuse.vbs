' Errors of built-in arguments: Null where text or a number is needed.
On Error Resume Next
Sub Row(what, result)
  If Err.Number = 0 Then
    MsgBox what & " = " & result
  Else
    MsgBox what & " -> " & Err.Number
  End If
  Err.Clear
End Sub
r = InStrRev("abc", Null) : Row "InStrRev(s, Null)", r
r = IsNull(InStrRev(Null, "a")) : Row "IsNull(InStrRev(Null, s))", r
r = Mid("abc", 0, Null) : Row "Mid(s, 0, Null)", r
r = Mid("abc", 0, 1) : Row "Mid(s, 0, 1)", r
r = Sgn(Null) : Row "Sgn(Null)", r
r = Escape(Null) : Row "Escape(Null)", r
r = Split(Null, ",") : Row "Split(Null, sep)", r
r = FormatNumber(Null) : Row "FormatNumber(Null)", r
r = FormatPercent(Null) : Row "FormatPercent(Null)", r
r = Join(Array(1, Null)) : Row "Join(Array(1, Null))", r
r = IsNull(DateAdd("q", 1, Null)) : Row "IsNull(DateAdd(q, 1, Null))", r
r = DateAdd("q", Null, Now) : Row "DateAdd(q, Null, date)", r
r = SetLocale(4242) : Row "SetLocale(4242)", r
r = SetLocale("xx-yy") : Row "SetLocale(xx-yy)", r
' expect: InStrRev(s, Null) -> 94
' expect: IsNull(InStrRev(Null, s)) = True
' expect: Mid(s, 0, Null) -> 94
' expect: Mid(s, 0, 1) -> 5
' expect: Sgn(Null) -> 94
' expect: Escape(Null) -> 94
' expect: Split(Null, sep) -> 94
' expect: FormatNumber(Null) -> 13
' expect: FormatPercent(Null) -> 94
' expect: Join(Array(1, Null)) -> 13
' expect: IsNull(DateAdd(q, 1, Null)) = True
' expect: DateAdd(q, Null, date) -> 94
' expect: SetLocale(4242) -> 447
' expect: SetLocale(xx-yy) -> 447
