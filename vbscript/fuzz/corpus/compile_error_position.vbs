' A compile error stops everything before any statement runs, and carries the line.
MsgBox "never shown"
If x Then
  y = 1
' expect error 1014 at 6
