#!/usr/bin/env bash
# A click on the splash's frame ends the program without showing the editor.
source "$(dirname "$0")/../lib.sh"

start_app
splash=$(wait_app_window)
eval "$(xdotool getwindowgeometry --shell "$splash")"
# Inside the frame, away from the logo and the labels.
xdotool mousemove --sync $((X + 30)) $((Y + 20)) click 1
wait_exit
grep -q "Quorvel" "$WORK/app.log" && fail "unexpected output"
exit 0
