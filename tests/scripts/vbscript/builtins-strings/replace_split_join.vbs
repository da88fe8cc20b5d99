' Replace, Split, Join and Filter.
MsgBox Replace("xx testxx(xx)", "xx", "!", 2)
' expect: x test!(!)
MsgBox Replace("aaa", "a", "b", 1, 2) & " " & Replace("aaa", "a", "b", 1, 0) & " " & Replace("abc", "", "x")
' expect: bba aaa abc
MsgBox Replace("ABCabc", "b", "-", 1, -1, vbTextCompare) & " " & Replace("ABCabc", "b", "-")
' expect: A-Ca-c ABCa-c
MsgBox Replace("abc", "abc", "") & "|" & Replace("abc", "b", "x", 4) & "|"
' expect: ||
parts = Split("a,b,,c", ",")
MsgBox UBound(parts) & " [" & parts(2) & "] " & parts(3)
' expect: 3 [] c
MsgBox UBound(Split("")) & " " & UBound(Split("abc", "")) & " " & Split("a b")(1)
' expect: -1 0 b
limited = Split("a;b;c;d", ";", 2)
MsgBox UBound(limited) & " " & limited(1)
' expect: 1 b;c;d
MsgBox Join(Split("aXbxc", "x", -1, vbTextCompare), "-")
' expect: a-b-c
MsgBox Join(Array("a", "b", "c")) & "|" & Join(Array("a", "b"), "") & "|" & Join(Array(1, Empty, 2), ",")
' expect: a b c|ab|1,,2
f = Filter(Array("apple", "banana", "cherry"), "an")
MsgBox UBound(f) & " " & f(0)
' expect: 0 banana
MsgBox Join(Filter(Array("apple", "banana", "cherry"), "an", False), ",")
' expect: apple,cherry
MsgBox Join(Filter(Array("Apple", "banana"), "A", True, vbTextCompare), ",")
' expect: Apple,banana
x = Join("abc")
' expect error 13
