#!/usr/bin/env bash
# Tools, Script Debugger from the keyboard; a VBScript with a MsgBox runs and shows its box;
# Send to HTML Editor appends CR LF and the script;
# the document saved with Ctrl+S holds exactly those bytes.
source "$(dirname "$0")/../lib.sh"

start_editor
editor=$EDITOR
type_text "<p>x</p>"
key alt+t
key d
debugger=$(wait_window "^Script Debugger$") || exit 1
focus "$debugger"
type_text 'MsgBox "Hi from VBScript"'
# Tab leaves the script box for the selected option button, then Run.
key Tab
key Tab
key space
# MsgBox without a title of its own is titled "VBScript".
box=$(wait_window "^VBScript$") || exit 1
focus "$box"
shot 30-msgbox
key Return
wait_window_gone "^VBScript$"
focus "$debugger"
shot 30-debugger
# Send to HTML Editor: the third button after Run.
key Tab
key Tab
key Tab
key space
key alt+F4
wait_window_gone "^Script Debugger$"
focus "$editor"
key ctrl+s
dialog=$(wait_window "Save") || exit 1
focus "$dialog"
type_text "$WORK/page.htm"
key Return
wait_window_gone "^Save"
expect_file "$WORK/page.htm" '<p>x</p>\r\nMsgBox "Hi from VBScript"\r\n'
focus "$editor"
key alt+F4
question=$(wait_window "^Save\?$") || exit 1
focus "$question"
key n
wait_exit
