# Shared by the scenarios that try the Windows download under Wine, as a teacher gets it.
# Sourced, never run. scripts/test-windows.sh provides the display, the Wine prefix and
# the Wine server; a scenario is run as: bash SCENARIO.sh BUILD-FOLDER
set -euo pipefail

BUILD=$1
WINE_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
REFERENCES=$WINE_DIR/../windows/reference
SCENARIO=$(basename "$0" .sh)
WAIT_LIMIT=${WAIT_LIMIT:-30}
# Pictures of every window, kept for a person to look at.
SHOTS=$BUILD/wine-screenshots
mkdir -p "$SHOTS"
WORK=$(mktemp -d "$BUILD/wine-e2e.XXXXXX")
PROGRAM_PIDS=()

log() { printf '[%s %s] %s\n' "$(date +%T.%3N)" "$SCENARIO" "$*"; }
fail() {
  log "FAILED: $*"
  import -window root "$SHOTS/$SCENARIO-failure.png" 2>/dev/null || true
  exit 1
}
cleanup() {
  local pid
  for pid in "${PROGRAM_PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$WORK"
}
trap cleanup EXIT

not() { ! "$@"; }
# wait_until WHAT COMMAND...: polls until COMMAND succeeds, or fails the scenario.
wait_until() {
  local what=$1 deadline=$((SECONDS + WAIT_LIMIT))
  shift
  until "$@"; do
    [ "$SECONDS" -lt "$deadline" ] || fail "waited ${WAIT_LIMIT} s for $what"
    sleep 0.2
  done
}

# The download unpacked as a teacher unpacks it: prints the program folder.
unpack_download() {
  local zip
  zip=$(ls "$BUILD"/Zrnovka-*-windows-x64.zip)
  unzip -q "$zip" -d "$WORK/unpacked"
  ls -d "$WORK"/unpacked/Zrnovka-*
}

# start_program FOLDER PROGRAM.exe: as a double-click starts it, in its own folder.
start_program() {
  (cd "$1" && exec wine "$2") >>"$WORK/program.log" 2>&1 &
  PROGRAM_PIDS+=($!)
}
stop_programs() {
  local pid
  for pid in "${PROGRAM_PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
  PROGRAM_PIDS=()
  wait_until "the programs to end" not window_shown "Start page|Zrnovka"
}

visible_window() { xdotool search --onlyvisible --name "^($1)\$" 2>/dev/null | head -n 1; }
window_shown() { [ -n "$(visible_window "$1")" ]; }
wait_window() {
  wait_until "the window \"$1\" to appear" window_shown "$1"
  visible_window "$1"
}

press() { xdotool key --clearmodifiers "$@"; }

# shot WINDOW NAME: a picture of the whole window, frame and caption included.
shot() { import -window "$1" "$SHOTS/$2.png"; }

# compare_with_reference WINDOW REFERENCE: the window's client area (the window without
# the frame Wine draws around it) against a reviewed picture of the Linux build; prints
# how many pixels differ and fails when its size differs.
compare_with_reference() {
  local window=$1 reference=$REFERENCES/$2.png outer client border top differing
  outer=$(xwininfo -id "$window" | awk '/^ *Width:/ { w = $2 } /^ *Height:/ { h = $2 } END { print w, h }')
  client=$(identify -format '%w %h' "$reference")
  read -r ow oh <<<"$outer"
  read -r cw ch <<<"$client"
  border=$(((ow - cw) / 2))
  top=$((oh - ch - border))
  [ "$border" -ge 0 ] && [ "$top" -ge 0 ] || fail "window $outer is smaller than $2's client area $client"
  import -window "$window" -crop "${cw}x${ch}+${border}+${top}" +repage "$SHOTS/$2.client.png"
  differing=$(compare -metric AE "$SHOTS/$2.client.png" "$reference" "$SHOTS/$2.diff.png" 2>&1 >/dev/null || true)
  log "$2: $differing of $((cw * ch)) pixels differ from the Linux reference (diff: $SHOTS/$2.diff.png)"
}
