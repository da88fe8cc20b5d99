' DateAdd keeps month ends; DateDiff counts boundaries crossed.
MsgBox DateAdd("m", 1, #1/31/2006#) & " " & DateAdd("yyyy", 1, #2/29/2004#) & " " & DateAdd("q", 1, #11/30/2005#)
' expect: 2/28/2006 2/28/2005 2/28/2006
MsgBox DateAdd("d", -1, #3/1/2006#) & " " & DateAdd("ww", 1, #1/1/2006#) & " " & DateAdd("y", 1, #12/31/2005#) & " " & DateAdd("w", 2, #1/1/2006#)
' expect: 2/28/2006 1/8/2006 1/1/2006 1/3/2006
MsgBox DateAdd("h", 25, #1/1/2006#) & "|" & DateAdd("n", 90, #1/1/2006 11:00 PM#) & "|" & DateAdd("S", -1, #1/1/2006#)
' expect: 1/2/2006 1:00:00 AM|1/2/2006 12:30:00 AM|12/31/2005 11:59:59 PM
MsgBox DateDiff("yyyy", #12/31/2005#, #1/1/2006#) & " " & DateDiff("d", #1/1/2006#, #3/1/2006#) & " " & DateDiff("d", #3/1/2006#, #1/1/2006#) & " " & DateDiff("m", #1/31/2006#, #2/1/2006#)
' expect: 1 59 -59 1
MsgBox DateDiff("h", #1/1/2006 11:59 PM#, #1/2/2006#) & " " & DateDiff("n", #1/1/2006#, #1/1/2006 1:30#) & " " & DateDiff("s", #1/1/2006#, #1/1/2006 0:01#)
' expect: 1 90 60
MsgBox DateDiff("ww", #1/7/2006#, #1/8/2006#) & " " & DateDiff("w", #1/7/2006#, #1/8/2006#) & " " & DateDiff("w", #1/1/2006#, #1/15/2006#) & " " & DateDiff("q", #3/31/2006#, #4/1/2006#)
' expect: 1 0 2 1
MsgBox TypeName(DateDiff("d", Now, Now)) & " " & DatePart("q", #5/1/2006#) & " " & DatePart("y", #2/1/2006#) & " " & DatePart("ww", #12/31/2006#) & " " & DatePart("w", #1/1/2006#)
' expect: Long 2 32 53 1
MsgBox #1/1/2006# + 1.5 & "|" & CDbl(#1/1/2006#) & "|" & #1/2/2006# - 1
' expect: 1/2/2006 12:00:00 PM|38718|1/1/2006
x = DateAdd("x", 1, Now)
' expect error 5
