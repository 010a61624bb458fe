#!/usr/bin/env bash
# Installs an already built tree into PREFIX: the program stripped of its
# debug information, its resources, the desktop entry, icons, AppStream
# metadata, manual page, copyright file and change log; then lets the
# desktop see the new entry and icons at once where it can.
# Usage: install-build.sh BUILD_DIR PREFIX
set -euo pipefail
build="$1"
prefix="$2"
cmake --install "$build" --prefix "$prefix" --strip
command -v update-desktop-database >/dev/null && update-desktop-database -q "$prefix/share/applications" || true
command -v gtk-update-icon-cache >/dev/null && gtk-update-icon-cache -q -t "$prefix/share/icons/hicolor" || true
