# What the scenarios that try the Windows download under Wine, as a teacher gets it, have
# of their own: the download unpacked, its programs started as Windows starts them, the
# frame Wine draws inside each window, and the Linux references the windows are held
# against. Waiting, finding windows, the hands and the window manager are every window
# scenario's, in tests/support/window_scenarios.sh. Sourced, never run.
# scripts/test-windows.sh provides the display, the Wine prefix and the Wine server; a
# scenario is run as: bash SCENARIO.sh BUILD-FOLDER

WINE_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=tests/support/window_scenarios.sh
source "$WINE_DIR/../support/window_scenarios.sh"

BUILD=$1
REFERENCES=$WINE_DIR/../windows/reference
SCENARIO=$(basename "$0" .sh)
LOG_PREFIX=$SCENARIO
WAIT_LIMIT=${WAIT_LIMIT:-30}
# Pictures of every window, kept for a person to look at.
SHOTS=$BUILD/wine-screenshots
mkdir -p "$SHOTS"
# shellcheck disable=SC2034  # read by fail
FAILURE_SCREEN=$SHOTS/$SCENARIO-failure.png
WORK=$(mktemp -d "$BUILD/wine-e2e.XXXXXX")
PROGRAM_PIDS=()

cleanup() {
  local pid
  for pid in "${PROGRAM_PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
  # Without a window manager again, for the scenarios that follow on the same display.
  stop_window_manager
  rm -rf "$WORK"
}
trap cleanup EXIT

# The download unpacked as a teacher unpacks it: prints the program folder.
unpack_download() {
  local zip
  zip=$(ls "$BUILD"/Zrnovka-*-windows-x64.zip)
  unzip -q "$zip" -d "$WORK/unpacked"
  ls -d "$WORK"/unpacked/Zrnovka-*
}

# windows_folder_of VARIABLE: the folder Windows names by that variable (LOCALAPPDATA), as
# Windows spells it; folder_of VARIABLE: its Linux path.
windows_folder_of() { wine cmd /c echo "%$1%" | tr -d '\r'; }
folder_of() { winepath -u "$(windows_folder_of "$1")"; }

# The teacher's window's caption.
EDITOR_TITLE="Zrnovka – sada obrázků"
# The teacher's window, not the small windows Wine shows under its caption while it starts.
editor_window() {
  local window
  for window in $(visible_windows "$EDITOR_TITLE"); do
    [ "$(window_size "$window" | cut -dx -f1)" -ge 400 ] && echo "$window" && return
  done
  return 1
}
editor_shown() { editor_window >/dev/null; }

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

# click_in_client WINDOW CLIENT-SIZE "X Y": a click at that point of the window's client
# area, inside the frame Wine draws. The pointer goes back where it was: without a window
# manager, in the scenarios that follow, keys go to the window under it.
click_in_client() {
  local left top pointer
  read -r left top <<<"$(client_origin "$1" "$2")"
  pointer=$(pointer_position)
  click "$1" "$((left + ${3% *})) $((top + ${3#* }))"
  # shellcheck disable=SC2086  # the point is two words on purpose
  move_to $pointer
}

# shot WINDOW NAME: a picture of the whole window, frame and caption included, kept.
shot() { screenshot "$SHOTS/$2.png" "$1"; }

# start_entry SHORTCUT WINDOW SHOT: a Start-menu entry (.lnk) of the panels look shows that
# window, pictured as SHOT; the program is ended again.
start_entry() {
  local window
  wine start /unix "$1"
  window=$(wait_window "$2")
  sleep 1
  shot "$window" "$3"
  end_program seedquiz-panels.exe
}

# exe_running PROGRAM.exe: a process of that program is running in this Wine prefix
# (other builds' Wine may run the same program meanwhile).
exe_running() {
  local pid
  for pid in $(pgrep -f "${1//./\\.}"); do
    { tr '\0' '\n' <"/proc/$pid/environ"; } 2>/dev/null | grep -qxF "WINEPREFIX=$WINEPREFIX" && return 0
  done
  return 1
}
# end_program PROGRAM.exe: ends it as Task Manager does, and waits until its processes are
# gone: its windows go first, and until the process is gone its file cannot be removed.
end_program() {
  wine taskkill /im "$1" /f >/dev/null 2>&1 || true
  wait_until "$1 to end" not exe_running "$1"
}

# client_origin WINDOW WIDTHxHEIGHT: where the client area of that size starts in the X
# window, whose frame Wine draws itself: "LEFT TOP".
client_origin() {
  local outer ow oh cw ch border top
  outer=$(window_size "$1")
  IFS=x read -r ow oh <<<"$outer"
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
