# On a monitor scaled to 125 %, 150 % or 200 % the programs draw their windows at that
# scale themselves (they are per-monitor aware), so text and frames stay sharp instead of
# being drawn at 100 % and stretched: each window is its client size times the scale. The
# pictures are kept for a person to look at. Wine's scale is the prefix's LogPixels.
source "$(dirname "$0")/lib.sh" "$@"

set_dpi() { wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null 2>&1; }
trap 'set_dpi 96; cleanup' EXIT

# scaled WINDOW CLIENT-SIZE PERCENT: the window is at least the client size scaled (Wine
# may draw a frame around it), and not a frame's width more.
scaled() {
  local actual width height
  actual=$(window_size "$1")
  width=$((${2%x*} * $3 / 100)) height=$((${2#*x} * $3 / 100))
  [ "${actual%x*}" -ge "$width" ] && [ "${actual#*x}" -ge "$height" ] &&
    [ "${actual%x*}" -le $((width + 16)) ] && [ "${actual#*x}" -le $((height + 48)) ]
}
expect_scaled() { wait_until "a window of client size $2 drawn at $3 % (first seen as $(window_size "$1"))" scaled "$@"; }

look_geometry panels
folder=$(unpack_download)
for percent in 125 150 200; do
  set_dpi $((96 * percent / 100))
  start_program "$folder" seedquiz-panels.exe
  start=$(wait_window "Start page")
  sleep 1 # before Enter: Wine shows no sign of when the new window takes the keyboard
  expect_scaled "$start" "$START_SIZE" "$percent"
  start_size=$(window_size "$start")
  shot "$start" "panels-start-$percent"
  press Return
  quiz=$(wait_window Zrnovka)
  wait_until "the start page to close" not window_shown "Start page"
  expect_scaled "$quiz" "$QUIZ_SIZE" "$percent"
  shot "$quiz" "panels-quiz-$percent"
  log "at $percent % the start page is $start_size, the quiz window $(window_size "$quiz")"
  stop_programs
done
