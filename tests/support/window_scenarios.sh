# The ways every window scenario waits, finds windows, works them with keyboard and mouse,
# runs a window manager and takes pictures of the screen: the end-to-end scenarios on X11
# and on a Wayland compositor (tests/e2e/lib.sh) and the Windows download's under Wine
# (tests/wine/lib.sh). Sourced by a suite's lib.sh, never run; what a suite starts and what
# it compares with stays in its lib.sh.
#
# The suite sets, before it calls anything here:
#   WORK            its scratch folder (the window manager's output goes there)
#   LOG_PREFIX      what its log lines name after the time (the scenario, platform, look)
#   WAIT_LIMIT      seconds after which any one wait gives up
# and where it has them:
#   WINDOW_SYSTEM   x11 (the default), or wayland: weston drawing into a window of the X
#                   server, whose keyboard and mouse are its seat, so the same hands
#                   (xdotool) serve both
#   FAILURE_SCREEN  where a failing scenario leaves a picture of the whole screen
#   PROGRAM_PID     whose windows are looked for (WINDOW_PID for one look); without, the
#                   windows of any program, as under Wine, whose processes are its own
#   tell_failure    a function that tells whoever looks into a failure more of it

set -euo pipefail

on_wayland() { [ "${WINDOW_SYSTEM:-x11}" = wayland ]; }

log() { printf '[%s %s] %s\n' "$(date +%T.%3N)" "${LOG_PREFIX-}" "$*"; }
fail() {
  log "FAIL: $*" >&2 # on the error output, so seen also when failing inside $(...)
  if [ -n "${FAILURE_SCREEN-}" ] && [ -n "${DISPLAY-}" ]; then
    mkdir -p "$(dirname "$FAILURE_SCREEN")"
    screenshot "$FAILURE_SCREEN" 2>/dev/null && echo "screen: $FAILURE_SCREEN" >&2
  fi
  ! declare -F tell_failure >/dev/null || tell_failure
  exit 1
}

# --- waiting --------------------------------------------------------------------

# wait_quietly COMMAND...: polls until the command succeeds; returns 1 after WAIT_LIMIT
# seconds.
wait_quietly() {
  local deadline
  deadline=$(($(date +%s%N) + WAIT_LIMIT * 1000000000))
  until "$@"; do
    [ "$(date +%s%N)" -lt "$deadline" ] || return 1
    sleep 0.05
  done
}

# not COMMAND...: the command answered no (status 1). A command that could not tell
# (status 2: the eyes could not look, or the window was not there to look into) is no
# "no", so a wait for something to go never passes on a blind look.
not() {
  local status=0
  "$@" || status=$?
  [ "$status" -eq 1 ]
}

# wait_until DESCRIPTION COMMAND...: the same, but failing the scenario, naming what did
# not happen.
wait_until() {
  local description=$1
  shift
  wait_quietly "$@" || fail "gave up after $WAIT_LIMIT s waiting for $description"
}

# --- processes --------------------------------------------------------------------

# A process and everything it started, deepest first.
descendants() {
  local child
  for child in $(ps -o pid= --ppid "$1" 2>/dev/null); do
    descendants "$child"
    echo "$child"
  done
}

# Gone, or dead and only waiting for a parent that will never collect it.
process_gone() {
  local state
  state=$(ps -o stat= -p "$1" 2>/dev/null) || return 0
  [[ $state == Z* ]]
}

# Deepest first, each one gone before its parent is asked, so every parent is still
# there to collect its children and nothing is left behind.
stop_process_tree() {
  local pid _
  for pid in $(descendants "$1") "$1"; do
    kill "$pid" 2>/dev/null || continue
    for _ in $(seq 50); do
      process_gone "$pid" && continue 2
      sleep 0.05
    done
    kill -9 "$pid" 2>/dev/null
  done
}

# --- the window manager -----------------------------------------------------------

WM_PID=
wm_ready() {
  kill -0 "$WM_PID" 2>/dev/null || fail "the window manager ended at start"
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}

# For behaviours that need one: closing a window from its title bar, windows stacked as a
# desktop stacks them. On Wayland the compositor is the window manager.
start_window_manager() {
  on_wayland && return
  openbox --sm-disable >"$WORK/wm.log" 2>&1 &
  WM_PID=$!
  # Its first start on a machine may build the font caches first.
  WAIT_LIMIT=60 wait_until "the window manager to start" wm_ready
}

stop_window_manager() {
  [ -n "$WM_PID" ] || return 0
  stop_process_tree "$WM_PID"
  WM_PID=
  # The keyboard back to whatever window is under the pointer, as before the window
  # manager, for whatever uses the display next.
  xdotool windowfocus "$(xwininfo -root | awk '/Window id:/ { print $4 }')" 2>/dev/null || true
}

# Under a window manager, a window is given the keyboard as a person's click gives it.
activate() { timeout 5 xdotool windowactivate --sync "$1" 2>/dev/null || true; }

# The title bar's close button: the window manager asks the window to close. Qt draws
# the title bar itself under the compositor, its close button 17 pixels in from the
# right and 15 down.
close_from_title_bar() {
  if on_wayland; then
    local right top
    read -r _ top right _ < <(frame_rectangle "$1")
    [ -n "$right" ] || fail "no window $1 to close"
    move_pointer $((right - 17)) $((top + 15))
    xdotool click 1
    return
  fi
  wmctrl -i -c "$1"
}

# --- the compositor's view of things ------------------------------------------------
# On Wayland a window is known by its caption (the compositor makes a new surface each
# time the program shows it again), a popup as PID/SURFACE, and where they lie on the
# screen by the compositor's scene graph, which it tells when started with --debug.

# What the compositor shows, view by view.
scene() { weston-debug scene-graph 2>/dev/null; }

# The compositor's pointer is at X Y: its picture covers the point. (Where the picture
# lies around its point depends on its shape, which the program under it chooses.)
pointer_at() {
  scene | awk -v x="$1" -v y="$2" '
    /^\tView / { cursor = index($0, "cursor, ") > 0 }
    cursor && $1 == "position:" { gsub(/->/, " "); gsub(/[^0-9-]+/, " "); split($0, n, " ")
      found = n[1] <= x && x < n[3] && n[2] <= y && y < n[4] }
    END { exit !found }'
}

# The compositor moves its pointer by the X pointer's moves, from where its own pointer
# started (the screen's corner), never beyond the screen's edge: once the X pointer has
# been in that corner too, the two agree. A move of 200 pixels from the corner shows it.
pointer_follows() {
  xdotool mousemove 0 0
  wait_quietly pointer_at 0 0 || return 1
  xdotool mousemove 200 200
  pointer_at 200 200
}

# move_pointer X Y: moves the pointer to that point of the screen and waits until the
# compositor has it there too, so that a click lands where it is meant to.
move_pointer() {
  xdotool mousemove "$1" "$2"
  WAIT_LIMIT=5 wait_quietly pointer_at "$1" "$2" && return
  log "the compositor's pointer lost the X server's; bringing them together again"
  wait_until "the compositor's pointer to follow the X server's" pointer_follows
  xdotool mousemove "$1" "$2"
  wait_until "the compositor's pointer to reach $1 $2" pointer_at "$1" "$2"
}

# The lines the scene graph tells of the view of the program's (or WINDOW_PID's) window
# with that caption, or of PID/SURFACE.
view_of() {
  local pid=${WINDOW_PID:-${PROGRAM_PID-}} id='' caption=$1
  if [[ $1 =~ ^([0-9]+)/([0-9]+)$ ]]; then
    pid=${BASH_REMATCH[1]} id=${BASH_REMATCH[2]} caption=
  fi
  scene | pid="$pid" id="$id" caption="$caption" awk '
    /^\tView / {
      if (ENVIRON["id"] != "")
        inside = index($0, "PID " ENVIRON["pid"] ", surface ID " ENVIRON["id"] ",") > 0
      else
        inside = index($0, "PID " ENVIRON["pid"] ",") > 0 && index($0, "top-level window \047" ENVIRON["caption"] "\047 of ") > 0
    }
    inside'
}

# "LEFT TOP RIGHT BOTTOM" of the window (caption or PID/SURFACE) on the screen, its title
# bar and borders included.
frame_rectangle() {
  view_of "$1" | awk '$1 == "position:" {
    gsub(/->/, " "); gsub(/[^0-9-]+/, " "); split($0, n, " "); print n[1], n[2], n[3], n[4]; exit }'
}

# The client area: the view less the title bar and borders Qt draws around a window on a
# compositor that leaves them to the program (3 pixels, the title bar 30). A popup (the
# open list) has none. The opaque region the compositor tells would say it too, but Qt
# leaves it out when it shows a window again.
client_rectangle() {
  if view_of "$1" | grep -q 'role xdg_popup'; then
    frame_rectangle "$1"
  else
    frame_rectangle "$1" | awk 'NF == 4 { print $1 + 3, $2 + 30, $3 - 3, $4 - 3 }'
  fi
}

# --- windows ----------------------------------------------------------------------
# On X11 a window is known by its X window id.

# visible_windows CAPTION: the visible windows of the program (or of WINDOW_PID) whose
# caption is exactly CAPTION (on X11, an extended regex: "Start page|Zrnovka"), one a line.
visible_windows() {
  local pid=${WINDOW_PID:-${PROGRAM_PID-}}
  if on_wayland; then
    scene | caption="$1" awk -v pid="$pid" '
      /role xdg_toplevel, PID / && index($0, "PID " pid ",") && index($0, "top-level window \047" ENVIRON["caption"] "\047 of ") {
        print ENVIRON["caption"]; exit }'
    return
  fi
  xdotool search --all --onlyvisible ${pid:+--pid "$pid"} --name "^($1)\$" 2>/dev/null
}
# visible_window CAPTION: the first of them, if any.
visible_window() { visible_windows "$1" | head -n 1; }
window_shown() { [ -n "$(visible_window "$1")" ]; }
window_hidden() { [ -z "$(visible_window "$1")" ]; }

# wait_window CAPTION: waits until it is shown and prints its id.
wait_window() {
  wait_until "the window \"$1\" to appear" window_shown "$1"
  visible_window "$1"
}

# window_size WINDOW: WIDTHxHEIGHT of the X window (under Wine, with the frame Wine draws
# in it).
window_size() { xwininfo -id "$1" | awk '/^ *Width:/ { w = $2 } /^ *Height:/ { h = $2 } END { print w "x" h }'; }

# client_size WINDOW: WIDTHxHEIGHT of the client area a Qt program draws into.
client_size() {
  if on_wayland; then
    client_rectangle "$1" | awk '{ print $3 - $1 "x" $4 - $2 }'
    return
  fi
  window_size "$1"
}

# screen_rectangle WINDOW: "LEFT TOP RIGHT BOTTOM" of the window's client area on the screen
# (under Wine, of the X window).
screen_rectangle() {
  if on_wayland; then
    client_rectangle "$1"
    return
  fi
  xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 }
    /^ *Width:/ { w = $2 } /^ *Height:/ { h = $2 } END { print x, y, x + w, y + h }'
}

# screen_point WINDOW X Y: where the point X Y of the window's client area is on the
# screen, for moves of the pointer that are not relative to a window.
screen_point() {
  local left top _
  if on_wayland; then
    read -r left top _ < <(client_rectangle "$1")
    [ -n "$top" ] || return 1
  else
    left=0 top=0
  fi
  echo $((left + $2)) $((top + $3))
}

# --- hands: mouse and keyboard ------------------------------------------------------

# click WINDOW "X Y": a left click at a point of the window's client area (under Wine, of
# the X window, frame included). The server carries out the move before the press;
# waiting for the move (--sync) would hang when the pointer is already there.
click() {
  if on_wayland; then
    local point
    # shellcheck disable=SC2086  # the point is two words on purpose
    point=$(screen_point "$1" $2) || fail "no window $1 to click into"
    # shellcheck disable=SC2086
    move_pointer $point
    xdotool click 1
    return
  fi
  # shellcheck disable=SC2086  # the point is two words on purpose
  xdotool mousemove --window "$1" $2 click 1
}

# move_to X Y: the pointer to that point of the screen.
move_to() {
  if on_wayland; then
    move_pointer "$1" "$2"
  else
    xdotool mousemove "$1" "$2"
  fi
}

# click_on_screen X Y: a left click at that point of the screen.
click_on_screen() {
  move_to "$1" "$2"
  xdotool click 1
}

# pointer_position: "X Y", where the pointer is on the screen.
pointer_position() { xdotool getmouselocation | awk '{ print substr($1, 3), substr($2, 3) }'; }

# Keys go to the window that has the keyboard focus, as a person's keys do.
press() { xdotool key --clearmodifiers "$@"; }
type_text() { xdotool type --delay 15 -- "$1"; }

# --- pictures -----------------------------------------------------------------------

# screenshot FILE [WINDOW]: the whole screen (under the compositor, taken by the
# compositor), or on X11 the one window, its frame included.
screenshot() {
  if [ -n "${2-}" ]; then
    import -window "$2" "$1"
  elif on_wayland; then
    (cd "$WORK" && rm -f wayland-screenshot*.png && weston-screenshooter && mv wayland-screenshot*.png "$1")
  else
    import -window root "$1"
  fi
}
