' Under On Error Resume Next an error in a block's header goes on inside the block.
On Error Resume Next
Do While 1/0
  MsgBox "Do While body " & Err.Number
  Exit Do
Loop
Err.Clear
For Each e In 1/0
  MsgBox "For Each body " & Err.Number
Next
Err.Clear
With 1/0
  MsgBox "With body " & Err.Number
End With
Err.Clear
Select Case 1/0
  Case 1 : MsgBox "first Case " & Err.Number
  Case 2 : MsgBox "second Case"
End Select
Err.Clear
Select Case 2
  Case 1/0 : MsgBox "failing Case " & Err.Number
  Case 2 : MsgBox "matching Case"
End Select
Err.Clear
If 1/0 Then MsgBox "Then part " & Err.Number Else MsgBox "Else part"
Err.Clear
' expect: Do While body 11
' expect: For Each body 11
' expect: With body 11
' expect: first Case 11
' expect: failing Case 11
' expect: Then part 11
' A For whose bounds fail runs its body once; Next then finds the loop not initialized.
For x = 1/0 To 3
  MsgBox "For body " & Err.Number
Next
MsgBox "after For: " & Err.Number & " " & Err.Description
' expect: For body 11
' expect: after For: 92 For loop not initialized
Err.Clear
' A failing condition at the end of a loop leaves it.
n = 0
Do
  n = n + 1
Loop While 1/0
MsgBox "Loop While ran " & n & " time, error " & Err.Number
' expect: Loop While ran 1 time, error 11
Sub Guarded
  On Error Resume Next
  While CLng("x")
    k = k + 1
    MsgBox "While body " & Err.Number
    Err.Clear
    If k = 2 Then Exit Sub
  Wend
End Sub
Guarded
' expect: While body 13
' expect: While body 13
' A For Each over something that is no collection fails in its header too: the body runs once.
For Each e In 5
  MsgBox "For Each over a number: " & Err.Number
Next
Err.Clear
Set nothingHere = Nothing
For Each e In nothingHere
  MsgBox "For Each over Nothing: " & Err.Number
Next
MsgBox "after: " & Err.Number
' expect: For Each over a number: 451
' expect: For Each over Nothing: 91
' expect: after: 91
On Error GoTo 0
For x = 1 To 1/0
Next
' expect error 11 at 75
