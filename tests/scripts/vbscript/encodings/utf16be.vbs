' encode: UTF-16BE
' Saved as UTF-16 big-endian with its mark.
MsgBox "Grüße aus Köln " & Len("Grüße")
MsgBox 1 +
' expect error 1023 at 4
