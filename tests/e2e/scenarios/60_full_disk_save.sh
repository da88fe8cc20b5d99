#!/usr/bin/env bash
# Save onto a file system that is really full (a small tmpfs, filled up): Yes to the overwrite
# question, then a message box instead of an emptied file. The old file keeps its bytes, no
# temporary file is left, and the text is still in the editor (saved elsewhere afterwards).
source "$(dirname "$0")/../lib.sh"

disk=$WORK/disk
mkdir -p "$disk"
if ! mount -t tmpfs -o size=256k tmpfs "$disk" 2>/dev/null; then
    echo "SKIP: $SCENARIO needs to mount a small tmpfs (root, and a kernel that allows it)"
    exit 0
fi
trap 'umount -l "$disk" 2>/dev/null' EXIT
printf 'old page\r\n' >"$disk/page.htm"
dd if=/dev/zero of="$disk/filler" bs=4k 2>/dev/null
[ "$(df --output=avail "$disk" | tail -n 1 | tr -d ' ')" = 0 ] || fail "the tmpfs is not full"

start_editor
type_text "<p>new text</p>"
key ctrl+s
dialog=$(wait_window "Save") || exit 1
focus "$dialog"
key ctrl+a
type_text "$disk/page.htm"
key Return
# The overwrite question names the file.
question=$(wait_window "^Save scene$") || exit 1
focus "$question"
key y
message=$(wait_window "^HTML Editor$") || exit 1
shot 60-full-disk-message
expect_file "$disk/page.htm" 'old page\r\n'
[ "$(ls -A "$disk" | sort | tr '\n' ' ')" = "filler page.htm " ] || fail "left on the disk: $(ls -A "$disk")"
focus "$message"
key Return
wait_window_gone "^HTML Editor$"

# The text is intact: it saves in full where there is room.
focus "$EDITOR"
key ctrl+s
choose_file "Save" "$WORK/copy.htm"
expect_file "$WORK/copy.htm" '<p>new text</p>\r\n'
focus "$EDITOR"
key alt+F4
question=$(wait_window "^Save\?$") || exit 1
focus "$question"
key n
wait_exit
