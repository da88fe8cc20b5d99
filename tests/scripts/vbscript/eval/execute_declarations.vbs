Option Explicit
' Execute inside a procedure declares in that procedure; ExecuteGlobal takes declarations and
' procedures on one line; a syntax error in executed code is a compilation error.
Dim outer
Sub Declares()
  Execute "Dim v : v = 20"
  MsgBox v + 1
  v = v * 2
  MsgBox v
  Execute "Const K = 5 : Dim arr(2) : arr(1) = K"
  MsgBox K & " " & arr(1) & " " & UBound(arr)
End Sub
Declares
' expect: 21
' expect: 40
' expect: 5 5 2
Sub Separate()
  On Error Resume Next
  MsgBox v
  MsgBox "v outside: " & Err.Number
End Sub
Separate
' expect: v outside: 500
ExecuteGlobal "Dim a : Function f() : f = a : End Function"
a = "from a"
MsgBox f()
' expect: from a
ExecuteGlobal "Const LIMIT = 3 : Sub Twice(n) : MsgBox n * 2 : End Sub : Sub Thrice(n) : MsgBox n * LIMIT : End Sub"
Twice 4
Thrice 4
' expect: 8
' expect: 12
On Error Resume Next
Execute "x = = 1"
MsgBox Err.Number & " | " & Err.Source & " | " & Err.Description
' expect: 1023 | Microsoft VBScript compilation error | Expected expression
Err.Clear
ExecuteGlobal "If True Then"
MsgBox Err.Number & " | " & Err.Source
' expect: 1014 | Microsoft VBScript compilation error
Err.Clear
ExecuteGlobal "Dim q : q = 1 : Sub S" & vbCrLf & "End Sub"
MsgBox Err.Number & " | " & Err.Source
' expect: 1042 | Microsoft VBScript compilation error
Err.Clear
Execute "outer = 1 / 0"
MsgBox Err.Number & " | " & Err.Source
' expect: 11 | Microsoft VBScript runtime error
