#!/usr/bin/env bash
# A Windows-1252 page given on the command line, the caret at its start: the Script Debugger
# sends an "é", which goes to the end as the page's own byte, and a letter typed afterwards
# follows it. The saved page is one encoding: every byte is Windows-1252.
source "$(dirname "$0")/../lib.sh"

printf '<p>Caf\xe9</p>' >"$WORK/page.htm"
cd "$WORK" || fail "no work folder"
start_editor page.htm
editor=$EDITOR
key ctrl+Home
key alt+t
key d
debugger=$(wait_window "^Script Debugger$") || exit 1
focus "$debugger"
# A key the keyboard map lacks: xdotool maps it for the moment.
key eacute
# From the script box: the option button, Run, Load Script, Save Script, Send to HTML Editor.
key Tab Tab Tab Tab Tab
key space
key alt+F4
wait_window_gone "^Script Debugger$"
focus "$editor"
type_text "z"
shot 15-sent-into-page
key ctrl+s
dialog=$(wait_window "Save") || exit 1
focus "$dialog"
key Return
answer "^Save scene$" y
expect_file "$WORK/page.htm" '<p>Caf\xe9</p>\r\n\xe9z\r\n'
