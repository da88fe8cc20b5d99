#!/usr/bin/env bash
# A loop inside a promise job: Escape stops it at once (its engine process ends) and the next
# run works. Then an endless loop: after the time limit the question comes, and Return, its
# default answer, stops the script; the engine and its module stay. Last, the close box during
# a run stops it at once and closes the window.
source "$(dirname "$0")/../lib.sh"

start_editor
editor=$EDITOR
type_text "<p>keep</p>"
key alt+t
key d
debugger=$(wait_window "^Script Debugger$") || exit 1
focus "$debugger"
type_text 'var kept = "module"; Promise.resolve().then(function () { for (;;) {} });'
key Tab
key Up
key Tab
key space
engine=$(wait_engine) || exit 1
sleep 1.5
kill -0 "$engine" 2>/dev/null || fail "the engine ended by itself"
shot 34-running
key Escape
wait_pid_gone "$engine" 3
sleep 0.5


run_script 'var kept = "module"; for (;;) {}'
engine=$(wait_engine) || exit 1
question=$(wait_window "^Script still running$" 25) || exit 1
focus "$question"
shot 34-question
key Return
wait_window_gone "^Script still running$"
sleep 0.5
focus "$debugger"
run_script 'alert(kept);'
box=$(wait_window "^HTML Editor$" 5) || exit 1
[ "$(engine_pid)" = "$engine" ] || fail "the stop after the question ended the engine"
focus "$box"
key Return
wait_window_gone "^HTML Editor$"
focus "$debugger"
run_script 'for (;;) {}'
sleep 1
key alt+F4
wait_window_gone "^Script Debugger$" 3
wait_pid_gone "$engine" 3
focus "$editor"
key ctrl+s
choose_file "Save" "$WORK/page.htm"
expect_file "$WORK/page.htm" '<p>keep</p>\r\n'
focus "$editor"
key alt+F4
question=$(wait_window "^Save\?$") || exit 1
focus "$question"
key n
wait_exit
