#!/usr/bin/env bash
# Makes the Debian package in one step: installs what building and packing need, builds the
# web version the teacher's window exports from (scripts/build-web.sh), builds only what the
# package ships (the quiz programs and the teacher's tools: no tests, no benches) in build-deb/
# (or $ZRNOVKA_DEB_BUILD_DIR), and packs it. Prints the package's path.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${ZRNOVKA_DEB_BUILD_DIR:-$root/build-deb}

# cpack's DEB generator reads library dependencies with dpkg-shlibdeps (dpkg-dev) and file.
"$root/scripts/install-deps.sh" build run dpkg-dev file
# shellcheck source=scripts/web-site.sh
. "$root/scripts/web-site.sh"
"$root/scripts/build-web.sh" >&2
# The deb preset: no tests, and packing installs only (it would first build every target).
ZRNOVKA_WEB_FOLDER=$web_site cmake -S "$root" --preset deb -B "$build" >/dev/null
cmake --build "$build" --parallel "$(nproc)" --target shipped_programs
rm -f "$build"/zrnovka_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
ls "$build"/zrnovka_*.deb
