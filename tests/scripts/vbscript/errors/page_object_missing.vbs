' A script written for a web page: the error names the object that is missing, not its member,
' and says why it is missing.
MsgBox "before"
document.write "x"
' expect: before
' expect error 424 at 4
' expect text: Object required: 'document' (scripts run here outside a web page
