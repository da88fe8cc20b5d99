' A Sub of the file called from executed code: the error points into the Sub, as any other.
Sub Convert(s)
  n = CLng(s)
End Sub
Execute "Convert ""ten"""
' expect error 13 at 3:7
