' then run: error_in_first_file_caller.inc
' The next file calls a procedure of this one that fails: the error names this file and the
' line here, not the caller's.
Sub Divide(n)
  MsgBox 10 / n
End Sub
' expect: 5
' expect error 11 at 5
' expect file: error_in_first_file.vbs
