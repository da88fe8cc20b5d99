' A For loop over a local counter runs as one over a global counter does (the general rule),
' whatever the kinds of its bounds and step, and when its body changes the counter.
Dim g, bounds

Function Trace(v)
    Trace = TypeName(v) & ":" & v & " "
End Function

' mode 0: the body leaves the counter alone; 1: sets it to a Double once; 2: to a string once
Function LocalLoop(a, b, c, mode)
    Dim i, r, n
    On Error Resume Next
    For i = a To b Step c
        r = r & Trace(i)
        n = n + 1
        If mode = 1 And n = 2 Then i = i + 0.5
        If mode = 2 And n = 2 Then i = CStr(i)
        If n > 12 Then Exit For
    Next
    If Err.Number Then r = r & "E" & Err.Number
    LocalLoop = r & "end " & Trace(i)
End Function

Function GlobalLoop(a, b, c, mode)
    Dim r, n
    On Error Resume Next
    For g = a To b Step c
        r = r & Trace(g)
        n = n + 1
        If mode = 1 And n = 2 Then g = g + 0.5
        If mode = 2 And n = 2 Then g = CStr(g)
        If n > 12 Then Exit For
    Next
    If Err.Number Then r = r & "E" & Err.Number
    GlobalLoop = r & "end " & Trace(g)
End Function

Dim cases, c, mode, l, gl, checked, bad
cases = Array(Array(1, 5, 1), Array(CLng(1), CLng(5), CLng(2)), Array(5, 1, -1), _
              Array(1, 3.5, 1), Array(1.5, 4, 1), Array("2", "4", 1), Array(1, 4, 0.5), _
              Array(2147483645, 2147483647, 1), Array(-2147483647, -2147483648, -1), _
              Array(32766, 32768, 1), Array(1, 0, 1), Array(3, 3, -1), Array(CByte(1), 3, 1))
For Each c In cases
    For mode = 0 To 2
        l = LocalLoop(c(0), c(1), c(2), mode)
        gl = GlobalLoop(c(0), c(1), c(2), mode)
        If l <> gl Then bad = bad & vbCrLf & l & " / " & gl
        checked = checked + 1
    Next
Next
MsgBox checked & " loops," & bad & " differ"
' expect: 39 loops, differ
MsgBox Trim(LocalLoop(2147483645, 2147483647, 1, 0))
' expect: Long:2147483645 Long:2147483646 Long:2147483647 end Double:2147483648
