' A member of something that is not an object: the error names that something.
Dim page
page = 5
MsgBox page.title.text
' expect error 424 at 4
' expect text: Object required: 'page'
