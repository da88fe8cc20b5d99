' With Option Explicit the missing page object is an undefined variable, named as such.
Option Explicit
WScript.Echo "x"
' expect error 500 at 3
' expect text: Variable is undefined: 'WScript' (scripts run here outside a web page
