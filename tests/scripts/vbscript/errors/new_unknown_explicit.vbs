Option Explicit
' Under Option Explicit an unknown class name is an undefined variable.
Dim x
On Error Resume Next
Set x = New NoSuchClass
MsgBox Err.Number & " " & Err.Description
' expect: 500 Variable is undefined
On Error GoTo 0
Set x = New NoSuchClass
' expect error 500 at 9
' expect text: Variable is undefined: 'NoSuchClass'
