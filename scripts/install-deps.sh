#!/usr/bin/env bash
# Installs the Debian packages the project needs, and only those that are missing.
# Usage: install-deps.sh [group|package...]
#   groups: build (configure and compile), run (what the programs read at run time),
#           test (running every test, packaging and linting the .deb included),
#           windows (cross-building the Windows download and testing it under Wine),
#           web (building the web version with emscripten and testing it in Chromium);
#   any other word is a package name; with no argument, every group.
set -euo pipefail

declare -A ZRNOVKA_GROUPS=(
  [build]="g++ cmake make pkgconf qt6-base-dev qt6-base-private-dev qt6-wayland-dev libwayland-dev libjpeg62-turbo-dev libgtest-dev
           libheif-dev libwebp-dev"
  [run]="fonts-liberation2 qt6-translations-l10n"
  [test]="xvfb xauth xdotool x11-utils imagemagick
          at-spi2-core python3-pyatspi dbus openbox wmctrl procps x11-xserver-utils
          desktop-file-utils appstream dpkg-dev file lintian weston qt6-wayland x11-xkb-utils"
  [windows]="g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 mingw-w64-tools nasm ninja-build
             cmake dpkg-dev qt6-base-dev qt6-base-dev-tools libwebp-dev libde265-dev libheif-dev googletest
             g++ wine wine64 nsis wixl zip unzip
             fonts-liberation2 fonts-dejavu-core fontconfig xvfb xauth xdotool x11-utils imagemagick
             openbox"
  [web]="emscripten ninja-build cmake dpkg-dev python3 qt6-base-dev qt6-base-dev-tools chromium nodejs
         fonts-liberation2 fonts-dejavu-core gzip imagemagick"
)

[ $# -gt 0 ] || set -- build run test
packages=()
for word in "$@"; do
  if [ -n "${ZRNOVKA_GROUPS[$word]+set}" ]; then
    # shellcheck disable=SC2206 # a group is a list of package names, split on blanks
    packages+=(${ZRNOVKA_GROUPS[$word]})
  else
    packages+=("$word")
  fi
done

missing=()
for package in "${packages[@]}"; do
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
