' InputBox gives what was typed, "" for OK on an empty box, and Empty when it is cancelled:
' here the end of the input. Scripts test IsEmpty to see a Cancel, so their loops end.
' input: 2
' input:
' input: 3
Do
  a = InputBox("Number?")
  If Not IsEmpty(a) Then
    n = n + 1
    If a <> "" Then total = total + CLng(a)
  End If
Loop Until IsEmpty(a)
MsgBox n & " answers, total " & total & ", then " & TypeName(a) & " " & VarType(a) & " " & (a + 1)
MsgBox TypeName(InputBox("again?"))
' expect: 3 answers, total 5, then Empty 0 1
' expect: Empty
