' then run: error_in_second_file_caller.inc
' An error in the next file's own code names that file.
Sub Show(n)
  MsgBox n
End Sub
' expect: 1
' expect error 13 at 2
' expect file: error_in_second_file_caller.inc
