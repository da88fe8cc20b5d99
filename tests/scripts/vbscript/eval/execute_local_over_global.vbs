Option Explicit
' A local that Execute declares in a procedure hides the global of the same name from the
' procedure's own code after the Execute, and from code executed there; the global keeps its
' value. Reads, writes, ByRef arguments, arrays and class methods alike.
Dim v, arr(2), o
Const K = 7
v = 1
arr(1) = "global element"
Sub Bump(ByRef x)
  x = x + 1
End Sub
Function Twice(n)
  Twice = n * 2
End Function
Sub Shadows()
  MsgBox "before: " & v
  Execute "Dim v : v = 20"
  MsgBox "after: " & v
  Bump v
  MsgBox "ByRef: " & v & ", global Const and Function still seen: " & K & " " & Twice(v)
  v = v + 9
  Execute "MsgBox ""executed sees: "" & v"
  Execute "Dim arr(3) : arr(3) = ""local element"""
  MsgBox arr(3) & " " & UBound(arr)
End Sub
Shadows
MsgBox "global after: " & v & " " & UBound(arr) & " " & arr(1)
' expect: before: 1
' expect: after: 20
' expect: ByRef: 21, global Const and Function still seen: 7 42
' expect: executed sees: 30
' expect: local element 3
' expect: global after: 1 2 global element
Class Holder
  Public field
  Sub Method()
    Execute "Dim v : v = ""method local"""
    MsgBox v & ", field: " & IsEmpty(field)
  End Sub
End Class
Set o = New Holder
o.Method
MsgBox "global after method: " & v
' expect: method local, field: True
' expect: global after method: 1
' Each call starts without the executed local: the global shows until the Execute runs again.
Function Once(first)
  If first Then Execute "Dim v : v = ""local"""
  Once = v
End Function
MsgBox Once(True) & " " & Once(False)
' expect: local 1
