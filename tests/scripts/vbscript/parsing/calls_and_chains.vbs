' Calls through parentheses, member chains over continued lines, Rem as a member name.
Class Counter
  Public Total
  Public Sub Add(n) : Total = Total + n : End Sub
  Public Function Self() : Set Self = Me : End Function
  Public Function [Rem]()
    [Rem] = "member Rem"
  End Function
End Class
Call (New Counter).Add(1)
Set c = New Counter
Call (c).Add(2)
MsgBox c.Total
' expect: 2
Function Triple(x) : Triple = x * 3 : End Function
y = (Triple)(5)
MsgBox y
' expect: 15
c _
  .Add 5
MsgBox c.Total
' expect: 7
c.Self() _
  .Self() _
  .Add 10
MsgBox c _
  .Total
' expect: 17
MsgBox c.Rem() & "|" & c.Rem
' expect: member Rem|member Rem
Rem a comment: c.Add 100
MsgBox c.Total
' expect: 17
' A function calls itself with empty parentheses inside its own body.
Function CountDown()
  n = n + 1
  If n < 3 Then CountDown()
  CountDown = n
End Function
n = 0
MsgBox CountDown() & " " & n
' expect: 3 3
Function Depth(k)
  If k = 0 Then Depth = "done" Else Depth = Depth(k - 1)
End Function
MsgBox Depth(4)
' expect: done
