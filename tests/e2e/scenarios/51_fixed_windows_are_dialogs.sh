#!/usr/bin/env bash
# Fixed-size dialogs and tool windows are declared as such to the window manager: a dialog or
# utility window type and a fixed size. Openbox then offers neither resizing nor maximising
# (it keeps a minimise box for every window whatever the hints say).
source "$(dirname "$0")/../lib.sh"

check_window() {
    local title=$1 id type actions
    id=$(wait_window "^$title\$") || exit 1
    type=$(xprop -id "$id" _NET_WM_WINDOW_TYPE)
    actions=$(xprop -id "$id" _NET_WM_ALLOWED_ACTIONS)
    case "$type" in
    *_NET_WM_WINDOW_TYPE_DIALOG* | *_NET_WM_WINDOW_TYPE_UTILITY*) ;;
    *) fail "$title is not declared a dialog: $type" ;;
    esac
    case "$actions" in
    *MAXIMIZE* | *RESIZE*) fail "$title can be resized or maximised: $actions" ;;
    esac
}

# Close the window just checked and come back to the editor.
close_window() {
    focus "$(wait_window "^$1\$")"
    key alt+F4
    wait_window_gone "^$1\$"
    focus "$EDITOR"
}

start_editor "$WORK/missing.htm"
check_window "HTML Editor" # the message that the file cannot be read
focus "$(wait_window "^HTML Editor$")"
key Return
wait_window_gone "^HTML Editor$"
focus "$EDITOR"

for step in "ctrl+f Find" "ctrl+r Replace" "ctrl+F1 Document Properties" "F11 Quorvel HTML Editor 3.0 Help"; do
    keys=${step%% *}
    title=${step#* }
    key "$keys"
    check_window "$title"
    close_window "$title"
done
key alt+h b
check_window "About HTML Editor"
close_window "About HTML Editor"
key alt+t d
check_window "Script Debugger"
close_window "Script Debugger"
