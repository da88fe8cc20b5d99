#!/usr/bin/env bash
# Export through Qt's real save dialog, Import the file back and Append a web page through the
# real open dialog, then save and check the document's bytes on disk.
source "$(dirname "$0")/../lib.sh"

start_editor
editor=$EDITOR
type_text "<p>abc</p>"

# File, Export, Text File.
key alt+f
key e
key t
choose_file "Save" "$WORK/fragment.txt"
expect_file "$WORK/fragment.txt" '<p>abc</p>\r\n'

# File, Import, Text File: the exported text runs on after the document's.
focus "$editor"
key alt+f
key i
key t
choose_file "Open" "$WORK/fragment.txt"

# File, Append from Webpage: a line end, then the page.
printf '<html>P</html>' >"$WORK/page.htm"
focus "$editor"
# "a" marks both Save As and Append in the File menu: the second press reaches Append.
key alt+f
key a
key a
key Return
choose_file "Open" "$WORK/page.htm"

focus "$editor"
shot 20-editor
key ctrl+s
choose_file "Save" "$WORK/document.htm"
expect_file "$WORK/document.htm" '<p>abc</p><p>abc</p>\r\n\r\n<html>P</html>\r\n'
# Exporting and importing leave the name and title alone.
wait_window "^Quorvel Lumetta HTML Editor 3.0-Untitled$" >/dev/null || exit 1

focus "$editor"
key alt+F4
question=$(wait_window "^Save\?$") || exit 1
focus "$question"
key n
wait_exit
