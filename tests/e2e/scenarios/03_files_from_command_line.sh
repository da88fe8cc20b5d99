#!/usr/bin/env bash
# `html-editor FILE...`: after the splash the document holds the files' bytes in order, a file
# that cannot be read is reported and the others still load, and Save proposes the last name.
# --help and --version answer on standard output without a display.
source "$(dirname "$0")/../lib.sh"

DISPLAY= "$EDITOR_BIN" --help >"$WORK/help.txt" 2>&1 || fail "--help failed"
grep -q "^Usage: html-editor \[FILE\]" "$WORK/help.txt" || fail "--help printed $(cat "$WORK/help.txt")"
DISPLAY= "$EDITOR_BIN" --version | grep -q "^html-editor [0-9]" || fail "--version printed nothing"

printf '<p>caf\xe9</p>\r\n' >"$WORK/one.htm"
printf 'two' >"$WORK/two.txt"
cd "$WORK" || fail "no work folder"
start_editor one.htm missing.htm two.txt
box=$(wait_window "^HTML Editor$") || exit 1
focus "$box"
shot 03-unreadable-file
key Return
wait_window_gone "^HTML Editor$"
focus "$EDITOR"
key ctrl+s
dialog=$(wait_window "Save") || exit 1
focus "$dialog"
# The dialog starts from two.txt: Return saves over it after the overwrite question.
key Return
answer "^Save scene$" y
expect_file "$WORK/two.txt" '<p>caf\xe9</p>\r\ntwo\r\n'
