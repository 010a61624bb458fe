#!/usr/bin/env bash
# Installs what is missing, builds Veltrona and installs it into PREFIX
# (default /usr/local): the program (stripped), its resources, the desktop
# entry, icons, AppStream metadata, manual page, copyright file and change
# log. Usage: install.sh [PREFIX]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
prefix="${1:-/usr/local}"
bash "$root/scripts/install-deps.sh"
bash "$root/scripts/build.sh" "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
bash "$root/scripts/install-build.sh" "$root/build" "$prefix"
echo "Veltrona is installed in $prefix: start it from the desktop's menu or as $prefix/bin/veltrona."
