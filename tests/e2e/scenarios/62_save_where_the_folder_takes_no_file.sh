#!/usr/bin/env bash
# A user who may write a page but not its folder saves it: the text goes over the file itself
# (same file, same owner), the copy of the old text kept meanwhile in the user's cache folder
# is gone afterwards, and nothing new stands in the folder. Run as root (as CI runs), the
# editor runs as the user nobody, as root may write any folder.
source "$(dirname "$0")/../lib.sh"

site=$WORK/site
mkdir -p "$site" "$WORK/home"
printf 'old page\r\n' >"$site/page.htm"
if [ "$(id -u)" = 0 ]; then
    chmod 0755 "$WORK"
    chown nobody "$site/page.htm" "$WORK/home"
    group=$(id -gn nobody)
    # The editor replaces this shell's program only: the pid the helpers wait on stays its own.
    printf '#!/bin/sh\nexec setpriv --reuid=nobody --regid=%s --clear-groups env HOME=%s "%s" "$@"\n' \
        "$group" "$WORK/home" "$EDITOR_BIN" >"$WORK/as-nobody"
    chmod 0755 "$WORK/as-nobody"
    EDITOR_BIN=$WORK/as-nobody
else
    export HOME=$WORK/home
fi
chmod 0555 "$site"
trap 'chmod 0755 "$site"' EXIT
before=$(stat -c '%i %U %a' "$site/page.htm")

start_editor
type_text "<p>new text</p>"
key ctrl+s
dialog=$(wait_window "Save") || exit 1
focus "$dialog"
key ctrl+a
type_text "$site/page.htm"
key Return
answer "^Save scene$" y
expect_file "$site/page.htm" '<p>new text</p>\r\n'
[ "$(stat -c '%i %U %a' "$site/page.htm")" = "$before" ] || fail "the file changed: $(stat -c '%i %U %a' "$site/page.htm")"
[ "$(ls -A "$site")" = page.htm ] || fail "left in the folder: $(ls -A "$site")"
[ -z "$(ls -A "$WORK/home/.cache/html-editor" 2>/dev/null)" ] ||
    fail "left in the cache: $(ls -A "$WORK/home/.cache/html-editor")"
focus "$EDITOR"
key alt+F4
answer "^Save\?$" n
wait_exit
