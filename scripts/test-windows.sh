#!/usr/bin/env bash
# Tests the Windows build (scripts/build-windows.sh) under Wine, on a private Xvfb display
# and a private Wine prefix in the build folder: the unit, window and tool tests through
# ctest, then the download as a teacher gets it (tests/wine/).
# Usage: scripts/test-windows.sh [ctest arguments...]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${ZRNOVKA_WINDOWS_BUILD_DIR:-$root/build-windows}
if [ ! -f "$build/CMakeCache.txt" ]; then
  echo "No Windows build in $build: run scripts/build-windows.sh first." >&2
  exit 2
fi
"$root/scripts/install-deps.sh" windows
started=$SECONDS

# shellcheck source=scripts/wine-session.sh
. "$root/scripts/wine-session.sh"

status=0
echo "Unit, window and tool tests under Wine"
# Side by side under the one Wine server, as on Linux: each test has its own scratch folder,
# and the window tests draw offscreen.
ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)" --timeout 600 "$@" || status=1

if [ $# -eq 0 ]; then
  for scenario in "$root"/tests/wine/*.sh; do
    [ "$(basename "$scenario")" = lib.sh ] && continue
    echo "Scenario $(basename "$scenario" .sh)"
    bash "$scenario" "$build" || status=1
  done
fi
echo "Windows tests took $((SECONDS - started)) s"
exit "$status"
