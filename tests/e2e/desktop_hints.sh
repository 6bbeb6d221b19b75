# Under a real window manager: both windows are centred by their outer rectangle (title bar
# and borders included), both tell the desktop they are one program (class, client leader
# and window group, icon), and a screen reader is told the role and name of the controls
# that paint themselves, the inputs' names, a choice in the list and the correction as it
# appears. On a Wayland compositor, which places windows itself, both windows name the
# program's desktop entry as their application id.
source "$(dirname "$0")/lib.sh" "$@"

start_machinery
start_window_manager
make_picture_set "$WORK/game"
start_program "$WORK/game"
START=$(wait_window "Start page")

# The window manager's frame around WINDOW (its ancestor that is a child of the root), as
# "LEFT TOP WIDTH HEIGHT" with its own X border counted in.
outer_rectangle() {
  local window=$1 root parent
  root=$(xwininfo -root | awk '/Window id:/ { print $4 }')
  while parent=$(xwininfo -tree -id "$window" | awk '/Parent window id:/ { print $4 }') &&
    [ -n "$parent" ] && [ "$parent" != "$root" ]; do
    window=$parent
  done
  xwininfo -id "$window" | awk '
    /Absolute upper-left X:/ { x = $NF } /Absolute upper-left Y:/ { y = $NF }
    /^ *Width:/ { w = $2 } /^ *Height:/ { h = $2 } /Border width:/ { b = $NF }
    END { print x - b, y - b, w + 2 * b, h + 2 * b }'
}

# expect_centred WINDOW CAPTION: the outer rectangle's centre is the screen's, within 1 px.
expect_centred() {
  local screen outer
  screen=$(xwininfo -root | awk '/^ *Width:/ { w = $2 } /^ *Height:/ { h = $2 } END { print w, h }')
  outer=$(outer_rectangle "$1")
  awk -v screen="$screen" -v outer="$outer" 'BEGIN {
    split(screen, s, " "); split(outer, o, " ")
    dx = 2 * o[1] + o[3] - s[1]; dy = 2 * o[2] + o[4] - s[2]
    exit !(dx >= -2 && dx <= 2 && dy >= -2 && dy <= 2) }' ||
    fail "window \"$2\" has its outer rectangle (left top width height) at $outer on a $screen screen, not centred"
  # Under a window manager the client area lies inside a larger frame.
  [ "$(client_size "$1")" != "$(awk '{ print $3 "x" $4 }' <<<"$outer")" ] ||
    fail "window \"$2\" has no frame around it"
  log "\"$2\" centred by its outer rectangle $outer"
}

property() { xprop -id "$1" "$2" | sed -n 's/^[^=]*= //p'; }

wait_text "   Obtížnost   " "Start page" panel
# The compositor's name for the program of the window with that caption.
app_id() { view_of "$1" | sed -n "1s/.*top-level window '.*' of \(.*\), 0x.*/\1/p"; }
# The desktop entry the program is installed with: seedquiz-splash is cz.zrnovka.seedquiz_splash.
entry=$(basename "$PROGRAM")
entry=cz.zrnovka.${entry//-/_}

# expect_placed WINDOW CAPTION
expect_placed() {
  if on_wayland; then
    [ "$(app_id "$2")" = "$entry" ] || fail "window \"$2\" has application id \"$(app_id "$2")\", not $entry"
    log "\"$2\" has the application id $entry"
  else
    expect_centred "$1" "$2"
  fi
}

wait_texts "Start page" Začátečník Pokročilý
expect_placed "$START" "Start page"
open_quiz_window
wait_text Název Zrnovka label
expect_placed "$QUIZ" Zrnovka
wait_text "1. semínko" Zrnovka label
for slot in 1 2 3 4; do
  wait_text "obrázek $slot" Zrnovka image
done
log "labels, panels and pictures named"
for role in "combo box" text; do
  wait_until "the $role to be named Název" named Název Zrnovka "$role"
done
log "the inputs named by their label"

remove_splash_panel
# Nothing chosen: a wrong answer, and the correction names seed 0.
forget_heard
click "$QUIZ" "$AT_CONFIRM"
wait_until "a screen reader to be told the correction" heard object:state-changed:showing label "$(seed_name 0)" 1
log "the correction told as it appears"
click "$QUIZ" "$AT_CONFIRM"
wait_text "2. semínko" Zrnovka label
# The first entry chosen from the keyboard in the closed list is told as its text.
focus_closed_list
forget_heard
press Down
first_entry=$(awk -F'\t' '$6 == 0 { print $2 }' "$SEEDS")
wait_until "the list to hold \"$first_entry\"" text_showing "$first_entry" Zrnovka "combo box"
wait_until "a screen reader to be told \"$first_entry\"" heard object:text-changed:insert "combo box" Název "$first_entry"
named Název Zrnovka "combo box" || fail "the list took its choice for its name"
log "a choice in the list told as its text, its name kept"

on_wayland && exit 0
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
