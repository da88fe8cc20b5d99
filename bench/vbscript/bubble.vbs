' Bubble sort of 7,500 numbers (a fixed pseudo-random sequence): array elements
Const N = 7500

Sub Main
    Dim a(7499), seed, i, j, t
    seed = 12345
    For i = 0 To N - 1
        seed = (seed * 1103 + 12345) Mod 65536
        a(i) = seed
    Next
    For i = 0 To N - 2
        For j = 0 To N - 2 - i
            If a(j) > a(j + 1) Then
                t = a(j)
                a(j) = a(j + 1)
                a(j + 1) = t
            End If
        Next
    Next
    MsgBox a(0) & " " & a(N - 1)
End Sub

Main
