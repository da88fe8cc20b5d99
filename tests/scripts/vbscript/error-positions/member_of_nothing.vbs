' A member of Nothing, read inside an expression: the error points at the object.
Set shape = Nothing
area = 2 *   shape.Width
' expect error 424 at 3:14
