#!/usr/bin/env bash
# A German user loads a script saved as Unicode (UTF-16 with its mark) into the Script
# Debugger with Qt's open dialog: it runs in German (the box's title shows CDbl("1,5") and the
# locale number), and Save Script writes it back in UTF-16: its bytes and a line end.
source "$(dirname "$0")/../lib.sh"

{
    printf '\xff\xfe'
    printf 'MsgBox "Caf\xc3\xa9 \xe2\x82\xac", 0, "Result " & CDbl("1,5") & " " & GetLocale()' |
        iconv -f UTF-8 -t UTF-16LE
} >"$WORK/unicode.vbs"

# A German session: LANG alone, as a desktop sets it.
unset LC_ALL LC_NUMERIC LC_TIME LC_MESSAGES
export LANG=de_DE.UTF-8
start_editor
editor=$EDITOR
key alt+t
key d
debugger=$(wait_window "^Script Debugger$") || exit 1
focus "$debugger"
# From the script box: the option button, Run, Load Script.
key Tab
key Tab
key Tab
key space
choose_file "Open" "$WORK/unicode.vbs"
focus "$debugger"
shot 33-loaded
key shift+Tab
key space
box=$(wait_window "^Result 1,5 1031$") || exit 1
focus "$box"
shot 33-msgbox
key Return
wait_window_gone "^Result"
focus "$debugger"
# From Run: Load Script, Save Script.
key Tab
key Tab
key space
choose_file "Save" "$WORK/saved.vbs"
{
    cat "$WORK/unicode.vbs"
    printf '\r\0\n\0'
} >"$WORK/expected-saved"
[ -f "$WORK/saved.vbs" ] || fail "the script was not saved"
cmp -s "$WORK/saved.vbs" "$WORK/expected-saved" ||
    fail "the saved script differs: $(od -c "$WORK/saved.vbs" | head -5)"
focus "$debugger"
key alt+F4
wait_window_gone "^Script Debugger$"
focus "$editor"
key alt+F4
wait_exit
