#!/usr/bin/env bash
# `html-editor FILE...`: one key on the one splash, and each file opens in a window of its own
# holding that file alone; a file that cannot be read is reported in its window; Save in each
# window proposes its own file and writes only that window's text. The display is given as
# Qt's -display option alone, so the further windows can only find it by having it handed on. --help and --version answer
# on standard output without a display, a wrong option gets the usage and status 2.
source "$(dirname "$0")/../lib.sh"

DISPLAY= "$EDITOR_BIN" --help >"$WORK/help.txt" 2>&1 || fail "--help failed"
grep -q "^Usage: html-editor \[OPTION\]... \[FILE\]" "$WORK/help.txt" ||
    fail "--help printed $(cat "$WORK/help.txt")"
DISPLAY= "$EDITOR_BIN" --version | grep -q "^html-editor [0-9]" || fail "--version printed nothing"
DISPLAY= "$EDITOR_BIN" --bogus one.htm >"$WORK/out.txt" 2>"$WORK/err.txt"
status=$?
[ $status -eq 2 ] || fail "an unknown option ended with status $status"
[ -s "$WORK/out.txt" ] && fail "an unknown option printed on standard output"
grep -q "^Usage: html-editor" "$WORK/err.txt" || fail "no usage for an unknown option: $(cat "$WORK/err.txt")"

printf '<p>caf\xe9</p>\r\n' >"$WORK/one.htm"
printf 'two' >"$WORK/two.txt"
cd "$WORK" || fail "no work folder"
display=$DISPLAY
DISPLAY= start_app -display "$display" one.htm missing.htm two.txt
splash=$(wait_app_window) || exit 1
focus "$splash"
key a

# The window holding the named file, by the file its process was started for.
window_of() {
    local id pid
    for id in $(xdotool search --onlyvisible --name "^Quorvel Lumetta HTML Editor 3.0-Untitled$"); do
        pid=$(xdotool getwindowpid "$id" 2>/dev/null) || continue
        if [ "$pid" = "$APP_PID" ]; then
            [ "$1" = first ] && echo "$id"
        elif tr '\0' '\n' <"/proc/$pid/cmdline" | grep -qx "file://$WORK/$1"; then
            echo "$id"
        fi
    done
}
for _ in $(seq 150); do
    [ "$(xdotool search --onlyvisible --name "^Quorvel Lumetta HTML Editor 3.0-Untitled$" | wc -l)" -ge 3 ] && break
    sleep 0.1
done
first=$(window_of first)
second=$(window_of two.txt)
missing=$(window_of missing.htm)
[ -n "$first" ] && [ -n "$second" ] && [ -n "$missing" ] ||
    fail "three windows expected: first '$first', two.txt '$second', missing.htm '$missing'"
# Only the first window passed a splash; no other splash waits for a key.
box=$(wait_window "^HTML Editor$") || exit 1
shot 03-three-windows
focus "$box"
key Return
wait_window_gone "^HTML Editor$"
second_pid=$(xdotool getwindowpid "$second")
missing_pid=$(xdotool getwindowpid "$missing")

# Each window saves its own file alone: the dialog starts from that file, Return, Yes.
save_over_own_file() {
    focus "$1"
    key ctrl+s
    dialog=$(wait_window "Save") || exit 1
    focus "$dialog"
    key Return
    answer "^Save scene$" y
}
save_over_own_file "$first"
expect_file "$WORK/one.htm" '<p>caf\xe9</p>\r\n\r\n'
save_over_own_file "$second"
expect_file "$WORK/two.txt" 'two\r\n'

# The windows close one by one; each process ends with its window.
for id in "$second" "$first"; do
    focus "$id"
    key alt+F4
    answer "^Save\?$" n
done
focus "$missing"
key alt+F4
wait_exit
for pid in $second_pid $missing_pid; do
    for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    kill -0 "$pid" 2>/dev/null && { kill "$pid"; fail "the window of a further file did not end"; }
done
exit 0
