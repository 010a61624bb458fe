#!/usr/bin/env bash
# Installs what is missing, builds Veltrona and installs it into PREFIX
# (default /usr/local): the program, its resources, the desktop entry, icons
# and AppStream metadata. Usage: install.sh [PREFIX]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
prefix="${1:-/usr/local}"
bash "$root/scripts/install-deps.sh"
bash "$root/scripts/build.sh" "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --install "$root/build" --prefix "$prefix"
# Let the desktop see the new entry and icons at once where it can.
command -v update-desktop-database >/dev/null && update-desktop-database -q "$prefix/share/applications" || true
command -v gtk-update-icon-cache >/dev/null && gtk-update-icon-cache -q -t "$prefix/share/icons/hicolor" || true
echo "Veltrona is installed in $prefix: start it from the desktop's menu or as $prefix/bin/veltrona."
