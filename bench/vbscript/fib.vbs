' Recursive Fibonacci of 36: procedure calls
Function Fib(n)
    If n < 2 Then
        Fib = n
    Else
        Fib = Fib(n - 1) + Fib(n - 2)
    End If
End Function

Sub Main
    MsgBox Fib(36)
End Sub

Main
