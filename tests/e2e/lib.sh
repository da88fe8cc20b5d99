#!/usr/bin/env bash
# Helpers for real-window scenarios: the built program runs under Xvfb with openbox and is
# driven with xdotool as a person would drive it. A failing step keeps a screenshot.

set -uo pipefail

E2E_SHOTS=${E2E_SHOTS:-$(pwd)/e2e-shots}
mkdir -p "$E2E_SHOTS"

fail() {
    local shot="$E2E_SHOTS/${SCENARIO:-scenario}-failure.png"
    import -window root "$shot" 2>/dev/null || true
    echo "FAIL: $*  (screenshot: $shot)" >&2
    # Called inside $(...) this runs in a subshell: end the scenario's own shell too.
    [ "$BASHPID" != "$$" ] && kill -TERM $$
    exit 1
}

# Starts the program in the background with the given arguments; its pid goes to APP_PID.
start_app() {
    "$EDITOR_BIN" "$@" >"$WORK/app.log" 2>&1 &
    APP_PID=$!
    echo "$APP_PID" >"$WORK/app.pid"
}

# Starts the program with the given arguments, passes its splash with a key and focuses the
# editor, whose window id goes to EDITOR.
start_editor() {
    local splash
    start_app "$@"
    splash=$(wait_app_window) || exit 1
    focus "$splash"
    key a
    EDITOR=$(wait_window "^Quorvel Lumetta HTML Editor 3.0-Untitled$") || exit 1
    focus "$EDITOR"
}

# Waits until a visible window whose title matches the pattern exists; prints its id.
wait_window() {
    local pattern=$1 timeout=${2:-15} id
    for _ in $(seq $((timeout * 10))); do
        id=$(xdotool search --onlyvisible --name "$pattern" 2>/dev/null | tail -n 1)
        if [ -n "$id" ]; then
            echo "$id"
            return 0
        fi
        sleep 0.1
    done
    fail "no window titled like '$pattern' within ${timeout}s"
}

# Waits until no visible window matches the pattern.
wait_window_gone() {
    local pattern=$1 timeout=${2:-15}
    for _ in $(seq $((timeout * 10))); do
        xdotool search --onlyvisible --name "$pattern" >/dev/null 2>&1 || return 0
        sleep 0.1
    done
    fail "window '$pattern' still open after ${timeout}s"
}

# Waits for the first visible window of the program (the splash has no title).
wait_app_window() {
    local id
    for _ in $(seq 150); do
        id=$(xdotool search --onlyvisible --pid "$APP_PID" 2>/dev/null | tail -n 1)
        if [ -n "$id" ]; then
            echo "$id"
            return 0
        fi
        sleep 0.1
    done
    fail "the program showed no window"
}

wait_exit() {
    local timeout=${1:-15}
    for _ in $(seq $((timeout * 10))); do
        kill -0 "$APP_PID" 2>/dev/null || return 0
        sleep 0.1
    done
    fail "the program is still running after ${timeout}s"
}

focus() { xdotool windowactivate --sync "$1" 2>/dev/null || xdotool windowfocus --sync "$1"; sleep 0.3; }
key() { xdotool key --clearmodifiers --delay 80 "$@"; sleep 0.3; }
type_text() { xdotool type --delay 30 -- "$1"; sleep 0.3; }

# Byte-exact comparison of a file with an expected content given as printf format.
expect_file() {
    local file=$1 format=$2
    [ -f "$file" ] || fail "$file was not written"
    printf "$format" >"$WORK/expected"
    cmp -s "$file" "$WORK/expected" || fail "$file differs: $(od -c "$file" | head -5)"
}

# Picks a file in the file dialog titled $1 that is open now, replacing the name it starts from.
choose_file() {
    local dialog
    dialog=$(wait_window "$1") || exit 1
    focus "$dialog"
    key ctrl+a
    type_text "$2"
    key Return
    wait_window_gone "^$1"
}

# Waits for the box or window titled like the pattern, presses the keys in it and waits until
# it has gone.
answer() {
    local pattern=$1 box
    shift
    box=$(wait_window "$pattern") || exit 1
    focus "$box"
    key "$@"
    wait_window_gone "$pattern"
}

shot() { import -window root "$E2E_SHOTS/$1.png" 2>/dev/null || true; }

# The Script Debugger's engine process, a child of the program; empty when there is none.
engine_pid() {
    local stat pid comm state ppid rest
    for stat in /proc/[0-9]*/stat; do
        # "PID (NAME) STATE PPID ..."
        { read -r pid comm state ppid rest <"$stat"; } 2>/dev/null || continue
        if [ "$comm" = "(script-host)" ] && [ "$ppid" = "$APP_PID" ]; then
            echo "$pid"
            return 0
        fi
    done
}

# Waits until the engine process with this id has ended.
wait_pid_gone() {
    local pid=$1 timeout=${2:-30}
    for _ in $(seq $((timeout * 10))); do
        kill -0 "$pid" 2>/dev/null || return 0
        sleep 0.1
    done
    fail "process $pid still runs after ${timeout}s"
}

# Waits until the program has an engine process; prints its id.
wait_engine() {
    local pid
    for _ in $(seq 100); do
        pid=$(engine_pid)
        if [ -n "$pid" ]; then
            echo "$pid"
            return 0
        fi
        sleep 0.1
    done
    fail "no script engine process"
}

# Resident memory of a process in MB.
rss_mb() { awk '/^VmRSS:/ { print int($2 / 1024) }' "/proc/$1/status"; }

# In the Script Debugger with the focus on Run: back to the script box, replace its text with
# the given one, and Run again.
run_script() {
    key shift+Tab
    key shift+Tab
    key ctrl+a
    type_text "$1"
    key Tab
    key Tab
    key space
}
