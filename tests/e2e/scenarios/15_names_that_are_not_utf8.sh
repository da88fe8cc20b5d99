#!/usr/bin/env bash
# A page whose name was written on a Latin-1 system ("caf\xE9.html", not UTF-8), given on the
# command line under a C locale: it opens, and Save (the name the dialog proposes, Return, Yes)
# writes over that very file; no "caf\uFFFD.html" appears beside it.
source "$(dirname "$0")/../lib.sh"

name=$(printf 'caf\xe9.html')
printf '<p>old</p>' >"$WORK/$name"
cd "$WORK" || fail "no work folder"
LC_ALL=C start_editor "$name"
focus "$EDITOR"
key ctrl+s
dialog=$(wait_window "Save") || exit 1
focus "$dialog"
shot 15-proposed-name
key Return
answer "^Save scene$" y
expect_file "$WORK/$name" '<p>old</p>\r\n'
[ "$(ls -A "$WORK" | grep -c html)" = 1 ] || fail "beside it: $(ls -A "$WORK" | od -c | head)"
focus "$EDITOR"
key alt+F4
answer "^Save\?$" n
wait_exit
