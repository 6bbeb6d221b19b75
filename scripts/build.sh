#!/usr/bin/env bash
# Configures (the dev preset of CMakePresets.json) and builds into build/ (or $ZRNOVKA_BUILD_DIR).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${ZRNOVKA_BUILD_DIR:-$root/build}
"$root/scripts/install-deps.sh"
cmake -S "$root" --preset dev -B "$build" >/dev/null
cmake --build "$build" --parallel "$(nproc)" "$@"
