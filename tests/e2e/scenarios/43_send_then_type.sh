#!/usr/bin/env bash
# "font-family: " typed, the caret moved to the start, a font name sent from the fonts
# library, then '">' typed: the name lands at the end and the typing after it.
source "$(dirname "$0")/../lib.sh"

start_editor
editor=$EDITOR
type_text "font-family: "
key ctrl+Home
key alt+t
key f
tool=$(wait_window "^HTML Fonts Library$") || exit 1
focus "$tool"
# The list has the focus; Down selects a name, Tab reaches Send.
key Down
key Tab
key space
key alt+F4
wait_window_gone "^HTML Fonts Library$"
focus "$editor"
type_text '">'
shot 43-typed-after-send
key ctrl+s
choose_file "Save" "$WORK/page.htm"
[ -f "$WORK/page.htm" ] || fail "the document was not saved"
content=$(cat "$WORK/page.htm")
[[ "$content" == 'font-family: '*'">'$'\r' ]] || fail "unexpected document: $content"
name=${content#font-family: }
name=${name%\">$'\r'}
[ -n "$name" ] || fail "no font name was sent: $content"
fc-list : family | tr ',' '\n' | grep -qxF "$name" || fail "'$name' is not an installed font"
