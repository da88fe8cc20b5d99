' Text against a number or Boolean: what counts is how each operand is written. A bare number,
' string or date literal (in parentheses or not) is a literal; a Const, a negated number, a
' variable, an argument and a call's result are not.
'   text vs number literal        -> the text is read as a number (not a number: error 13)
'   text literal vs other number  -> compared as text ("True"/"False" for a Boolean)
'   neither a literal             -> the text is the greater
Const FIVE = 5
Const TEXT5 = "5"
Function GiveFive()
  GiveFive = 5
End Function
Function ByValArg(ByVal v)
  ByValArg = ("abc" = v) & " " & ("10" > v) & " " & ("5" = v)
End Function
Function ByRefArg(v)
  ByRefArg = ("abc" = v) & " " & ("10" > v) & " " & ("5" = v)
End Function
Sub Show(label, r)
  If Err.Number <> 0 Then
    MsgBox label & ": error " & Err.Number
    Err.Clear
  Else
    MsgBox label & ": " & r
  End If
End Sub
n = 5 : b = True : s5 = "5" : s10 = "10" : sAbc = "abc" : sEmpty = ""
On Error Resume Next

' number literal: numeric comparison ("10" as text would be less than "5")
r = "-" : r = ("5" = 5) & " " & ("10" > 5) & " " & (5 < "10") & " " & ("1e1" = 10) : Show "literal", r
' expect: literal: True True True True
r = "-" : r = ("10" > (5)) & " " & ((5) < "10") & " " & ("4.5" < 4.6) : Show "literal in parentheses", r
' expect: literal in parentheses: True True True
r = "-" : r = ("abc" = 5) : Show "literal, text not a number", r
' expect: literal, text not a number: error 13
r = "-" : r = ("" = 5) : Show "literal, empty text", r
' expect: literal, empty text: error 13
r = "-" : r = (s10 > 5) & " " & (s5 = 5) & " " & (TEXT5 = 5) : Show "variable text, literal", r
' expect: variable text, literal: True True True
r = "-" : r = (sAbc = 5) : Show "variable text not a number, literal", r
' expect: variable text not a number, literal: error 13
r = "-" : r = (sEmpty < 5) : Show "variable empty text, literal", r
' expect: variable empty text, literal: error 13
r = "-" : r = ("1/2/2000" = #1/2/2000#) & " " & ("36527" = #1/2/2000#) : Show "date literal", r
' expect: date literal: True True

' Const: text literal against it compares as text
r = "-" : r = ("5" = FIVE) & " " & ("10" > FIVE) & " " & ("abc" = FIVE) & " " & ("" < FIVE) : Show "Const", r
' expect: Const: True False False True
' unary minus: -5 is not a literal
r = "-" : r = ("-5" = -5) & " " & ("-4" < -5) & " " & ("abc" = -5) & " " & ("abc" > -5) : Show "unary minus", r
' expect: unary minus: True True False True
' variable
r = "-" : r = ("5" = n) & " " & ("10" > n) & " " & ("abc" = n) & " " & ("" < n) : Show "variable", r
' expect: variable: True False False True
' argument, by value and by reference, given a literal
r = "-" : r = ByValArg(5) : Show "ByVal argument", r
' expect: ByVal argument: False False True
r = "-" : r = ByRefArg(5) : Show "ByRef argument", r
' expect: ByRef argument: False False True
' call
r = "-" : r = ("5" = GiveFive()) & " " & ("10" > GiveFive()) & " " & ("abc" = GiveFive()) & " " & ("10" > CInt(5)) : Show "call", r
' expect: call: True False False False
' Boolean: never a literal, its text is "True" or "False"
r = "-" : r = ("True" = b) & " " & ("-1" = b) & " " & ("abc" = b) & " " & ("True" = True) & " " & ("-1" = True) & " " & (False < "True") : Show "Boolean", r
' expect: Boolean: True False False True False True

' neither a literal: the text is greater, whatever it holds
r = "-" : r = (s5 = n) & " " & (s5 > n) & " " & (sEmpty > n) & " " & (sAbc > n) & " " & (n < s5) : Show "variables", r
' expect: variables: False True True True True
r = "-" : r = (s5 = FIVE) & " " & (s5 > -5) & " " & (s5 > GiveFive()) & " " & (TEXT5 = n) & " " & (s5 > b) : Show "no literal on either side", r
' expect: no literal on either side: False True True False True
r = "-" : r = (sEmpty = Empty) & " " & IsNull(s5 = Null) : Show "Empty and Null", r
' expect: Empty and Null: True True

' Select Case: the value is a literal only when written as one
Select Case n
  Case "5" : MsgBox "number variable, text literal: text"
  Case Else : MsgBox "number variable, text literal: else"
End Select
' expect: number variable, text literal: text
Select Case s5
  Case 5 : MsgBox "text variable, number literal: number"
  Case Else : MsgBox "text variable, number literal: else"
End Select
' expect: text variable, number literal: number
Select Case s5
  Case FIVE : MsgBox "text variable, Const: equal"
  Case Else : MsgBox "text variable, Const: else"
End Select
' expect: text variable, Const: else
Select Case (5)
  Case "5.0" : MsgBox "literal in parentheses, text literal: number"
  Case Else : MsgBox "literal in parentheses, text literal: else"
End Select
' expect: literal in parentheses, text literal: number
Select Case "abc"
  Case n : MsgBox "text literal, number variable: equal"
  Case Else : MsgBox "text literal, number variable: else"
End Select
' expect: text literal, number variable: else
