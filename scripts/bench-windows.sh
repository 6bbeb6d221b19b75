#!/usr/bin/env bash
# Runs one bench of the Windows build (scripts/build-windows.sh) under Wine, on the private
# Xvfb display and Wine prefix the Windows tests use, under a window manager. The bench's platform is windows (Wine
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
# A window manager, as on a desktop: without one Wine waits two seconds for each window
# hidden to be withdrawn, which the benches would time.
openbox --sm-disable >/dev/null 2>&1 &
wm_pid=$!
trap 'kill "$wm_pid" 2>/dev/null || true; stop_wine_session' EXIT
for _ in $(seq 50); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break; sleep 0.1; done
bench=$1
shift
wine "$build/bench/$bench.exe" "$@"
