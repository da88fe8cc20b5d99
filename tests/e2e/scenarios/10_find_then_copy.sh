#!/usr/bin/env bash
# Ctrl+F opens the Find window; Find selects the first match in the document, which Ctrl+C puts
# on the clipboard (read back with xclip); Find Next selects the next one, which typing replaces.
# Ctrl+F with the window open brings it forward with the old word selected: a new word typed
# replaces it. Escape closes the window.
source "$(dirname "$0")/../lib.sh"

start_editor
editor=$EDITOR
type_text "one Two two three two"
key ctrl+f
find=$(wait_window "^Find$")
focus "$find"
type_text "two"
key Tab space # Find
sleep 0.5
shot 10-found
key ctrl+c
clip=$(xclip -o -selection clipboard 2>/dev/null)
[ "$clip" = "two" ] || fail "clipboard holds '$clip' after Find and Ctrl+C"

focus "$find"
key Tab space # Find Next: the focus stayed on Find
sleep 0.5
type_text "2"
key ctrl+s
dialog=$(wait_window "Save")
focus "$dialog"
type_text "$WORK/found.htm"
key Return
wait_window_gone "^Save"
expect_file "$WORK/found.htm" 'one Two two three 2\r\n'

focus "$editor"
key ctrl+f
find=$(wait_window "^Find$")
focus "$find"
type_text "three"
shot 10-find-again
key Tab space # Find
sleep 0.5
type_text "3"
focus "$find"
key Escape
wait_window_gone "^Find$"
focus "$editor"
key ctrl+s
dialog=$(wait_window "Save")
focus "$dialog"
key Return
answer "^Save scene$" y
expect_file "$WORK/found.htm" 'one Two two 3 2\r\n'
