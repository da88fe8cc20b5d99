' Rnd stays in [0, 1); a negative argument restarts a fixed sequence; Rnd(0) repeats.
ok = True
For i = 1 To 2000
  r = Rnd
  If r < 0 Or r >= 1 Then ok = False
Next
MsgBox ok & " " & TypeName(Rnd)
' expect: True Single
a = Rnd(-7)
b = Rnd
c = Rnd(-7)
MsgBox (a = c) & " " & (a = b) & " " & (Rnd(0) = c)
' expect: True False True
' The same seed repeats a sequence only after Rnd with a negative argument.
x = Rnd(-1)
Randomize 42
x1 = Rnd
x = Rnd(-1)
Randomize 42
x2 = Rnd
MsgBox (x1 = x2)
' expect: True
Randomize
counts = Array(0, 0, 0, 0)
For i = 1 To 4000
  k = Int(Rnd * 4)
  counts(k) = counts(k) + 1
Next
spread = True
For Each n In counts
  If n < 800 Then spread = False
Next
MsgBox spread
' expect: True
