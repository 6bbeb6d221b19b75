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
  log "FAILED: $*" >&2 # seen also when failing inside $(...)
  import -window root "$SHOTS/$SCENARIO-failure.png" 2>/dev/null || true
  exit 1
}
WM_PID=
cleanup() {
  local pid
  for pid in "${PROGRAM_PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
  if [ -n "$WM_PID" ]; then
    kill "$WM_PID" 2>/dev/null || true
    wait "$WM_PID" 2>/dev/null || true
    # The keyboard back to whatever window is under the pointer, as before the window
    # manager, for the scenarios that follow.
    xdotool windowfocus "$(xwininfo -root | awk '/Window id:/ { print $4 }')" 2>/dev/null || true
  fi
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

# A window manager stacks the windows as Windows does: without one, Wine keeps the quiz
# window above the start page that comes back with the result.
wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
start_window_manager() {
  openbox --sm-disable >"$WORK/wm.log" 2>&1 &
  WM_PID=$!
  wait_until "the window manager to start" wm_running
}

# The download unpacked as a teacher unpacks it: prints the program folder.
unpack_download() {
  local zip
  zip=$(ls "$BUILD"/Zrnovka-*-windows-x64.zip)
  unzip -q "$zip" -d "$WORK/unpacked"
  ls -d "$WORK"/unpacked/Zrnovka-*
}

# folder_of VARIABLE: the Linux path of a folder Windows names by that variable (LOCALAPPDATA).
folder_of() { winepath -u "$(wine cmd /c echo "%$1%" | tr -d '\r')"; }

# The teacher's window's caption.
# shellcheck disable=SC2034  # read by the scenarios
EDITOR_TITLE="Zrnovka – sada obrázků"

# start_program FOLDER PROGRAM.exe [ARGUMENT...]: as a double-click starts it, in its own
# folder.
start_program() {
  (cd "$1" && shift && exec wine "$@") >>"$WORK/program.log" 2>&1 &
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
# Under a window manager, a window is given the keyboard as a person's click gives it.
activate() { timeout 5 xdotool windowactivate --sync "$1" 2>/dev/null || true; }

# click WINDOW CLIENT-SIZE "X Y": a click at that point of the window's client area. The
# pointer goes back where it was: without a window manager, in the scenarios that follow,
# keys go to the window under it.
click() {
  local left top pointer
  read -r left top <<<"$(client_origin "$1" "$2")"
  pointer=$(xdotool getmouselocation | awk '{ print substr($1, 3), substr($2, 3) }')
  xdotool mousemove --window "$1" $((left + ${3% *})) $((top + ${3#* })) click 1
  # shellcheck disable=SC2086  # the point is two words on purpose
  xdotool mousemove $pointer
}

# shot WINDOW NAME: a picture of the whole window, frame and caption included.
shot() { import -window "$1" "$SHOTS/$2.png"; }

# start_entry SHORTCUT WINDOW SHOT: a Start-menu entry (.lnk) of the panels look shows that
# window, pictured as SHOT; the program is ended again.
start_entry() {
  local window
  wine start /unix "$1"
  window=$(wait_window "$2")
  sleep 1
  shot "$window" "$3"
  wine taskkill /im seedquiz-panels.exe /f >/dev/null 2>&1 || true
  wait_until "the program to end" not window_shown "$2"
}

# client_origin WINDOW WIDTHxHEIGHT: where the client area of that size starts in the X
# window, whose frame Wine draws itself: "LEFT TOP".
client_origin() {
  local outer ow oh cw ch border top
  outer=$(xwininfo -id "$1" | awk '/^ *Width:/ { w = $2 } /^ *Height:/ { h = $2 } END { print w, h }')
  read -r ow oh <<<"$outer"
  IFS=x read -r cw ch <<<"$2"
  border=$(((ow - cw) / 2))
  top=$((oh - ch - border))
  [ "$border" -ge 0 ] && [ "$top" -ge 0 ] || fail "window $outer is smaller than a client area of $2"
  echo "$border $top"
}

# compare_with_reference WINDOW REFERENCE LOOK start|quiz: the window's client area (the
# window without the frame Wine draws around it) against a reviewed picture of the Linux
# build. Fonts differ between the systems, so the text may differ; everything else -
# frames, pictures, panels - must match to the pixel. A window still painting is looked
# at again until it matches or the wait runs out. Prints how many pixels differ in the
# text and outside it.
compare_with_reference() {
  local window=$1 reference=$REFERENCES/$2.png client left top all outside
  local deadline=$((SECONDS + WAIT_LIMIT))
  client=$(identify -format '%wx%h' "$reference")
  wine "$BUILD/tests/e2e_look_geometry.exe" "$3" "$4" | tr -d '\r' >"$WORK/text-places"
  while :; do
    read -r left top <<<"$(client_origin "$window" "$client")"
    import -window "$window" -crop "$client+$left+$top" +repage "$SHOTS/$2.client.png"
    read -r all outside <<<"$("$WINE_DIR/../outside_text.sh" "$SHOTS/$2.client.png" "$reference" "$WORK/text-places" "$SHOTS/$2")"
    [ "$outside" != 0 ] && [ "$SECONDS" -lt "$deadline" ] || break
    sleep 0.2
  done
  log "$2: $all of $((${client%x*} * ${client#*x})) pixels differ from the Linux reference, $outside of them outside the text (diff: $SHOTS/$2.diff.png)"
  [ "$outside" = 0 ] || fail "$2 differs from the Linux reference outside the text (see $SHOTS/$2.outside-diff.png)"
}

# look_geometry LOOK: sets the sizes and points of the look's windows (START_SIZE,
# QUIZ_SIZE, AT_CONFIRM, ...) from its definitions, as the Linux scenarios read them.
look_geometry() {
  local assignments
  assignments=$(wine "$BUILD/tests/e2e_look_geometry.exe" "$1" | tr -d '\r') || fail "no geometry for the look $1"
  eval "$assignments"
}

# program_process: the Linux process that runs the Windows program started last (wine
# runs it as its child, named by the program's file name).
program_process() {
  local pid=${PROGRAM_PIDS[-1]} child
  while child=$(pgrep -P "$pid" | head -n 1) && [ -n "$child" ]; do
    pid=$child
  done
  echo "$pid"
}

# client_shot FILE [SIZE CENTRE]: a picture of the quiz window's ($QUIZ) client area, or
# of the part of it with that size and centre.
client_shot() {
  local size=${2:-$QUIZ_SIZE} left top x y
  read -r left top <<<"$(client_origin "$QUIZ" "$QUIZ_SIZE")"
  if [ -n "${3:-}" ]; then
    read -r x y <<<"$3"
    left=$((left + x - ${size%x*} / 2)) top=$((top + y - ${size#*x} / 2))
  fi
  import -window "$QUIZ" -crop "$size+$left+$top" +repage "$1"
}
# button_shot FILE: the confirm button's caption, OK on a question, NEXT on its correction.
button_shot() { client_shot "$1" 40x12 "$AT_CONFIRM"; }
differing_pixels() { compare -metric AE "$1" "$2" null: 2>&1 || true; }
# wait_still: waits until the quiz window has stopped changing: a load, a repaint are over.
wait_still() {
  local deadline=$((SECONDS + WAIT_LIMIT))
  client_shot "$WORK/before.png"
  while sleep 0.5; do
    client_shot "$WORK/now.png"
    [ "$(differing_pixels "$WORK/before.png" "$WORK/now.png")" = 0 ] && return
    [ "$SECONDS" -lt "$deadline" ] || fail "the quiz window kept changing for ${WAIT_LIMIT} s"
    mv "$WORK/now.png" "$WORK/before.png"
  done
}
