#!/usr/bin/env bash
# Time from starting the program to its splash window on screen, under Xvfb with openbox.
# Usage: bench/document/startup.sh build/src/html-editor [runs]
set -uo pipefail
program=$(readlink -f "$1")
runs=${2:-10}
display=:$((200 + RANDOM % 50))
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
export DISPLAY=$display
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
openbox >/dev/null 2>&1 &
wm=$!
sleep 1
trap 'kill $wm $xvfb 2>/dev/null' EXIT
export QT_QPA_PLATFORM=xcb
for _ in $(seq "$runs"); do
    start=$(date +%s%N)
    "$program" >/dev/null 2>&1 &
    pid=$!
    until xdotool search --onlyvisible --pid "$pid" >/dev/null 2>&1; do sleep 0.005; done
    end=$(date +%s%N)
    echo "$(( (end - start) / 1000000 )) ms"
    kill "$pid"
    wait "$pid" 2>/dev/null
done | sort -n | awk '{a[NR]=$1} END {printf "splash on screen: min %d ms, median %d ms, max %d ms over %d runs\n", a[1], a[int((NR+1)/2)], a[NR], NR}'
