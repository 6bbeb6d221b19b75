#!/usr/bin/env bash
# Configures and builds into build/ (or $ZRNOVKA_BUILD_DIR).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${ZRNOVKA_BUILD_DIR:-$root/build}
"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZRNOVKA_WERROR=ON >/dev/null
cmake --build "$build" --parallel "$(nproc)" "$@"
