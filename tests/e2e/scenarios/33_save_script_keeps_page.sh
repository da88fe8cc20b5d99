#!/usr/bin/env bash
# The page saved as page.htm, then Save Script with Enter in the dialog: the dialog proposes
# page.vbs, so the page keeps its bytes. Saving over that script again, Enter on the overwrite
# question answers No: nothing is replaced.
source "$(dirname "$0")/../lib.sh"

start_editor
editor=$EDITOR
type_text "<p>page</p>"
key ctrl+s
choose_file "Save" "$WORK/page.htm"
expect_file "$WORK/page.htm" '<p>page</p>\r\n'

key alt+t
key d
debugger=$(wait_window "^Script Debugger$") || exit 1
focus "$debugger"
type_text 'MsgBox 1'
# Save Script: the fourth stop after the script box (option button, Run, Load Script).
key Tab Tab Tab Tab
key space
dialog=$(wait_window "Save") || exit 1
focus "$dialog"
shot 33-proposed-name
key Return
wait_window_gone "^Save"
expect_file "$WORK/page.vbs" 'MsgBox 1\r\n'
expect_file "$WORK/page.htm" '<p>page</p>\r\n'

# Again over a script changed on disk: Enter, Enter is No on the question, and the abort shows.
printf 'old script' >"$WORK/page.vbs"
focus "$debugger"
key space # the focus stayed on Save Script
dialog=$(wait_window "Save") || exit 1
focus "$dialog"
key Return
question=$(wait_window "^Save scene$") || exit 1
focus "$question"
shot 33-overwrite-question
key Return
answer "^Abort$" Return
expect_file "$WORK/page.vbs" 'old script'
expect_file "$WORK/page.htm" '<p>page</p>\r\n'

focus "$debugger"
key alt+F4
wait_window_gone "^Script Debugger$"
focus "$editor"
key alt+F4
answer "^Save\?$" n
wait_exit
