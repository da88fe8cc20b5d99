' With Option Explicit the missing page object is an undefined variable, named as such.
Option Explicit
WScript.Echo "x"
' expect error 500 at 3
' expect text: Variable is undefined: 'WScript' (WScript belongs to other script hosts; this one provides MsgBox and InputBox and no host objects)
