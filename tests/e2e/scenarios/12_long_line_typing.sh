#!/usr/bin/env bash
# A page whose middle line is 2 MB of markup without a line break, opened through the real
# open dialog: typing at the end of that line and over a match found in its middle changes
# just those bytes, and the keys get through in a few seconds, not minutes.
source "$(dirname "$0")/../lib.sh"

line=$(seq 1 60000 | awk '{ printf "<td class=\"c%d\">cafe %d</td>", ($1 * 7919) % 100003, $1 }')
printf '<html>\r\n%s\r\n</html>' "$line" >"$WORK/long.htm"

start_editor
editor=$EDITOR
key ctrl+o
choose_file "Open" "$WORK/long.htm"

focus "$editor"
started=$(date +%s)
key ctrl+Home Down End
type_text "END"
# Find selects " 30000<" in the middle of the line and hands the focus back to the document.
key ctrl+f
find=$(wait_window "^Find$")
focus "$find"
type_text " 30000<"
key Tab space
sleep 0.5
type_text "MID"
elapsed=$(($(date +%s) - started))
[ "$elapsed" -le 20 ] || fail "typing into the long line took $elapsed s"
shot 12-long-line

focus "$editor"
key ctrl+s
choose_file "Save" "$WORK/typed.htm"
expected=$(printf '<html>\r\n%s\r\n</html>\r\n' "${line/ 30000</MID}" | sed 's/<\/td>\r$/<\/td>END\r/')
[ "$(cat "$WORK/typed.htm")" = "$expected" ] || fail "the saved page is not the typed one"
