#!/usr/bin/env bash
# The text box follows the resize rule from the first showing, once the window manager has
# added its frame: outer width less 255 twips (17 px), outer height less 840 twips (56 px).
source "$(dirname "$0")/../lib.sh"

start_editor
sleep 0.5
read -r left right top bottom < <(xprop -id "$EDITOR" _NET_FRAME_EXTENTS | tr -d ',' | awk '{print $3, $4, $5, $6}')
[ -n "$bottom" ] || fail "the window manager reported no frame"
width=$(xwininfo -id "$EDITOR" | awk '/Width:/ {print $2}')
height=$(xwininfo -id "$EDITOR" | awk '/Height:/ {print $2}')
import -window "$EDITOR" "$WORK/client.png"

# The window's own ground is the colour of its bottom-right pixel; the box ends at the last
# pixel of another colour along a line through it.
ground=$(convert "$WORK/client.png" -crop "1x1+$((width - 1))+$((height - 1))" txt:- | awk 'NR == 2 {print $3}')
last_other() { convert "$WORK/client.png" -crop "$1" txt:- | awk -v g="$ground" -v axis="$2" '
    NR > 1 && $3 != g { split($1, p, "[,:]"); last = p[axis] } END { print last }'; }
box_right=$(($(last_other "${width}x1+0+300" 1) + 1))
# The box's first row is its frame's line, just above the black text area.
box_top=$(convert "$WORK/client.png" -crop "1x${height}+100+0" txt:- | awk 'NR > 1 && $3 == "#000000" { split($1, p, "[,:]"); print p[2] - 1; exit }')
box_bottom=$(($(last_other "1x${height}+100+0" 2) + 1))

expect_width=$((width + left + right - 17))
expect_height=$((height + top + bottom - 56))
[ "$box_right" = "$expect_width" ] || fail "box width $box_right, the rule gives $expect_width"
[ "$((box_bottom - box_top))" = "$expect_height" ] ||
    fail "box height $((box_bottom - box_top)), the rule gives $expect_height"
