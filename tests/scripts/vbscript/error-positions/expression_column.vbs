' A run-time error points at the operator that failed, not at the start of its statement.
a = 4
x = a + (2 / 0)
' expect error 11 at 3:12
