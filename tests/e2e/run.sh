#!/usr/bin/env bash
# Runs every real-window scenario under a private Xvfb display with openbox.
# Usage: run.sh PROGRAM [SCENARIO...]
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
export EDITOR_BIN=$1
shift
scenarios=("$@")
[ ${#scenarios[@]} -gt 0 ] || scenarios=("$here"/scenarios/*.sh)

# A display number no other run on this machine holds (Xvfb's lock file tells).
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"${TMPDIR:-/tmp}/e2e-display.$$" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 50); do [ -s "${TMPDIR:-/tmp}/e2e-display.$$" ] && break; sleep 0.1; done
display=:$(head -n 1 "${TMPDIR:-/tmp}/e2e-display.$$")
rm -f "${TMPDIR:-/tmp}/e2e-display.$$"
export DISPLAY=$display
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
openbox >/dev/null 2>&1 &
wm=$!
sleep 1
trap 'kill $wm $xvfb 2>/dev/null' EXIT
export QT_QPA_PLATFORM=xcb
unset QT_QPA_PLATFORMTHEME

status=0
for scenario in "${scenarios[@]}"; do
    name=$(basename "$scenario" .sh)
    export SCENARIO=$name
    export WORK
    WORK=$(mktemp -d)
    export HOME=$WORK
    if bash "$scenario"; then
        echo "PASS: $name"
    else
        echo "FAIL: $name"
        [ -f "$WORK/app.log" ] && sed 's/^/  app: /' "$WORK/app.log" | tail -20
        status=1
    fi
    # Only the program this scenario started: other runs may share the machine.
    [ -f "$WORK/app.pid" ] && kill "$(cat "$WORK/app.pid")" 2>/dev/null
    sleep 0.3
done
exit $status
