' A typical use: counting words, then reading them back sorted.
text = "the cat and the hat and the bat"
Set counts = CreateObject("Scripting.Dictionary")
For Each w In Split(text)
  If counts.Exists(w) Then
    counts(w) = counts(w) + 1
  Else
    counts.Add w, 1
  End If
Next
keys = counts.Keys
For i = 0 To UBound(keys) - 1
  For j = i + 1 To UBound(keys)
    If keys(j) < keys(i) Then
      t = keys(i): keys(i) = keys(j): keys(j) = t
    End If
  Next
Next
For Each k In keys
  out = out & k & ":" & counts(k) & " "
Next
MsgBox RTrim(out)
' expect: and:2 bat:1 cat:1 hat:1 the:3
