' Err.Raise: invalid numbers, HRESULTs, and what a raise leaves out.
On Error Resume Next
Sub Show(what)
  MsgBox what & ": " & Err.Number & " " & Err.Description
  Err.Clear
End Sub
Err.Raise 0 : Show "0"
Err.Raise &h10000& : Show "&h10000&"
Err.Raise 65535 : Show "65535"
Err.Raise &h8007000E& : Show "E_OUTOFMEMORY"
Err.Raise &h800A000D& : Show "&h800A000D&"
Err.Raise vbObjectError + 1, "Mine", "custom" : Show "vbObjectError + 1"
' expect: 0: 5 Invalid procedure call or argument
' expect: &h10000&: 5 Invalid procedure call or argument
' expect: 65535: 65535 Unknown runtime error
' expect: E_OUTOFMEMORY: 7 Out of memory
' expect: &h800A000D&: 13 Type mismatch
' expect: vbObjectError + 1: -2147221503 custom
Err.Raise 1000, "First", "first text", "help.chm", 42
Err.Raise 1001
MsgBox Err.Number & "|" & Err.Source & "|" & Err.Description & "|" & Err.HelpFile & "|" & Err.HelpContext
' expect: 1001|First|first text|help.chm|42
Err.Raise 1002, "Second"
MsgBox Err.Number & "|" & Err.Source & "|" & Err.Description & "|" & Err.HelpFile & "|" & Err.HelpContext
' expect: 1002|Second|first text|help.chm|42
Err.Clear
Err.Raise 11
MsgBox Err.Number & "|" & Err.Source & "|" & Err.Description & "|" & Err.HelpFile & "|" & Err.HelpContext
' expect: 11|Microsoft VBScript runtime error|Division by zero||0
