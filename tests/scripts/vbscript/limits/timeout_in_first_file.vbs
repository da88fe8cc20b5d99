' timeout: 300
' then run: timeout_in_first_file_caller.inc
' The time limit stops a procedure of this file that the next file calls: the error is placed
' on the line that was running, here.
Class Spinner
  Sub Spin()
    Do
      n = n + 1
    Loop
  End Sub
End Class
' expect error 3000 at 8
' expect file: timeout_in_first_file.vbs
