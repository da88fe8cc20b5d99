' End If, End Sub, End Function, Loop, Next and Wend may follow a statement on the same line.
If False Then
  x = 1
Else x = 3 End If
MsgBox x
' expect: 3
Sub Shout
  MsgBox "shout" End Sub
Shout
' expect: shout
Function Twice(n)
  Twice = n * 2 End Function
MsgBox Twice(4)
' expect: 8
For i = 1 To 2 : MsgBox "for " & i Next
' expect: for 1
' expect: for 2
For Each v In Array("a", "b") : s = s & v Next
MsgBox s
' expect: ab
n = 0
Do : n = n + 1 Loop Until n = 3
MsgBox n
' expect: 3
While n < 5 : n = n + 1 Wend
MsgBox n
' expect: 5
With New RegExp : .Pattern = "b" End With
Select Case 2 : Case 2 : MsgBox "two" End Select
' expect: two
' A single-line If ends where the enclosing block closes.
For i = 1 To 3 : If i = 2 Then MsgBox "i=" & i Next
' expect: i=2
If True Then MsgBox "one line" End If
' expect: one line
