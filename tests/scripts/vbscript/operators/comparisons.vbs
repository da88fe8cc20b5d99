' Comparisons of mixed subtypes: numbers, strings, Empty, Null, objects.
MsgBox ("abc" < "abd") & " " & ("ABC" = "abc") & " " & ("a" < "B") & " " & ("" < "a")
' expect: True False False True
Dim e
MsgBox (e = 0) & " " & (e = "") & " " & (e < 1) & " " & (e = e)
' expect: True True True True
MsgBox (1 = 1.0) & " " & (True = -1) & " " & (CByte(5) = 5) & " " & (CCur(1.5) = 1.5)
' expect: True True True True
n = 10
s = "9"
MsgBox (n > s) & " " & (s > n)
' expect: False True
MsgBox (#1/2/2003# > #1/1/2003#) & " " & (#1/1/2003# = 37622)
' expect: True True
Set a = CreateObject("Scripting.Dictionary")
Set b = a
Set c = CreateObject("Scripting.Dictionary")
MsgBox (a Is b) & " " & (a Is c) & " " & (Nothing Is Nothing) & " " & (a Is Nothing)
' expect: True False True False
MsgBox "x" & (1 < 2 = True)
' expect: xTrue
r = 1 Is 2
' expect error 424
