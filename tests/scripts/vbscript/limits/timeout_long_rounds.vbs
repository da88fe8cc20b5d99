' timeout: 200
' A loop of few rounds, each of long string work: the time limit stops it as the round ends
' (on the round's last statement), not a thousand rounds later after the engine was given up.
s = Space(2000000)
For i = 1 To 1000
  t = Replace(s, " ", "ab")
Next
' expect error 3000 at 6:3
' expect text: 6:3: Script stopped: it ran longer than the limit of 0.2 seconds
