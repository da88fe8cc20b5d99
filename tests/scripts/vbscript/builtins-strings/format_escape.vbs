' FormatNumber and friends, Escape and Unescape.
MsgBox FormatNumber(1234.5678) & " " & FormatNumber(1234.5678, 0) & " " & FormatNumber(0.5, 0) & " " & FormatNumber(-1234.5, 1)
' expect: 1,234.57 1,235 1 -1,234.5
MsgBox FormatNumber(0.25, 2, 0) & " " & FormatNumber(-5, 2, -1, -1) & " " & FormatNumber(1234567, 2, -1, 0, 0)
' expect: .25 (5.00) 1234567.00
MsgBox FormatCurrency(1234.5) & " " & FormatCurrency(-3) & " " & FormatPercent(0.256) & " " & FormatPercent(0.256, 1)
' expect: $1,234.50 ($3.00) 25.60% 25.6%
MsgBox Escape("a b&c/é€") & " " & Unescape("a%20b%u20AC%zz")
' expect: a%20b%26c/%E9%u20AC a b€%zz
MsgBox Escape("@*_+-./09AZaz") & " " & Unescape(Escape("<tag attr=""v"">"))
' expect: @*_+-./09AZaz <tag attr="v">
x = FormatNumber("abc")
' expect error 13
