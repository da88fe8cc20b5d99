#!/usr/bin/env bash
# The Help menu from the keyboard: F11 opens the help window, which blocks the main window
# until its close box closes it; About shows its labels, System Info reports when no system
# information program is installed, Esc closes it; License shows the licence file beside the
# program, keeps it unchanged when typed into, and lets a selection be copied.
source "$(dirname "$0")/../lib.sh"

license="$(dirname "$EDITOR_BIN")/License.txt"
[ -f "$license" ] || fail "no License.txt beside $EDITOR_BIN"

start_editor
editor=$EDITOR
type_text "ab"

# Help window: modal, closed only by its close box.
key F11
help=$(wait_window "^Quorvel HTML Editor 3.0 Help$") || exit 1
sleep 0.5
shot 50-help-window
key Escape
sleep 0.3
xdotool search --onlyvisible --name "^Quorvel HTML Editor 3.0 Help$" >/dev/null ||
    fail "Escape closed the help window"
focus "$help"
key alt+F4
wait_window_gone "^Quorvel HTML Editor 3.0 Help$"

# About box from the Help menu's keys.
focus "$editor"
key alt+h b
about=$(wait_window "^About HTML Editor$") || exit 1
focus "$about"
shot 50-about
key alt+s
if command -v hardinfo >/dev/null; then
    wait_window "HardInfo|System Information" 20 >/dev/null || exit 1
    sleep 1
    shot 50-sysinfo
else
    box=$(wait_window "^HTML Editor$") || exit 1
    focus "$box"
    shot 50-sysinfo-unavailable
    key Return
    wait_window_gone "^HTML Editor$"
fi
focus "$about"
key Escape
wait_window_gone "^About HTML Editor$"

# Licence viewer: modeless, read-only in effect, copyable.
focus "$editor"
key alt+h l
viewer=$(wait_window "^License$") || exit 1
focus "$viewer"
type_text "zz"
key Delete BackSpace
key ctrl+a ctrl+c
sleep 0.3
xclip -selection clipboard -o >"$WORK/copied.txt" 2>/dev/null || fail "nothing was copied"
cmp -s "$WORK/copied.txt" "$license" ||
    fail "the viewer's text differs from License.txt: $(diff "$WORK/copied.txt" "$license" | head -5)"
shot 50-license
# The main window stays usable beside it.
focus "$editor"
type_text "c"
focus "$viewer"
key alt+F4
wait_window_gone "^License$"

focus "$editor"
key alt+F4
question=$(wait_window "^Save\?$") || exit 1
focus "$question"
key n
wait_exit
