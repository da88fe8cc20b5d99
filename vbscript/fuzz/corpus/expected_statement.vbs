x = 1
) = 2
' expect error 1024 at 2
