Dim g
g = "global"
Sub UsesGlobal()
  MsgBox g
  g = "changed"
End Sub
UsesGlobal
MsgBox g
' expect: global
' expect: changed
Sub ImplicitLocal()
  never_declared = 5
End Sub
ImplicitLocal
MsgBox "[" & never_declared & "]"
' expect: []
Sub Shadow()
  Dim g
  g = "local"
  MsgBox g
End Sub
Shadow
MsgBox g
' expect: local
' expect: changed
Later
' expect: defined after use
Sub Later()
  MsgBox "defined after use"
End Sub
