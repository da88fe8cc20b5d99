' A script written for a web page: the error names the object that is missing, not its member,
' and says why it is missing.
MsgBox "before"
document.write "x"
' expect: before
' expect error 424 at 4
' expect text: Object required: 'document' (document belongs to other script hosts; this one provides MsgBox and InputBox and no host objects)
