#!/usr/bin/env bash
# Text typed with an accent, then Open of a Windows-1252 page: the page's letters join the
# document as UTF-8, the typed text shows as it did, and a letter typed next lands after the
# page. The saved file is valid UTF-8 holding both texts.
source "$(dirname "$0")/../lib.sh"

printf '<p>cr\xe8me \x80</p>' >"$WORK/legacy.htm"
start_editor
editor=$EDITOR
type_text "Caf"
# A key the keyboard map lacks: xdotool maps it for the moment.
key eacute
type_text " "
key ctrl+o
choose_file "Open" "$WORK/legacy.htm"
focus "$editor"
type_text "!"
shot 16-page-opened-into-utf8
key ctrl+s
choose_file "Save" "$WORK/out.htm"
expect_file "$WORK/out.htm" 'Caf\xc3\xa9 <p>cr\xc3\xa8me \xe2\x82\xac</p>!\r\n'
iconv -f UTF-8 -t UTF-8 "$WORK/out.htm" >/dev/null || fail "the saved file is not UTF-8"
