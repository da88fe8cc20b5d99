' Saved as UTF-8 without a byte-order mark: accented and Asian strings come through whole.
MsgBox "café €uro ñ 日本語"
MsgBox Len("日本語") & " " & AscW("é")
' expect: café €uro ñ 日本語
' expect: 3 233
