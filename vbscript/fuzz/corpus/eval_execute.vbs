x = 6
MsgBox Eval("x * 7")
' expect: 42
MsgBox Eval("x = 6")
' expect: True
Execute "y = x + 1"
MsgBox y
' expect: 7
ExecuteGlobal "Function Sq(n) : Sq = n * n : End Function"
MsgBox Sq(9)
' expect: 81
Sub Local()
  Dim v
  v = 3
  Execute "v = v + 1 : w = 10"
  MsgBox v & " " & w
  MsgBox Eval("v * 2")
  ExecuteGlobal "Dim madeGlobal : madeGlobal = ""yes"""
End Sub
Local
' expect: 4 10
' expect: 8
MsgBox madeGlobal
' expect: yes
MsgBox "[" & w & "]"
' expect: []
Function Shout(s)
  Shout = s & "!"
End Function
Set f = GetRef("Shout")
MsgBox f("hey")
' expect: hey!
Eval("1 +")
' expect error 1002 at 33
