' encode: UTF-8 BOM
' Saved as UTF-8 with its mark: the mark is no character of the script, lines count as written.
MsgBox "café " & Len("日本")
x = 1 / 0
' expect: café 2
' expect error 11 at 4
