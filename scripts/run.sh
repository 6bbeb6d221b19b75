#!/usr/bin/env bash
# Builds the program of one look and the picture checker, then starts the program in the
# sample picture set's folder. Installs only what building and running need.
# Usage: scripts/run.sh [LOOK]   (a look of layouts/Looks.cmake; the first one by default)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${ZRNOVKA_BUILD_DIR:-$root/build}
checker=zrnovka-check
# Before minutes of building, not after.
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "No display to open the window on: run this in a desktop session (or under xvfb-run)." >&2
  exit 1
fi
"$root/scripts/install-deps.sh" build run
cmake -S "$root" --preset dev -B "$build" >/dev/null
# Configuring wrote the looks the build has a program for, one a line.
mapfile -t looks <"$build/apps/looks.txt"
look=${1:-${looks[0]}}
if [[ " ${looks[*]} " != *" $look "* ]]; then
  echo "Unknown look '$look': choose one of ${looks[*]}." >&2
  exit 2
fi
cmake --build "$build" --parallel "$(nproc)" --target "seedquiz-$look" "$checker"
# The program reads its pictures from obr/ below the working directory.
cd "$root/sample"
exec "$build/apps/seedquiz-$look"
