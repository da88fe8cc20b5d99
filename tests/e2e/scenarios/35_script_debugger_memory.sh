#!/usr/bin/env bash
# Three scripts that each fill their engine past the memory cap: each engine process is ended,
# and the editor's own memory afterwards is within 100 MB of where it was before them.
source "$(dirname "$0")/../lib.sh"

start_editor
editor=$EDITOR
key alt+t
key d
debugger=$(wait_window "^Script Debugger$") || exit 1
focus "$debugger"
type_text 'var warm = 1;'
key Tab
key Up
key Tab
key space
wait_engine >/dev/null || exit 1
sleep 0.5
before=$(rss_mb "$APP_PID")
key shift+Tab
key shift+Tab
key ctrl+a
type_text 'var x = "a".repeat(1e8).split("");'
key Tab
key Tab
for run in 1 2 3; do
    key space
    engine=$(wait_engine) || exit 1
    wait_pid_gone "$engine" 90
    kill -0 "$APP_PID" 2>/dev/null || fail "the editor ended with the engine"
    sleep 0.5
done
after=$(rss_mb "$APP_PID")
shot 35-three-abandoned
echo "editor memory: ${before} MB before, ${after} MB after three scripts past the cap"
[ $((after - before)) -lt 100 ] || fail "the editor kept $((after - before)) MB"
key alt+F4
wait_window_gone "^Script Debugger$"
focus "$editor"
key alt+F4
wait_exit
