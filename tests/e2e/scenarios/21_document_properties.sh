#!/usr/bin/env bash
# Document Properties: Ctrl+F1 opens it, Enter leaves it open, OK renames the document, Escape
# and the close box apply nothing, Browse saves and the dialog stays open.
source "$(dirname "$0")/../lib.sh"

start_editor
editor=$EDITOR
type_text "<p>doc</p>"

key ctrl+F1
props=$(wait_window "^Document Properties$") || exit 1
focus "$props"
shot 21-doc-prop
key ctrl+a
type_text "mypage"
key Return
sleep 0.5
xdotool search --onlyvisible --name "^Document Properties$" >/dev/null ||
    fail "Enter closed the dialog"
# Tab order: name, Browse, OK.
key Tab Tab space
wait_window_gone "^Document Properties$"
wait_window "^Quorvel Lumetta HTML Editor 3.0-mypage$" >/dev/null || exit 1

# Escape and the close box apply nothing.
for close_key in Escape alt+F4; do
    focus "$editor"
    key ctrl+F1
    props=$(wait_window "^Document Properties$") || exit 1
    focus "$props"
    key ctrl+a
    type_text "discarded"
    key "$close_key"
    wait_window_gone "^Document Properties$"
    wait_window "^Quorvel Lumetta HTML Editor 3.0-mypage$" >/dev/null || exit 1
done

# Browse runs Save; the dialog is still open afterwards with what it held.
focus "$editor"
key ctrl+F1
props=$(wait_window "^Document Properties$") || exit 1
focus "$props"
key Tab space
dialog=$(wait_window "Save") || exit 1
focus "$dialog"
type_text "$WORK/browsed.htm"
key Return
wait_window_gone "^Save"
expect_file "$WORK/browsed.htm" '<p>doc</p>\r\n'
props=$(wait_window "^Document Properties$") || exit 1
focus "$props"
shot 21-after-browse
key Tab space
wait_window_gone "^Document Properties$"
wait_window "^Quorvel Lumetta HTML Editor 3.0-mypage$" >/dev/null || exit 1

focus "$editor"
key alt+F4
question=$(wait_window "^Save\?$") || exit 1
focus "$question"
key n
wait_exit
