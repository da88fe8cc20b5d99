#!/usr/bin/env bash
# Save over a page that has a second hard link, belongs to another user and carries an ACL entry
# and an extended attribute: both names show the new text, and the owner, group, mode, ACL and
# attribute are those the file had. (Another owner, the ACL and the attribute are set up only when
# run as root, as CI runs.)
source "$(dirname "$0")/../lib.sh"

page=$WORK/site/page.htm
mkdir -p "$WORK/site"
printf 'old page\r\n' >"$page"
ln "$page" "$WORK/site/index.htm"
identity() { stat -c '%i %u %g %a' "$page"; }
if [ "$(id -u)" = 0 ]; then
    chown 12345:12345 "$page"
    chmod 0640 "$page"
    setfacl -m u:23456:rw "$page" || fail "setfacl"
    setfattr -n user.origin -v scanner "$page" || fail "setfattr"
fi
before=$(identity)
acl_before=$(getfacl -c "$page" 2>/dev/null)

start_editor
type_text "<p>new text</p>"
key ctrl+s
dialog=$(wait_window "Save") || exit 1
focus "$dialog"
key ctrl+a
type_text "$page"
key Return
answer "^Save scene$" y
expect_file "$page" '<p>new text</p>\r\n'
expect_file "$WORK/site/index.htm" '<p>new text</p>\r\n'
[ "$(identity)" = "$before" ] || fail "the file changed from '$before' to '$(identity)'"
[ "$(getfacl -c "$page" 2>/dev/null)" = "$acl_before" ] || fail "ACL changed: $(getfacl -c "$page")"
if [ "$(id -u)" = 0 ]; then
    origin=$(getfattr --absolute-names --only-values -n user.origin "$page" 2>&1)
    [ "$origin" = scanner ] || fail "extended attribute lost: '$origin'"
fi
[ "$(ls -A "$WORK/site" | sort | tr '\n' ' ')" = "index.htm page.htm " ] ||
    fail "left beside it: $(ls -A "$WORK/site")"
focus "$EDITOR"
key alt+F4
answer "^Save\?$" n
wait_exit
