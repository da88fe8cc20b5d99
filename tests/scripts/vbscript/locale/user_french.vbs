' env: LC_ALL=fr_FR.UTF-8
' A French user's script starts in French.
MsgBox GetLocale() & " | " & CDbl("1,5") * 2 & " | " & FormatNumber(1234.5, 2, , , 0) & " | " & _
  CStr(DateSerial(2026, 3, 5) + TimeSerial(14, 7, 9)) & " | " & IsNumeric("1.5")
MsgBox MonthName(3) & " " & CStr(0.25) & " " & SetLocale(0) & " " & GetLocale()
' expect: 1036 | 3 | 1234,50 | 05/03/2026 14:07:09 | False
' expect: mars 0,25 1036 1036
