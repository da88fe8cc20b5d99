#!/usr/bin/env bash
# A hand-written page in Windows-1252: its accents, curly quotes, dashes and euro sign show as
# letters, an accented letter typed at the end is saved as its Windows-1252 byte, a letter the
# page has no byte for is refused with a message, and every other byte is saved as it was.
source "$(dirname "$0")/../lib.sh"

printf '<p>Caf\xe9 cr\xe8me, \x93quoted\x94 \x80 5 \x96 6\x85 \x81</p>\r\n' >"$WORK/page.htm"
cd "$WORK" || fail "no work folder"
start_editor page.htm
key ctrl+End
# A key the keyboard map lacks: xdotool maps it for the moment.
key egrave
shot 13-windows-1252-page
key amacron
box=$(wait_window "^HTML Editor$") || exit 1
focus "$box"
shot 13-refused-character
key Return
wait_window_gone "^HTML Editor$"
focus "$EDITOR"
key ctrl+s
dialog=$(wait_window "Save") || exit 1
focus "$dialog"
key Return
answer "^Save scene$" y
expect_file "$WORK/page.htm" \
    '<p>Caf\xe9 cr\xe8me, \x93quoted\x94 \x80 5 \x96 6\x85 \x81</p>\r\n\xe8\r\n'
