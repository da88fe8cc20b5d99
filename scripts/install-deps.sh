#!/usr/bin/env bash
# Installs the Debian 12 packages the editor and its tests need. Run as root.
set -euo pipefail
packages=(
    cmake ninja-build g++ pkg-config dpkg-dev file
    qt6-base-dev qt6-declarative-dev libqscintilla2-qt6-dev libgl-dev qt6-qpa-plugins
    xvfb xauth xdotool x11-utils openbox imagemagick xclip fonts-dejavu-core fonts-liberation2
    hardinfo xdg-utils
    # the Debian package and its checks: icons drawn from the SVG, lintian, the validators
    librsvg2-bin lintian appstream desktop-file-utils
    acl attr
)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -q
    apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
