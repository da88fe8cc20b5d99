#!/usr/bin/env bash
# The Customize menu from the keyboard: a red background and a yellow text colour chosen in
# Qt's colour dialog, a cancelled pick that changes nothing, and a face from the font dialog.
source "$(dirname "$0")/../lib.sh"

# Prints the colour of one screen pixel as #RRGGBB.
pixel() {
    import -window root "$WORK/screen.png" 2>/dev/null
    convert "$WORK/screen.png" -crop "1x1+$1+$2" -depth 8 txt:- | grep -o '#[0-9A-F]\{6\}' | head -n 1
}

# Counts the screen pixels of one colour inside a rectangle.
count_color() {
    import -window root "$WORK/screen.png" 2>/dev/null
    convert "$WORK/screen.png" -crop "$3x$4+$1+$2" -depth 8 txt:- | grep -c "$5"
}

pick_color() {
    local dialog
    dialog=$(wait_window "^Select Color$") || exit 1
    focus "$dialog"
    key alt+h
    key ctrl+a
    type_text "$1"
    key Return
    wait_window_gone "^Select Color$"
}

start_editor
editor=$EDITOR
type_text "|||| IIII ||||"
eval "$(xdotool getwindowgeometry --shell "$editor")"
[ "$(pixel $((X + 250)) $((Y + 300)))" = "#000000" ] || fail "the editing area does not start black"

key alt+c
key b
pick_color "#ff0000"
[ "$(pixel $((X + 250)) $((Y + 300)))" = "#FF0000" ] || fail "the background is not red"

key alt+c
key c
pick_color "#ffff00"
[ "$(count_color "$X" "$Y" 300 80 '#FFFF00')" -gt 20 ] || fail "no text drawn in yellow"

# Cancel: the dialog starts from the last colour, but nothing is applied.
key alt+c
key b
dialog=$(wait_window "^Select Color$") || exit 1
focus "$dialog"
key alt+h
key ctrl+a
type_text "#0000ff"
key Escape
wait_window_gone "^Select Color$"
[ "$(pixel $((X + 250)) $((Y + 300)))" = "#FF0000" ] || fail "a cancelled pick changed the background"

key alt+c
key f
fonts=$(wait_window "^Select Font$") || exit 1
focus "$fonts"
shot 42-font-dialog
type_text "DejaVu Serif"
key Return
wait_window_gone "^Select Font$"
focus "$editor"
shot 42-customized-editor

key alt+F4
question=$(wait_window "^Save\?$") || exit 1
focus "$question"
key n
wait_exit
