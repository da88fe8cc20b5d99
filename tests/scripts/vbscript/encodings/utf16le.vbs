' encode: UTF-16LE
' Saved as Unicode (UTF-16, little-endian, with its mark), as Notepad saves "Unicode".
MsgBox "naïve 日本 " & Len("😀") & " " & AscW("€")
MsgBox "line " & 4
Err.Raise 5
' expect: naïve 日本 2 8364
' expect: line 4
' expect error 5 at 5
