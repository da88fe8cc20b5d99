' Code given to Execute that stops short is a syntax error; a missing End keeps its number.
On Error Resume Next
Execute "x ="
MsgBox Err.Number & " " & Err.Description
' expect: 1002 Syntax error
Err.Clear
Execute "If x Then"
MsgBox Err.Number
' expect: 1014
Err.Clear
Execute "x = 1 : Sub S"
MsgBox Err.Number
' expect: 1042
