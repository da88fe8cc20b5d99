' Server pages' objects belong to their host too.
Option Explicit
Response.Write "x"
' expect error 500 at 3
' expect text: Variable is undefined: 'Response' (Response belongs to other script hosts; this one provides MsgBox and InputBox and no host objects)
