' Replace and Split at their edges: overlapping and adjacent matches, a match at either end,
' counts, start positions, text compare, replacements longer and shorter than what they replace.
MsgBox Replace("aaaa", "aa", "b") & "|" & Replace("aaa", "aa", "xyz") & "|" & Replace("abab", "ab", "")
' expect: bb|xyza|
MsgBox Replace("xaxbx", "x", "<>") & "|" & Replace("abc", "abc", "") & "|" & Replace("abc", "abcd", "z")
' expect: <>a<>b<>||abc
MsgBox Replace("a.b.c.d", ".", "-", 1, 2) & "|" & Replace("a.b.c.d", ".", "-", 4) & "|" & Replace("a.b.c.d", ".", "-", 4, 1)
' expect: a-b-c.d|-c-d|-c.d
MsgBox Replace("AbAB", "ab", "x", 1, -1, vbTextCompare) & "|" & Replace("AbAB", "ab", "x") & "|" & Replace("", "a", "b") & "|" & Replace("abc", "", "z")
' expect: xx|AbAB||abc
Dim p
p = Split(",a,,b,", ",")
MsgBox UBound(p) & ":" & Join(p, "/")
' expect: 4:/a//b/
p = Split("a b c d", " ", 2)
MsgBox UBound(p) & ":" & Join(p, "/")
' expect: 1:a/b c d
p = Split("1x2X3", "x", -1, vbTextCompare)
MsgBox UBound(p) & ":" & Join(p, "/") & " " & UBound(Split("1x2X3", "x"))
' expect: 2:1/2/3 1
p = Split("a--b----c", "--")
MsgBox UBound(p) & ":" & Join(p, "/") & " " & UBound(Split("", ",")) & " " & UBound(Split("abc", ""))
' expect: 3:a/b//c -1 0
