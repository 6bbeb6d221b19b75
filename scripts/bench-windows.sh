#!/usr/bin/env bash
# Runs one bench of the Windows build (scripts/build-windows.sh) under Wine, on the private
# Xvfb display and Wine prefix the Windows tests use. The bench's platform is windows (Wine
# drawing into the X server) unless told --platform=offscreen.
# Usage: scripts/bench-windows.sh BENCH [ARGUMENTS...]
#   e.g. scripts/bench-windows.sh startup_bench 9
#        scripts/bench-windows.sh question_latency_bench --rounds=5 sample 12mp
#        scripts/bench-windows.sh long_run_bench 200 sample
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${ZRNOVKA_WINDOWS_BUILD_DIR:-$root/build-windows}
if [ $# -lt 1 ] || [ ! -f "$build/bench/$1.exe" ]; then
  echo "usage: scripts/bench-windows.sh BENCH [ARGUMENTS...], BENCH one of:" \
    "$(cd "$build/bench" 2>/dev/null && ls ./*_bench.exe 2>/dev/null | sed 's|^\./||; s|\.exe$||' | tr '\n' ' ')" >&2
  echo "(the benches are built by scripts/build-windows.sh)" >&2
  exit 2
fi
"$root/scripts/install-deps.sh" windows
# shellcheck source=scripts/wine-session.sh
. "$root/scripts/wine-session.sh"
bench=$1
shift
wine "$build/bench/$bench.exe" "$@"
