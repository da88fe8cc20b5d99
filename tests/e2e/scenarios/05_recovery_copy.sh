#!/usr/bin/env bash
# Ended from outside with text not saved: SIGTERM writes the document's bytes (a Windows-1252
# page here) to a recovery copy in ~/.local/state/html-editor and the program ends; the next
# start offers the copy, Yes puts its text into the new document, and the copy goes. The display
# lost (its X server killed) keeps the text the same way. A closed editor leaves nothing there.
source "$(dirname "$0")/../lib.sh"

unset XDG_STATE_HOME
state="$HOME/.local/state/html-editor"
copy_bytes() { cat "$state"/*.recovery; }

# A normal close writes nothing.
start_editor
type_text "gone"
key alt+F4
answer "^Save\?$" n
wait_exit
[ -e "$state" ] && fail "a normal close wrote into $state"

printf '<p>caf\xe9</p>\r\n' >"$WORK/page.htm"
start_editor "$WORK/page.htm"
key ctrl+End
type_text "more"
sleep 0.5
kill -TERM "$APP_PID"
wait "$APP_PID"
status=$?
[ $status -eq 143 ] || fail "SIGTERM ended the editor with status $status"
[ "$(ls "$state"/*.recovery 2>/dev/null | wc -l)" -eq 1 ] || fail "no single copy in $state"
printf '<p>caf\xe9</p>\r\nmore' >"$WORK/expected-copy"
cmp -s <(copy_bytes) "$WORK/expected-copy" || fail "the copy holds $(copy_bytes | od -c | head -3)"

start_editor
question=$(wait_window "^Recover\?$") || exit 1
focus "$question"
shot 05-recover-question
key y
wait_window_gone "^Recover\?$"
focus "$EDITOR"
key ctrl+s
choose_file "Save" "$WORK/recovered.htm"
expect_file "$WORK/recovered.htm" '<p>caf\xe9</p>\r\nmore\r\n'
ls "$state"/*.recovery >/dev/null 2>&1 && fail "the opened copy is still kept"
focus "$EDITOR"
key alt+F4
answer "^Save\?$" n
wait_exit

# The display lost: a private X server that is killed under the editor.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$WORK/display" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 50); do [ -s "$WORK/display" ] && break; sleep 0.1; done
private=:$(head -n 1 "$WORK/display")
DISPLAY=$private "$EDITOR_BIN" --no-splash >"$WORK/app.log" 2>&1 &
APP_PID=$!
echo "$APP_PID" >"$WORK/app.pid"
window=
for _ in $(seq 150); do
    window=$(DISPLAY=$private xdotool search --onlyvisible --name "^Quorvel" 2>/dev/null | head -n 1)
    [ -n "$window" ] && break
    sleep 0.1
done
[ -n "$window" ] || { kill $xvfb; fail "no editor on the private display"; }
DISPLAY=$private xdotool windowfocus --sync "$window"
sleep 0.3
DISPLAY=$private xdotool type --delay 30 "lost display"
sleep 0.5
kill $xvfb
wait "$APP_PID"
status=$?
[ $status -eq 1 ] || fail "the lost display ended the editor with status $status"
printf 'lost display' >"$WORK/expected-copy"
cmp -s <(copy_bytes) "$WORK/expected-copy" || fail "the copy holds $(copy_bytes | od -c | head -3)"
exit 0
