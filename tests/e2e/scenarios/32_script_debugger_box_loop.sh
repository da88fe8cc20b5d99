#!/usr/bin/env bash
# A script box shows markup as the text it is, line break included; then a MsgBox loop whose
# increment was forgotten is stopped with the keyboard alone: Escape answers each box, and once
# the time limit has passed (boxes included) the next box is the question, where Escape is No.
# The document is saved afterwards.
source "$(dirname "$0")/../lib.sh"

start_editor
editor=$EDITOR
type_text "<p>keep me</p>"
key alt+t
key d
debugger=$(wait_window "^Script Debugger$") || exit 1
focus "$debugger"
type_text 'MsgBox "<h1>Title</h1>" & vbCrLf & "Insert <table> here?", 0, "<b>Box</b>"'
key Return
type_text 'i = 0 : Do While i < 3 : MsgBox "Row " & i : Loop'
key Tab
key Tab
key space
box=$(wait_window "^<b>Box</b>$") || exit 1
focus "$box"
shot 32-plain-text-box
key Escape
wait_window_gone "^<b>Box</b>$"
# Escape on every box until the question comes and Escape answers it.
asked=0
for _ in $(seq 200); do
    if id=$(xdotool search --onlyvisible --name "^Script still running$" 2>/dev/null | tail -n 1) &&
        [ -n "$id" ]; then
        focus "$id"
        shot 32-question
        key Escape
        asked=1
        break
    fi
    id=$(xdotool search --onlyvisible --name "^VBScript$" 2>/dev/null | tail -n 1)
    [ -n "$id" ] && focus "$id" && key Escape
done
[ "$asked" = 1 ] || fail "the keep-waiting question never came"
wait_window_gone "^Script still running$"
sleep 1
xdotool search --onlyvisible --name "^VBScript$" >/dev/null 2>&1 && fail "boxes go on after No"
focus "$debugger"
shot 32-stopped
key alt+F4
wait_window_gone "^Script Debugger$"
focus "$editor"
key ctrl+s
choose_file "Save" "$WORK/page.htm"
expect_file "$WORK/page.htm" '<p>keep me</p>\r\n'
focus "$editor"
key alt+F4
question=$(wait_window "^Save\?$") || exit 1
focus "$question"
key n
wait_exit
