' Text converted to numbers, booleans and dates (en-US).
MsgBox CDbl(" 12.5 ") + 1 & " " & CDbl("1e3") & " " & CDbl("&HFF") & " " & CDbl("-.5")
' expect: 13.5 1000 255 -0.5
MsgBox CBool("True") & " " & CBool("false") & " " & CBool("0") & " " & CBool("2.5") & " " & CBool(0)
' expect: True False False True False
MsgBox CDate("1/2/2003") & "|" & CDate("January 2, 2003") & "|" & CDate("2003-01-02 13:30")
' expect: 1/2/2003|1/2/2003|1/2/2003 1:30:00 PM
MsgBox Year(CDate("31/12/2003")) & " " & Month(CDate("31/12/2003"))
' expect: 2003 12
MsgBox IsDate("2/30/2003") & " " & IsDate("12:61") & " " & IsDate("Feb 3, 2003") & " " & IsDate(3)
' expect: False False True False
MsgBox IsNumeric("44") & " " & IsNumeric(" 4.5e2 ") & " " & IsNumeric("4a") & " " & IsNumeric(True) & " " & IsNumeric("")
' expect: True True False True False
MsgBox CStr(CDate(0)) & "|" & CStr(CDate(1.25))
' expect: 12:00:00 AM|12/31/1899 6:00:00 AM
MsgBox Hex(-1) & " " & Hex(-32768) & " " & Hex(255) & " " & Hex(Empty) & " " & Oct(8) & " " & Hex(65536)
' expect: FFFF FFFF8000 FF 0 10 10000
x = CBool("maybe")
' expect error 13
