# Under a real window manager: both windows tell the desktop they are one program (class,
# client leader and window group, icon), and a screen reader is told the role and name of
# the controls that paint themselves.
source "$(dirname "$0")/lib.sh" "$@"

start_display
start_session_bus
start_eyes
start_window_manager
make_picture_set "$WORK/game"
start_program "$WORK/game"
START=$(wait_window "Start page")

property() { xprop -id "$1" "$2" | sed -n 's/^[^=]*= //p'; }

wait_text "   Obtížnost   " "Start page" panel
wait_texts "Start page" Začátečník Pokročilý
open_quiz_window
wait_text Název Zrnovka label
wait_text "1. semínko" Zrnovka label
for slot in 1 2 3 4; do
  wait_text "obrázek $slot" Zrnovka image
done
log "labels, panels and pictures named"

program=$(basename "$PROGRAM")
for window in "$START" "$QUIZ"; do
  [ "$(property "$window" WM_CLASS)" = "\"$program\", \"$program\"" ] ||
    fail "window $window has WM_CLASS $(property "$window" WM_CLASS)"
  [ -n "$(property "$window" _NET_WM_ICON)" ] || fail "window $window has no icon"
done
client_leader() { xprop -id "$1" WM_CLIENT_LEADER | sed -n 's/.*window id # //p'; }
group_leader() { xprop -id "$1" WM_HINTS | sed -n 's/.*window id # of group leader: //p'; }
leader=$(client_leader "$QUIZ")
[ -n "$leader" ] || fail "the quiz window names no client leader"
for window in "$START" "$QUIZ"; do
  [ "$(client_leader "$window")" = "$leader" ] || fail "window $window has client leader $(client_leader "$window"), not $leader"
  [ "$(group_leader "$window")" = "$leader" ] || fail "window $window is in the group of $(group_leader "$window"), not $leader"
done
log "one class ($program), one client leader ($leader), the program's icon"
