#!/usr/bin/env bash
# The Debian package: built with CPack, installed with apt-get, started through its desktop
# entry's Exec line with a file, as a file manager's "Open with" would. The file's bytes are
# in the document, and the licence agreement is found beside the installed program; the
# window's class is the one the desktop entry names, so the desktop ties the window to its
# launcher; the manual page, the icons and the version are in place. The package is removed
# again afterwards unless it was installed before.
source "$(dirname "$0")/../lib.sh"

if [ "$(id -u)" != 0 ] || ! command -v apt-get >/dev/null; then
    echo "SKIP: installing a package needs root and apt-get"
    exit 0
fi
build=$(cd "$(dirname "$EDITOR_BIN")/.." && pwd)
# As `cmake --build build --target package` makes it, from the finished build.
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$WORK/package" >"$WORK/package.log" 2>&1 ||
    fail "package: $(tail -5 "$WORK/package.log")"
deb=$(ls "$WORK"/package/html-editor_*_amd64.deb 2>/dev/null | head -n 1)
[ -n "$deb" ] || fail "no html-editor_<version>_amd64.deb made"

installed_before=$(dpkg-query -W -f='${Status}' html-editor 2>/dev/null | grep -c "install ok installed")
if [ "$installed_before" = 0 ]; then
    trap 'apt-get remove -y -q html-editor >/dev/null 2>&1' EXIT
fi
(cd "$(dirname "$deb")" && DEBIAN_FRONTEND=noninteractive apt-get install -y -q \
    --no-install-recommends "./$(basename "$deb")") >"$WORK/apt.log" 2>&1 ||
    fail "apt-get install: $(tail -5 "$WORK/apt.log")"

entry=/usr/share/applications/html-editor.desktop
[ -f "$entry" ] || fail "no desktop entry at $entry"
grep -q "^MimeType=.*text/html" "$entry" || fail "the desktop entry lost its MIME types"
[ -f /usr/lib/html-editor/License.txt ] || fail "License.txt is not beside the program"
for icon in 16x16/apps/html-editor.png 48x48/apps/html-editor.png scalable/apps/html-editor.svg; do
    [ -f "/usr/share/icons/hicolor/$icon" ] || fail "no icon /usr/share/icons/hicolor/$icon"
done
man -w html-editor >/dev/null 2>&1 || fail "man html-editor finds no manual page"
version=$(dpkg-query -W -f='${Version}' html-editor)
html-editor --version | head -n 1 | grep -qF " $version" ||
    fail "package $version, html-editor --version says: $(html-editor --version | head -n 1)"

printf '<p>caf\xe9 \xe2\x82\xac</p>\r\n' >"$WORK/page.htm"
read -ra words <<<"$(sed -n 's/^Exec=//p' "$entry")"
for i in "${!words[@]}"; do
    [ "${words[$i]}" = "%F" ] && words[$i]="$WORK/page.htm"
done
command -v "${words[0]}" >/dev/null || fail "the Exec line's program '${words[0]}' is not on the path"
EDITOR_BIN=${words[0]}
start_editor "${words[@]:1}"
# WM_CLASS(STRING) = "instance", "class"
class=$(xprop -id "$EDITOR" WM_CLASS | sed -n 's/.*= ".*", "\(.*\)"$/\1/p')
wmclass=$(sed -n 's/^StartupWMClass=//p' "$entry")
[ -n "$class" ] && [ "$class" = "$wmclass" ] ||
    fail "the window's class is '$class', the desktop entry's StartupWMClass '$wmclass'"
key ctrl+s
choose_file "Save" "$WORK/saved.htm"
expect_file "$WORK/saved.htm" '<p>caf\xe9 \xe2\x82\xac</p>\r\n\r\n'

# The licence agreement opens from the installed program's folder.
focus "$EDITOR"
key alt+h
key l
wait_window "^License$" >/dev/null || exit 1
shot 60-installed
