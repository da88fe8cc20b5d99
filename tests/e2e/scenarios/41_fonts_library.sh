#!/usr/bin/env bash
# The fonts library from the keyboard (Alt+T, F): an installed font chosen with the
# arrow key, sent twice, then Save: the document ends in the bare name twice.
source "$(dirname "$0")/../lib.sh"

start_editor
editor=$EDITOR
type_text "<font face="
key alt+t
key f
tool=$(wait_window "^HTML Fonts Library$") || exit 1
focus "$tool"
shot 41-fonts-library-opened
# The list has the focus; Down selects a name.
key Down
shot 41-fonts-library
key Tab
key space
key space
key alt+F4
wait_window_gone "^HTML Fonts Library$"
focus "$editor"
key ctrl+s
save=$(wait_window "Save") || exit 1
focus "$save"
type_text "$WORK/page.htm"
key Return
wait_window_gone "^Save"
[ -f "$WORK/page.htm" ] || fail "the document was not saved"
content=$(cat "$WORK/page.htm")
[[ "$content" == "<font face="*$'\r' ]] || fail "unexpected document: $content"
names=${content#<font face=}
names=${names%$'\r'}
half=$((${#names} / 2))
name=${names:0:half}
[ -n "$name" ] && [ "$names" = "$name$name" ] || fail "the name was not sent twice: $names"
fc-list : family | tr ',' '\n' | grep -qxF "$name" || fail "'$name' is not an installed font"
focus "$editor"
key alt+F4
question=$(wait_window "^Save\?$") || exit 1
focus "$question"
key n
wait_exit
