' Date parts, DateSerial and TimeSerial with roll-over, names.
d = #3/4/2005 13:05:09#
MsgBox Year(d) & " " & Month(d) & " " & Day(d) & " " & Hour(d) & " " & Minute(d) & " " & Second(d) & " " & TypeName(Year(d))
' expect: 2005 3 4 13 5 9 Integer
MsgBox Weekday(#1/1/2006#) & " " & Weekday(#1/1/2006#, vbMonday) & " " & WeekdayName(1) & " " & WeekdayName(1, True, vbMonday)
' expect: 1 7 Sunday Mon
MsgBox MonthName(2) & " " & MonthName(12, True) & " " & IsNull(Year(Null))
' expect: February Dec True
MsgBox DateSerial(2006, 14, 1) & " " & DateSerial(2006, 3, 0) & " " & DateSerial(2006, 1, -1) & " " & DateSerial(99, 1, 1) & " " & DateSerial(5, 1, 1)
' expect: 2/1/2007 2/28/2006 12/30/2005 1/1/1999 1/1/2005
MsgBox TimeSerial(13, 30, 0) & "|" & TimeSerial(12, -1, 0) & "|" & TimeSerial(0, 0, 90)
' expect: 1:30:00 PM|11:59:00 AM|12:01:30 AM
MsgBox DateValue("1/2/2006 3:00 PM") & "|" & TimeValue("1/2/2006 3:00 PM") & "|" & TypeName(DateValue("1/2/2006"))
' expect: 1/2/2006|3:00:00 PM|Date
MsgBox FormatDateTime(#1/2/2006 3:04:05 PM#, vbLongDate) & "|" & FormatDateTime(#1/2/2006 3:04:05 PM#, vbShortDate) & "|" & FormatDateTime(#1/2/2006 3:04:05 PM#, vbLongTime) & "|" & FormatDateTime(#1/2/2006 3:04:05 PM#, vbShortTime)
' expect: Monday, January 2, 2006|1/2/2006|3:04:05 PM|15:04
x = MonthName(13)
' expect error 5
