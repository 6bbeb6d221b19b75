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

export WINEPREFIX=$build/wine WINEARCH=win64 WINEDEBUG=-all
# No Mono or Gecko: nothing here needs them, and asking for them waits on a dialog.
export WINEDLLOVERRIDES="mscoree,mshtml="
# The looks name Windows fonts; Linux's metric twins stand in for them, as on Linux, so
# pictures of the windows are comparable.
if [ ! -f "$WINEPREFIX/zrnovka-ready" ]; then
  echo "Making the Wine prefix $WINEPREFIX"
  rm -rf "$WINEPREFIX"
  wineboot -i >/dev/null 2>&1
  for font in "Arial=Liberation Sans" "Times New Roman=Liberation Serif" "Courier New=Liberation Mono"; do
    wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "${font%%=*}" /d "${font#*=}" /f >/dev/null 2>&1
  done
  wineserver -w
  touch "$WINEPREFIX/zrnovka-ready"
fi

# One display and one Wine server for the whole run.
display_number=$(for n in $(seq 70 130); do [ -e "/tmp/.X11-unix/X$n" ] || { echo "$n"; break; }; done)
Xvfb ":$display_number" -screen 0 1280x1024x24 -nolisten tcp -noreset >/dev/null 2>&1 &
xvfb_pid=$!
export DISPLAY=:$display_number
stop() {
  wineserver -k 2>/dev/null || true
  kill "$xvfb_pid" 2>/dev/null || true
}
trap stop EXIT
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
wineserver -p
# Wine's own helper processes start with the first program and outlive it; started here,
# they do not hold open the output pipe of the first test ctest reads.
wine cmd /c exit >/dev/null 2>&1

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
