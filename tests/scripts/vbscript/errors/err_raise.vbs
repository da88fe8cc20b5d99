' Err.Raise: invalid numbers, HRESULTs (those of the language's facility, &h800A...., stand for
' their plain numbers), and what a raise leaves out.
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
Err.Raise &h800A0000 : Show "&h800A0000"
Err.Raise &h800A0035 : Show "&h800A0035"
Err.Raise &H800A01A8 : Show "&H800A01A8"
' expect: 0: 5 Invalid procedure call or argument
' expect: &h10000&: 5 Invalid procedure call or argument
' expect: 65535: 65535 Unknown runtime error
' expect: E_OUTOFMEMORY: 7 Out of memory
' expect: &h800A000D&: 13 Type mismatch
' expect: vbObjectError + 1: -2147221503 custom
' expect: &h800A0000: 5 Invalid procedure call or argument
' expect: &h800A0035: 53 File not found
' expect: &H800A01A8: 424 Object required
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
