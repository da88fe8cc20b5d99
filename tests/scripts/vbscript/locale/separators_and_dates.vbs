' SetLocale changes how numbers and dates are written and read; GetLocale tells which is on.
d = DateSerial(2026, 3, 5) + TimeSerial(14, 7, 9)
Sub Row(lcid)
  SetLocale lcid
  MsgBox GetLocale() & " | " & CStr(1234.5) & " | " & FormatNumber(1234567.891) & " | " & _
    FormatPercent(0.256) & " | " & CStr(d) & " | " & Month(DateValue(FormatDateTime(d, 2))) & _
    " | " & CDbl(CStr(2.5)) * 2
End Sub
For Each lcid In Array(1033, 2057, 1031, 1040, 1034, 1043, 1046, 1041, 2052)
  Row lcid
Next
' expect: 1033 | 1234.5 | 1,234,567.89 | 25.60% | 3/5/2026 2:07:09 PM | 3 | 5
' expect: 2057 | 1234.5 | 1,234,567.89 | 25.60% | 05/03/2026 14:07:09 | 3 | 5
' expect: 1031 | 1234,5 | 1.234.567,89 | 25,60% | 05.03.2026 14:07:09 | 3 | 5
' expect: 1040 | 1234,5 | 1.234.567,89 | 25,60% | 05/03/2026 14:07:09 | 3 | 5
' expect: 1034 | 1234,5 | 1.234.567,89 | 25,60% | 5/3/2026 14:07:09 | 3 | 5
' expect: 1043 | 1234,5 | 1.234.567,89 | 25,60% | 05-03-2026 14:07:09 | 3 | 5
' expect: 1046 | 1234,5 | 1.234.567,89 | 25,60% | 05/03/2026 14:07:09 | 3 | 5
' expect: 1041 | 1234.5 | 1,234,567.89 | 25.60% | 2026/03/05 14:07:09 | 3 | 5
' expect: 2052 | 1234.5 | 1,234,567.89 | 25.60% | 2026/3/5 14:07:09 | 3 | 5
SetLocale 1036
MsgBox CStr(0.5) & " " & CDbl("0,25") * 4 & " " & FormatDateTime(d, 1)
' expect: 0,5 1 jeudi 5 mars 2026
SetLocale "de-de"
MsgBox CDbl("1.234,5") & " | " & Day(CDate("5.3.2026")) & " | " & Month(CDate("5. März 2026")) & " | " & MonthName(3) & " | " & WeekdayName(1)
' expect: 1234,5 | 5 | 3 | März | Sonntag
' The symbol follows the amount after a no-break space (shown as _).
MsgBox Replace(FormatCurrency(-1234.5), ChrW(160), "_") & " | " & FormatDateTime(d, 1)
' expect: -1.234,50_€ | Donnerstag, 5. März 2026
' Date literals in the code are always month/day/year.
MsgBox Month(#3/5/2026#) & " " & GetLocale()
' expect: 3 1031
SetLocale 0
MsgBox GetLocale() & " " & CStr(1.5) & " " & FormatCurrency(-1234.5)
' expect: 1033 1.5 ($1,234.50)
' Currency symbols and decimals come from the locale too.
SetLocale 1041
MsgBox FormatCurrency(1234.5) & " " & FormatCurrency(1234.5, 2)
' expect: ￥1,235 ￥1,234.50
SetLocale 2057
MsgBox FormatCurrency(-1234.5) & " " & GetLocale()
' expect: -£1,234.50 2057
