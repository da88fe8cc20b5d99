' The numbers the language raises for misused objects, calls and arrays.
On Error Resume Next
Class Box
  Public Item
  Public Property Let Size(v) : End Property
End Class
Sub Report(what)
  MsgBox what & ": " & Err.Number & " " & Err.Description
  Err.Clear
End Sub
Set b = New Box
b.Item = 5
Set nobody = Nothing
nobody.Run : Report "member of Nothing"
x = nobody.Value : Report "property of Nothing"
x = b.Item(0) : Report "index of a scalar field"
x = b.Item() : Report "empty parentheses on a scalar field"
n = 5 : x = n() : Report "empty parentheses on a number"
x = GetRef(123) : Report "GetRef of a number"
Dim fixed(3) : ReDim fixed(5) : Report "ReDim of a fixed array"
Set b.Size = b : Report "Set on a Let-only property"
x = LBound(Nothing) : Report "LBound(Nothing)"
x = 1 : x = Randomize() : Report "Randomize as a function, giving " & TypeName(x)
x = 1 : x = Randomize : Report "Randomize as a value, giving " & TypeName(x)
Randomize : Report "Randomize as a statement"
' expect: member of Nothing: 424 Object required
' expect: property of Nothing: 424 Object required
' expect: index of a scalar field: 438 Object doesn't support this property or method
' expect: empty parentheses on a scalar field: 5 Invalid procedure call or argument
' expect: empty parentheses on a number: 13 Type mismatch
' expect: GetRef of a number: 13 Type mismatch
' expect: ReDim of a fixed array: 10 This array is fixed or temporarily locked
' expect: Set on a Let-only property: 438 Object doesn't support this property or method
' expect: LBound(Nothing): 91 Object variable not set
' expect: Randomize as a function, giving Empty: 0 
' expect: Randomize as a value, giving Empty: 0 
' expect: Randomize as a statement: 0 
' Err.Description is the plain text; the message the host shows names the variable.
On Error GoTo 0
Set gone = Nothing
gone.Method
' expect error 424
' expect text: Object required: 'Method'
