' env: LANG=de_DE.UTF-8
' A German user's script starts in German: numbers and dates are read and written so.
MsgBox GetLocale() & " | " & CDbl("1,5") & " | " & FormatNumber(1234.5, 2) & " | " & 2.5
MsgBox CStr(DateSerial(2026, 3, 5)) & " | " & CStr(DateSerial(2026, 3, 5) + TimeSerial(14, 7, 9))
d = CStr(Date)
MsgBox Mid(d, 3, 1) & Mid(d, 6, 1) & Len(d) & " " & (Right(d, 4) = CStr(Year(Date))) & " " & _
  (Left(CStr(Now), 11) = d & " ") & " " & (CDate(d) = Date)
' Any locale Qt knows, by number or name, and back to the user's own with 0.
MsgBox SetLocale(1033) & " " & CDbl("1,5") & " " & SetLocale("is-IS") & " " & GetLocale() & _
  " " & FormatNumber(1234.5, 2)
MsgBox SetLocale(1106) & " " & GetLocale() & " " & SetLocale("sw_KE") & " " & GetLocale() & _
  " " & SetLocale("ES-mx") & " " & GetLocale()
' A locale Windows has no number for is LOCALE_CUSTOM_UNSPECIFIED.
SetLocale "en-DE"
MsgBox GetLocale() & " " & SetLocale(0) & " " & GetLocale()
On Error Resume Next
For Each l In Array("xx-YY", 99999, -5, "de-", "de-XX-YY", 4096)
  Err.Clear
  SetLocale l
  r = r & Err.Number & " "
Next
MsgBox r & GetLocale()
' expect: 1031 | 1,5 | 1.234,50 | 2,5
' expect: 05.03.2026 | 05.03.2026 14:07:09
' expect: ..10 True True True
' expect: 1031 15 1033 1039 1.234,50
' expect: 1039 1106 1106 1089 1089 2058
' expect: 4096 4096 1031
' expect: 447 447 447 447 447 447 1031
