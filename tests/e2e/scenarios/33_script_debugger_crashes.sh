#!/usr/bin/env bash
# Scripts that crash the JScript engine (a deep array turned into text, a 100k Proxy chain, a
# RegExp with 100k nested groups, a 1e6 promise chain) end only the engine's process: after each
# the debugger runs the next script, and the document typed before saves byte for byte.
source "$(dirname "$0")/../lib.sh"

start_editor
editor=$EDITOR
type_text "<p>keep me</p>"
key alt+t
key d
debugger=$(wait_window "^Script Debugger$") || exit 1
focus "$debugger"
# Javascript: from the script box, Tab to the option buttons and Up; Tab on to Run.
type_text 'alert("ready");'
key Tab
key Up
key Tab
key space


# The engine answers: its box comes and goes.
expect_alive() {
    local box
    box=$(wait_window "^HTML Editor$") || exit 1
    focus "$box"
    key Return
    wait_window_gone "^HTML Editor$"
    focus "$debugger"
}

expect_alive
cases=(
    'var a = []; for (var i = 0; i < 30000; i++) a = [a]; String(a);'
    'var p = {}; for (var i = 0; i < 100000; i++) p = new Proxy(p, {}); p.x;'
    'new RegExp("(".repeat(100000) + "a" + ")".repeat(100000)).test("a");'
    'var p = Promise.resolve(0); for (var i = 0; i < 1e6; i++) p = p.then(function (v) { return v + 1; });'
)
for code in "${cases[@]}"; do
    engine=$(wait_engine) || exit 1
    # An engine that survives a case says so in a box; one that does not simply ends.
    run_script "$code alert(\"survived\");"
    outcome=""
    for _ in $(seq 600); do
        if ! kill -0 "$engine" 2>/dev/null; then
            outcome=crashed
            break
        fi
        if xdotool search --onlyvisible --name "^HTML Editor$" >/dev/null 2>&1; then
            outcome=survived
            expect_alive
            break
        fi
        sleep 0.1
    done
    [ -n "$outcome" ] || fail "the run neither ended nor crashed its engine"
    echo "$outcome: $code"
    kill -0 "$APP_PID" 2>/dev/null || fail "the editor ended with the engine"
    sleep 0.5
    run_script 'alert("still here");'
    expect_alive
done
shot 33-four-crashes-listed
key alt+F4
wait_window_gone "^Script Debugger$"
focus "$editor"
key ctrl+s
choose_file "Save" "$WORK/page.htm"
expect_file "$WORK/page.htm" '<p>keep me</p>\r\n'
focus "$editor"
key alt+F4
question=$(wait_window "^Save\?$") || exit 1
focus "$question"
key n
wait_exit
