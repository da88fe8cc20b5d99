' A script written for another host: Set names the object that is missing, as a member access
' does, and says whose object it is.
Set w = WScript
w.Echo "x"
' expect error 424 at 3
' expect text: Object required: 'WScript' (WScript belongs to other script hosts; this one provides MsgBox and InputBox and no host objects)
