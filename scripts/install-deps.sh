#!/usr/bin/env bash
# Installs the Debian 12 packages Veltrona needs to build, run and test.
# Does nothing when they are all present.
set -euo pipefail
# The fonts are those of VELTRONA_FONT_PACKAGES in CMakeLists.txt.
packages=(cmake ninja-build g++ qt6-base-dev libgtest-dev libgmock-dev
          libbenchmark-dev fonts-dejavu-core fonts-liberation2 xvfb xauth python3
          desktop-file-utils appstream dpkg-dev lintian)
missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}"
fi
