#!/usr/bin/env bash
# Builds one of the three programs and the picture checker, then starts the program in the
# sample picture set's folder. Installs only what building and running need.
# Usage: scripts/run.sh [splash|panels|backdrop]   (splash by default)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${ZRNOVKA_BUILD_DIR:-$root/build}
checker=zrnovka-check
look=${1:-splash}
case "$look" in
  splash|panels|backdrop) ;;
  *) echo "Unknown look '$look': choose splash, panels or backdrop." >&2; exit 2 ;;
esac
# Before minutes of building, not after.
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "No display to open the window on: run this in a desktop session (or under xvfb-run)." >&2
  exit 1
fi
"$root/scripts/install-deps.sh" build run
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --parallel "$(nproc)" --target "seedquiz-$look" "$checker"
# The program reads its pictures from obr/ below the working directory.
cd "$root/sample"
exec "$build/apps/seedquiz-$look"
