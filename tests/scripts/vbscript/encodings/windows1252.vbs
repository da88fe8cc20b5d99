' encode: Windows-1252
' Saved in the ANSI code page of Western Windows: every byte is one character.
MsgBox "café à la crème, 10 €"
MsgBox Len("çà€ÿ") & " " & AscW("€") & " " & AscW("ÿ") & " " & (ChrW(233) = "é")
' expect: café à la crème, 10 €
' expect: 4 8364 255 True
