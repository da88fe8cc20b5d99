Set x = New NoSuchClass
' expect error 506 at 1
