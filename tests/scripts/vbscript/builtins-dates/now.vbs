' Now, Date, Time and Timer agree with each other.
n = Now
MsgBox TypeName(n) & " " & TypeName(Date) & " " & TypeName(Time) & " " & TypeName(Timer)
' expect: Date Date Date Single
MsgBox (Int(CDbl(n)) = CDbl(Date)) Or (Hour(n) = 23 And Minute(n) = 59)
' expect: True
MsgBox CDbl(Time) < 1 And Abs(Timer - (Hour(Time) * 3600 + Minute(Time) * 60 + Second(Time))) < 2
' expect: True
MsgBox Year(Now) >= 2024 And IsDate(Now) And IsDate(CStr(Date))
' expect: True
