#!/usr/bin/env bash
# Builds one of the three programs and starts it in the sample picture set's folder.
# Usage: scripts/run.sh [splash|panels|backdrop]   (splash by default)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${ZRNOVKA_BUILD_DIR:-$root/build}
look=${1:-splash}
case "$look" in
  splash|panels|backdrop) ;;
  *) echo "Unknown look '$look': choose splash, panels or backdrop." >&2; exit 2 ;;
esac
"$root/scripts/build.sh" --target "seedquiz-$look"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display to open the window on: run this in a desktop session (or under xvfb-run)." >&2
  exit 1
fi
# The program reads its pictures from obr/ below the working directory.
cd "$root/sample"
exec "$build/apps/seedquiz-$look"
