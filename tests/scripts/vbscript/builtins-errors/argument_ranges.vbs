' Arguments out of a function's documented range are an invalid procedure call (5); a number
' taken from Null is an invalid use of Null (94); a non-array where an array is needed is a type
' mismatch (13). Format, date, string, byte-string and array functions alike.
On Error Resume Next
Sub Row(what, result)
  If Err.Number = 0 Then
    MsgBox what & " = " & TypeName(result) & " " & result
  Else
    MsgBox what & " -> " & Err.Number
  End If
  Err.Clear
End Sub
Dim r
r = Empty : r = MonthName(0) : Row "MonthName(0)", r
r = Empty : r = MonthName(Null) : Row "MonthName(Null)", r
r = Empty : r = WeekdayName(0) : Row "WeekdayName(0)", r
r = Empty : r = WeekdayName(8) : Row "WeekdayName(8)", r
r = Empty : r = DateSerial(Null, 1, 1) : Row "DateSerial(Null, 1, 1)", r
r = Empty : r = TimeSerial(1, Null, 1) : Row "TimeSerial(1, Null, 1)", r
r = Empty : r = IsNull(Weekday(Null)) : Row "IsNull(Weekday(Null))", r
r = Empty : r = DateDiff("x", #1/1/2000#, #1/2/2000#) : Row "DateDiff(x, ...)", r
r = Empty : r = Space(Null) : Row "Space(Null)", r
r = Empty : r = Left("abc", Null) : Row "Left(s, Null)", r
r = Empty : r = String(3, 300) : Row "String(3, 300)", r
r = Empty : r = InStrRev("abc", "a", 0) : Row "InStrRev(s, a, 0)", r
r = Empty : r = LeftB("abc", -1) : Row "LeftB(s, -1)", r
r = Empty : r = MidB("abc", 0) : Row "MidB(s, 0)", r
r = Empty : r = InStrB(0, "abc", "a") : Row "InStrB(0, s, a)", r
r = Empty : r = AscB("") : Row "AscB('')", r
r = Empty : r = ChrB(Null) : Row "ChrB(Null)", r
r = Empty : r = Filter(Null, "a") : Row "Filter(Null, a)", r
r = Empty : r = Filter("abc", "a") : Row "Filter(s, a)", r
r = Empty : r = UBound(Null) : Row "UBound(Null)", r
r = Empty : r = UBound("abc") : Row "UBound(s)", r
' expect: MonthName(0) -> 5
' expect: MonthName(Null) -> 94
' expect: WeekdayName(0) -> 5
' expect: WeekdayName(8) -> 5
' expect: DateSerial(Null, 1, 1) -> 94
' expect: TimeSerial(1, Null, 1) -> 94
' expect: IsNull(Weekday(Null)) = Boolean True
' expect: DateDiff(x, ...) -> 5
' expect: Space(Null) -> 94
' expect: Left(s, Null) -> 94
' expect: String(3, 300) = String ,,,
' expect: InStrRev(s, a, 0) -> 5
' expect: LeftB(s, -1) -> 5
' expect: MidB(s, 0) -> 5
' expect: InStrB(0, s, a) -> 5
' expect: AscB('') -> 5
' expect: ChrB(Null) -> 94
' expect: Filter(Null, a) -> 94
' expect: Filter(s, a) -> 13
' expect: UBound(Null) -> 13
' expect: UBound(s) -> 13
