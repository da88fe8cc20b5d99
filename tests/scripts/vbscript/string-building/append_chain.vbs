' s = s & a & b & ... appends to s itself: every case gives the value the chain has.

Dim s, t, i, a(2), b, log

' A copy taken earlier does not see the append.
s = "ab"
t = s
s = s & "c" & "d" & 1
MsgBox t & " " & s
' expect: ab abcd1

' s appearing again inside the chain reads s as it was.
s = "xy"
s = s & s & "-" & s
MsgBox s
' expect: xyxy-xy

' A piece that changes s: the result still starts with the s read first.
Function Bump()
    s = "changed"
    Bump = "!"
End Function
s = "ab"
s = s & Bump() & s
MsgBox s
' expect: ab!changed

' An error in a piece leaves s unchanged, whether it comes from evaluating or converting.
On Error Resume Next
s = "keep"
s = s & "x" & (1 / 0) & "y"
MsgBox Err.Number & " " & s
Err.Clear
s = s & "x" & Array(1)
MsgBox Err.Number & " " & s
Err.Clear
On Error GoTo 0
' expect: 11 keep
' expect: 13 keep

' Null and Empty add nothing; + binds tighter than &; parentheses around the tail.
s = "n"
s = s & Null & Empty & "z"
s = s & 1 + 2
s = s & ("(" & 4 & ")")
s = s & ("" + "q") & True
MsgBox s
' expect: nz3(4)qTrue

' Not a String yet: Empty, a number, Null.
Dim e
e = e & "a" & 1
MsgBox e & " " & TypeName(e)
' expect: a1 String
t = 5
t = t & "x" & 6
MsgBox t
' expect: 5x6
t = Null
t = t & Null
MsgBox TypeName(t)
' expect: Null

' Inside a procedure, with a local and a ByRef argument.
Sub AddRow(ByRef page, n)
    Dim row
    row = "<tr>"
    row = row & "<td>" & n & "</td>"
    page = page & row & "</tr>" & vbLf
End Sub
s = ""
For i = 1 To 3
    AddRow s, i
Next
MsgBox Replace(s, vbLf, "|")
' expect: <tr><td>1</td></tr>|<tr><td>2</td></tr>|<tr><td>3</td></tr>|

' A class field, and an object's default value as a piece.
Class Page
    Public Text
    Private Sub Class_Initialize
        Text = "["
    End Sub
    Public Sub Add(x)
        Text = Text & x & ";"
    End Sub
End Class
Class Label
    Public Default Property Get Caption
        Caption = "label"
    End Property
End Class
Dim p
Set p = New Page
p.Add "one"
p.Add New Label
MsgBox p.Text
' expect: [one;label;

' Array elements: in place, with a shared copy of the array, with an index the chain changes.
a(0) = "a"
a(1) = "b"
b = a
a(0) = a(0) & "1" & "2"
a(1 + 0) = a(1 + 0) & "3"
MsgBox a(0) & " " & a(1) & " " & b(0) & " " & b(1)
' expect: a12 b3 a b
Function NextIndex()
    i = i + 1
    NextIndex = "!"
End Function
i = 0
a(2) = ""
a(i) = a(i) & NextIndex()
MsgBox a(0) & " " & a(1) & " " & i
' expect: a12 a12! 1
AddRow a(2), 9
MsgBox Replace(a(2), vbLf, "|")
' expect: <tr><td>9</td></tr>|

' A long page: every row is there, in order.
s = ""
For i = 1 To 20000
    s = s & "<li>" & i & "</li>" & vbCrLf
Next
MsgBox Len(s) & " " & Left(s, 10) & " " & Mid(s, Len(s) - 15, 14)
' expect: 308894 <li>1</li> <li>20000</li>
