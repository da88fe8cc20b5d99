#!/usr/bin/env bash
# The colour code developer from the keyboard (Alt+T, C), a colour picked in Qt's colour
# dialog through its HTML field, Send, then Save and the bytes on disk.
source "$(dirname "$0")/../lib.sh"

start_editor
editor=$EDITOR
type_text "<body bgcolor="
key alt+t
key c
tool=$(wait_window "^HTML Color Code Developer$") || exit 1
focus "$tool"
eval "$(xdotool getwindowgeometry --shell "$tool")"
# The picture area is the square at the top left of the window.
xdotool mousemove $((X + 30)) $((Y + 30)) click 1
dialog=$(wait_window "^Select Color$") || exit 1
focus "$dialog"
key alt+h
key ctrl+a
type_text "#0a4b2c"
shot 40-color-dialog
key Return
wait_window_gone "^Select Color$"
focus "$tool"
shot 40-color-code-developer
# Back from the dialog the picture area has the focus; Send stands before it.
key shift+Tab
key space
key space
key alt+F4
wait_window_gone "^HTML Color Code Developer$"
focus "$editor"
key ctrl+s
save=$(wait_window "Save") || exit 1
focus "$save"
type_text "$WORK/page.htm"
key Return
wait_window_gone "^Save"
expect_file "$WORK/page.htm" '<body bgcolor=#0A4B2C#0A4B2C\r\n'
focus "$editor"
key alt+F4
question=$(wait_window "^Save\?$") || exit 1
focus "$question"
key n
wait_exit
