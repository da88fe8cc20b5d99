#!/usr/bin/env bash
# Builds the Debian package from a finished build and checks it: lintian, appstreamcli and
# desktop-file-validate report no error or warning; the package holds the icons at every size,
# the manual page, copyright and changelog; its version is the program's; Installed-Size is
# what it installs; the program is built hardened. Usage: check_package.sh BUILD_DIR PROGRAM
set -u
build=$1
program=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
faults=0
fault() {
    echo "FAULT: $*" >&2
    faults=$((faults + 1))
}
need() {
    command -v "$1" >/dev/null || {
        echo "FAULT: $1 is not installed (scripts/install-deps.sh installs it)" >&2
        exit 1
    }
}
for tool in cpack lintian appstreamcli desktop-file-validate dpkg-deb readelf file; do need "$tool"; done

# The package, made the way `cmake --build build --target package` makes it, into a folder
# of its own.
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 || {
    cat "$work/cpack.log" >&2
    echo "FAULT: cpack failed" >&2
    exit 1
}
deb=$(ls "$work"/out/html-editor_*_amd64.deb 2>/dev/null | head -n 1)
[ -n "$deb" ] || { echo "FAULT: cpack made no html-editor_<version>_amd64.deb" >&2; exit 1; }
echo "package: $(basename "$deb")"

# lintian: no error and no warning; the informational tags are listed for the record.
lintian --display-info --fail-on error,warning "$deb" >"$work/lintian.log" 2>&1
status=$?
sed 's/^/lintian: /' "$work/lintian.log"
if [ $status -ne 0 ] || grep -qE '^[EW]: ' "$work/lintian.log"; then
    fault "lintian reports errors or warnings"
fi

dpkg-deb -x "$deb" "$work/root"
root=$work/root
entry=$root/usr/share/applications/html-editor.desktop
metainfo=$(ls "$root"/usr/share/metainfo/*.metainfo.xml 2>/dev/null | head -n 1)

# The desktop entry: valid (hints are allowed), and it offers the editor for every kind of
# file it reads, by the MIME types the system gives those names.
if [ -f "$entry" ]; then
    desktop-file-validate "$entry" >"$work/desktop.log" 2>&1
    status=$?
    sed 's/^/desktop-file-validate: /' "$work/desktop.log"
    if [ $status -ne 0 ] || grep -qE '(error|warning): ' "$work/desktop.log"; then
        fault "desktop-file-validate reports errors or warnings"
    fi
    types=";$(sed -n 's/^MimeType=//p' "$entry")"
    for ext in html htm css js vbs mht txt; do
        found=
        for type in $(awk -F: -v g="*.$ext" '$3 == g { print $2 }' /usr/share/mime/globs2); do
            [[ "$types" == *";$type;"* ]] && found=$type
        done
        [ -n "$found" ] || fault "the desktop entry has no MIME type for .$ext files"
    done
    for key in Keywords StartupWMClass; do
        grep -q "^$key=." "$entry" || fault "the desktop entry has no $key"
    done
else
    fault "no desktop entry at /usr/share/applications/html-editor.desktop"
fi

# AppStream: the metainfo file alone, then with the tree it points into (desktop entry, icon).
if [ -n "$metainfo" ]; then
    for run in "validate --no-net --explain $metainfo" "validate-tree --no-net $root"; do
        # shellcheck disable=SC2086
        appstreamcli $run >"$work/appstream.log" 2>&1
        status=$?
        sed 's/^/appstreamcli: /' "$work/appstream.log"
        if [ $status -ne 0 ] || grep -qE '^[EW]: ' "$work/appstream.log"; then
            fault "appstreamcli ${run%% *} reports errors or warnings"
        fi
    done
else
    fault "no AppStream metainfo in /usr/share/metainfo"
fi

# Icons at the sizes desktops ask for, each as large as its folder says, and a scalable one.
for size in 16 22 24 32 48 64 128 256 512; do
    icon=$root/usr/share/icons/hicolor/${size}x${size}/apps/html-editor.png
    if [ ! -f "$icon" ]; then
        fault "no ${size}x${size} icon"
    elif ! file "$icon" | grep -q "PNG image data, $size x $size,"; then
        fault "the ${size}x${size} icon is $(file -b "$icon")"
    fi
done
file "$root/usr/share/icons/hicolor/scalable/apps/html-editor.svg" 2>/dev/null | grep -q 'SVG' ||
    fault "no scalable SVG icon"

for doc in usr/share/man/man1/html-editor.1.gz usr/share/doc/html-editor/copyright \
    usr/share/doc/html-editor/changelog.gz usr/lib/html-editor/License.txt; do
    [ -f "$root/$doc" ] || fault "no /$doc"
done

# One version everywhere: the package's, the program's --version, the manual page's.
version=$(dpkg-deb -f "$deb" Version)
"$program" --version 2>/dev/null | head -n 1 | grep -qF " $version" ||
    fault "package version $version, the program says: $("$program" --version 2>&1 | head -n 1)"
zcat "$root/usr/share/man/man1/html-editor.1.gz" | grep -q "^\.TH .*html-editor $version\"" ||
    fault "the manual page does not name version $version"

# Installed-Size: about what the package installs. dpkg-gencontrol counts every file's size in
# whole KiB and 1 KiB for each folder; CPack counts a folder as 4 KiB, which is what it takes
# on disk. Within a tenth of each other (a file counted twice would be far off).
counted=0
while IFS= read -r -d '' path; do
    if [ -f "$path" ] && [ ! -L "$path" ]; then
        counted=$((counted + ($(stat -c %s "$path") + 1023) / 1024))
    else
        counted=$((counted + 1))
    fi
done < <(find "$root" -mindepth 1 -print0)
declared=$(dpkg-deb -f "$deb" Installed-Size)
difference=$((declared > counted ? declared - counted : counted - declared))
if [ $((difference * 10)) -gt "$counted" ]; then
    fault "Installed-Size is $declared KiB, the package installs $counted KiB"
fi
echo "Installed-Size: $declared KiB (counted $counted KiB)"

maintainer=$(dpkg-deb -f "$deb" Maintainer)
[[ "$maintainer" =~ ^[^\<]+\ \<[^@\>]+@[^\>]+\>$ ]] || fault "Maintainer '$maintainer'"

# Hardening: position-independent, relocations read-only and bound at start-up, checked
# string and memory calls, stack protector.
binary=$root/usr/lib/html-editor/html-editor
header=$(readelf -h "$binary")
segments=$(readelf -lW "$binary")
dynamic=$(readelf -dW "$binary")
symbols=$(readelf --dyn-syms -W "$binary")
grep -q 'Type:.*DYN' <<<"$header" || fault "the program is not position-independent"
grep -q GNU_RELRO <<<"$segments" || fault "the program has no read-only relocations"
grep -qE 'BIND_NOW|FLAGS.*\bNOW\b' <<<"$dynamic" || fault "the program is not bound at start-up"
grep -qE '__[a-z_]+_chk@' <<<"$symbols" || fault "the program makes no fortified calls"
grep -q '__stack_chk_fail' <<<"$symbols" || fault "the program has no stack protector"

[ $faults -eq 0 ] || { echo "$faults fault(s)" >&2; exit 1; }
echo "package checks passed"
