#!/usr/bin/env bash
# Splash key, the editor's title, typing, Ctrl+S through Qt's real save dialog, the bytes on
# disk, then Alt+F4 and No to the close question.
source "$(dirname "$0")/../lib.sh"

start_app
splash=$(wait_app_window)
focus "$splash"
key a
editor=$(wait_window "^Quorvel Lumetta HTML Editor 3.0-Untitled$")
focus "$editor"
type_text "<p>Hi</p>"
key Return
type_text "x"
key ctrl+s
dialog=$(wait_window "Save")
focus "$dialog"
type_text "$WORK/page.htm"
key Return
wait_window_gone "^Save"
expect_file "$WORK/page.htm" '<p>Hi</p>\r\nx\r\n'
focus "$editor"
shot 01-editor
key alt+F4
question=$(wait_window "^Save\?$")
focus "$question"
key n
wait_exit
[ "$(xdotool search --name 'Quorvel' 2>/dev/null | wc -l)" = 0 ] || fail "a window is left"
