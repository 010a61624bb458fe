#!/usr/bin/env bash
# Installs what is missing, builds Veltrona and starts it.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/install-deps.sh"
bash "$root/scripts/build.sh" "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: start Veltrona with 'xvfb-run -s \"-screen 0 1280x1024x24\" $root/build/bin/veltrona', or run this command from a desktop session."
  exit 1
fi
exec "$root/build/bin/veltrona"
