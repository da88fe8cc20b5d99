#!/usr/bin/env bash
# An endless JScript loop in the Script Debugger: after the time limit the user is asked, No
# stops the script, the stop is listed, and the same window runs the next script.
source "$(dirname "$0")/../lib.sh"

start_editor
editor=$EDITOR
key alt+t
key d
debugger=$(wait_window "^Script Debugger$") || exit 1
focus "$debugger"
type_text 'var i = 0; while (true) { i++; }'
# To the option buttons; Up selects Javascript; then Run.
key Tab
key Up
key Tab
key space
question=$(wait_window "^Script still running$" 25) || exit 1
shot 31-question
focus "$question"
key n
wait_window_gone "^Script still running$"
focus "$debugger"
shot 31-stopped
# The script box still holds the loop; replace it and run again in the same window.
key shift+Tab
key shift+Tab
key ctrl+a
type_text 'alert("still working " + (i > 0));'
key Tab
key Tab
key space
box=$(wait_window "^HTML Editor$") || exit 1
focus "$box"
key Return
wait_window_gone "^HTML Editor$"
focus "$debugger"
key alt+F4
wait_window_gone "^Script Debugger$"
focus "$editor"
key alt+F4
wait_exit
