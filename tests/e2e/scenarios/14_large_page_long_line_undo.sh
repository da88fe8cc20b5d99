#!/usr/bin/env bash
# A page of 17 MB of short lines opened through the real dialog, a letter typed at its end,
# then a long line pasted from the clipboard and another letter typed: Undo takes all three
# back and Redo brings two again, through the menu's keys, and the page saved is the page
# with just those changes.
source "$(dirname "$0")/../lib.sh"

seq 1 700000 | awk '{ printf "<p>line %d of a large page</p>\r\n", $1 }' >"$WORK/large.htm"
long=$(seq 1 700 | awk '{ printf "<b>%d</b>", $1 }')
printf '%s' "$long" | xclip -selection clipboard -i

start_editor
editor=$EDITOR
key ctrl+o
choose_file "Open" "$WORK/large.htm"
focus "$editor"
key ctrl+End
type_text "A"
key ctrl+v
type_text "B"
shot 14-long-line-pasted
key ctrl+z ctrl+z ctrl+z
shot 14-all-undone
key ctrl+y ctrl+y

key ctrl+s
choose_file "Save" "$WORK/typed.htm"
{ cat "$WORK/large.htm"; printf 'A%s\r\n' "$long"; } >"$WORK/expected.htm"
cmp -s "$WORK/typed.htm" "$WORK/expected.htm" ||
    fail "the saved page differs: $(cmp "$WORK/typed.htm" "$WORK/expected.htm" 2>&1)"
