#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need, and only
# those that are missing. Usage: install-deps.sh [package...] — the named packages, or
# the project's whole list when none is named.
set -euo pipefail

ZRNOVKA_PACKAGES=(
  g++ cmake make qt6-base-dev libjpeg62-turbo-dev libgtest-dev libbenchmark-dev
  fonts-liberation2 xvfb xauth xdotool x11-utils imagemagick
  desktop-file-utils appstream
  at-spi2-core python3-pyatspi dbus openbox wmctrl procps x11-xserver-utils
)

[ $# -eq 0 ] || ZRNOVKA_PACKAGES=("$@")
missing=()
for package in "${ZRNOVKA_PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends \
    "${missing[@]}" >/dev/null
fi
