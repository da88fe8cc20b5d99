#!/usr/bin/env bash
# Ctrl+R opens the Replace window; Replace All of three occurrences shows "Searched Text Not
# found!!" and then "Completed Replacements!!!" (both titled with the application title), the
# saved file holds the replaced text, and one Ctrl+Z brings the whole text back.
source "$(dirname "$0")/../lib.sh"

start_editor
editor=$EDITOR
type_text "<b>a</b> <b>b</b> <B>c</B> <b>d</b>"
key ctrl+r
replace=$(wait_window "^Replace$")
focus "$replace"
type_text "<b>"
key Tab
type_text "<em>"
key Tab Tab space # Replace All
for box in 1 2; do
    message=$(wait_window "^HTML Editor$")
    focus "$message"
    shot "11-box-$box"
    key Return
    sleep 0.5
done
wait_window_gone "^HTML Editor$" 5

focus "$editor"
key ctrl+s
dialog=$(wait_window "Save")
focus "$dialog"
type_text "$WORK/replaced.htm"
key Return
wait_window_gone "^Save"
expect_file "$WORK/replaced.htm" '<em>a</b> <em>b</b> <B>c</B> <em>d</b>\r\n'

focus "$editor"
key ctrl+z
key ctrl+s
dialog=$(wait_window "Save")
focus "$dialog"
type_text "$WORK/undone.htm"
key Return
wait_window_gone "^Save"
expect_file "$WORK/undone.htm" '<b>a</b> <b>b</b> <B>c</B> <b>d</b>\r\n'
