#!/usr/bin/env bash
# Help > Website and Help > Online Help and Support hand their address to xdg-open, the
# desktop's opener. With no web browser installed it finds none and gives up: the editor says
# "Could not locate web site!" and then shows the address to copy. With a browser, the browser
# gets the address and no box appears.
source "$(dirname "$0")/../lib.sh"

command -v xdg-open >/dev/null || fail "xdg-open (Debian package xdg-utils) is not installed"

# A machine without a browser: xdg-open looks only for the one BROWSER names, and it is not
# installed (the machine's own browsers, if any, are left out of its search).
export BROWSER=no-browser-installed-$$
command -v "$BROWSER" >/dev/null && fail "$BROWSER exists"
start_editor
editor=$EDITOR
for keys in "alt+h w" "alt+h o"; do
    focus "$editor"
    # shellcheck disable=SC2086
    key $keys
    box=$(wait_window "^HTML Editor$" 20) || exit 1
    focus "$box"
    shot "52-no-browser-${keys// /-}"
    key Return
    # Then the address, selectable, in a box of its own.
    address=
    for _ in $(seq 100); do
        address=$(xdotool search --onlyvisible --name "^HTML Editor$" 2>/dev/null | grep -vx "$box" | tail -n 1)
        [ -n "$address" ] && break
        sleep 0.1
    done
    [ -n "$address" ] || fail "no box with the address after the message"
    focus "$address"
    key ctrl+a ctrl+c
    sleep 0.3
    copied=$(xclip -selection clipboard -o 2>/dev/null)
    case "$keys" in
    *w) [ "$copied" = "http://www.quorvel.example/htmlvantry.html" ] || fail "address box held '$copied'" ;;
    *o) [ "$copied" = "http://www.quorvel.example/help_and_support.html" ] || fail "address box held '$copied'" ;;
    esac
    key Escape
    wait_window_gone "^HTML Editor$"
done
focus "$editor"
key alt+F4
wait_exit

# A browser installed: it receives the address, and the editor shows nothing.
mkdir -p "$WORK/bin"
printf '#!/bin/sh\nprintf "%%s\\n" "$1" >>"%s/browsed"\n' "$WORK" >"$WORK/bin/browser"
chmod +x "$WORK/bin/browser"
export BROWSER=$WORK/bin/browser
start_editor
key alt+h w
for _ in $(seq 100); do [ -s "$WORK/browsed" ] && break; sleep 0.1; done
[ "$(cat "$WORK/browsed" 2>/dev/null)" = "http://www.quorvel.example/htmlvantry.html" ] ||
    fail "the browser got '$(cat "$WORK/browsed" 2>/dev/null)'"
sleep 1
xdotool search --onlyvisible --name "^HTML Editor$" >/dev/null 2>&1 &&
    fail "a box appeared although the browser opened the page"
focus "$EDITOR"
key alt+F4
wait_exit
