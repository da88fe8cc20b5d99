' Before any Randomize or Rnd, Rnd(0) gives the value of the documented initial seed.
MsgBox Rnd(0)
' expect: 0.01953125
first = Rnd
MsgBox (first > 0 And first < 1) & " " & (Rnd(0) = first)
' expect: True True
