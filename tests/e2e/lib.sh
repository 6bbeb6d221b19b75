# What every end-to-end scenario has of its own: a private X server, accessibility bus and
# (where asked) window manager or Wayland compositor per test, the program under test, and
# the eyes that read its windows through the accessibility bus. Waiting, finding windows,
# the hands and the window manager are every window scenario's, in
# tests/support/window_scenarios.sh. Sourced, never run.
#
# A scenario is run as: bash SCENARIO.sh LOOK PROGRAM PICTURE-SET-HELPER LOOK-GEOMETRY-HELPER
#
# With E2E_PLATFORM=wayland the program runs on a Wayland compositor instead: weston,
# drawing into a window of the private X server, so the same hands and eyes (pixels of
# the X screen, the accessibility bus) serve both.

E2E_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=tests/support/window_scenarios.sh
source "$E2E_DIR/../support/window_scenarios.sh"
# xdotool reads the Czech letters it types, and Qt its input, by the locale.
export LC_ALL=C.UTF-8
unset DISPLAY WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS

# The system interpreter: the accessibility bindings are a Debian package.
E2E_PYTHON=/usr/bin/python3
# Every wait polls; none waits longer than this many seconds for one condition (times
# E2E_TIME_SCALE, which a slower instrumented build raises).
WAIT_LIMIT=${E2E_WAIT_LIMIT:-$((20 * ${E2E_TIME_SCALE:-1}))}
E2E_PLATFORM=${E2E_PLATFORM:-x11}
case $E2E_PLATFORM in
x11 | wayland) ;;
*)
  echo "E2E_PLATFORM is x11 or wayland, not $E2E_PLATFORM" >&2
  exit 2
  ;;
esac
WINDOW_SYSTEM=$E2E_PLATFORM

LOOK=$1
PROGRAM=$2
PICTURE_SET_HELPER=$3
LOOK_GEOMETRY_HELPER=$4
LOG_PREFIX="$E2E_PLATFORM $LOOK"
# The title is the file name up to its first dot; the accessibility bus knows the
# program by it, and the error box carries it as its caption.
PROGRAM_TITLE=$(basename "$PROGRAM")
PROGRAM_TITLE=${PROGRAM_TITLE%%.*}

WORK=$(mktemp -d "${TMPDIR:-/tmp}/zrnovka-e2e.XXXXXX")
# Qt and the buses keep their sockets there; a private one leaves nothing behind.
export XDG_RUNTIME_DIR=$WORK/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
STARTED_PIDS=()
PROGRAM_PID=

# Client sizes, the points a person clicks and the drop-down list's rows, read from the
# looks' definitions by the geometry helper; a point is the middle of the control's
# rectangle in its window's client area.
# shellcheck disable=SC2034  # read by the scenarios
START_SIZE= QUIZ_SIZE= AT_RADIO2= AT_OK= AT_ZNOVU= AT_KONEC= AT_LIST= AT_EDIT= AT_CONFIRM= AT_SLOT3= AT_SPLASH_START=
LIST_ROWS= LIST_ITEM_HEIGHT=
LOOK_GEOMETRY=$("$LOOK_GEOMETRY_HELPER" "$LOOK") || {
  echo "no geometry for the look: $LOOK" >&2
  exit 2
}
eval "$LOOK_GEOMETRY"

# A failing test leaves a picture of the whole screen, and tells what showed and what the
# processes printed.
if [ -n "${E2E_FAILURE_DIR-}" ]; then
  # shellcheck disable=SC2034  # read by fail
  FAILURE_SCREEN=$E2E_FAILURE_DIR/$(basename "$0" .sh)-$E2E_PLATFORM-$LOOK.png
fi
tell_failure() {
  if [ -s "$WORK/texts" ]; then
    echo "--- texts showing at the last look ---" >&2
    awk -F'\t' '$3 == 1 && $4 != "" { print $1 ": " $2 ": " $4 }' "$WORK/texts" >&2
  fi
  local output
  for output in program wm compositor xvfb eyes; do
    if [ -s "$WORK/$output.log" ]; then
      echo "--- $output output ---" >&2
      tail -n 30 "$WORK/$output.log" >&2
    fi
  done
}

# --- cleaning up ----------------------------------------------------------------

# The bus starts the accessibility launcher, which starts a bus and a registry of its own:
# each process is stopped with everything it started.
cleanup() {
  local status=$? i
  set +e
  # Whatever happens now, everything started gets stopped.
  trap '' INT TERM
  trap - ERR
  [ -n "$PROGRAM_PID" ] && stop_process_tree "$PROGRAM_PID"
  stop_window_manager
  # Started last, stopped first: the program before the bus, the bus before the display.
  for ((i = ${#STARTED_PIDS[@]} - 1; i >= 0; i--)); do
    stop_process_tree "${STARTED_PIDS[i]}"
  done
  rm -rf "$WORK"
  exit "$status"
}
trap cleanup EXIT
# A command that fails outside any check ends the test; say which one.
set -E
trap 'log "FAIL: \"$BASH_COMMAND\" failed with status $? (${BASH_SOURCE[0]}:$LINENO)" >&2' ERR
trap 'log "FAIL: stopped by a signal" >&2; exit 130' INT TERM

# --- the machinery: display, buses, compositor --------------------------------------

start_display() {
  # The server picks a free display number itself and writes it once it accepts clients.
  # Without -noreset it resets whenever its last client leaves, dropping any client
  # that is still connecting: a probe of the window manager's readiness that ended
  # while the window manager was connecting left it without a display.
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$WORK/display" >"$WORK/xvfb.log" 2>&1 &
  STARTED_PIDS+=($!)
  wait_until "the X server to start" test -s "$WORK/display"
  DISPLAY=:$(head -n 1 "$WORK/display")
  export DISPLAY
}

# A private session bus: the accessibility bus is started on it on demand, so
# nothing of the developer's desktop takes part.
start_session_bus() {
  dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$WORK/bus" >"$WORK/bus.log" 2>&1 &
  STARTED_PIDS+=($!)
  wait_until "the session bus to start" test -s "$WORK/bus"
  DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$WORK/bus")
  export DBUS_SESSION_BUS_ADDRESS
}

# The eyes live as long as the test: loading the accessibility bindings for every
# look would take longer than answering a question. They see the program under test and
# the programs it starts (OTHER_PROGRAM_TITLES).
OTHER_PROGRAM_TITLES=()
start_eyes() {
  coproc EYES { exec "$E2E_PYTHON" "$E2E_DIR/eyes.py" "$PROGRAM_TITLE" "${OTHER_PROGRAM_TITLES[@]}" 2>>"$WORK/eyes.log"; }
  STARTED_PIDS+=("$EYES_PID")
  # Plain copies of the coprocess's pipes, because bash hides those from the
  # subshells of a pipeline, where the texts are read.
  exec {EYES_ASK}>&"${EYES[1]}" {EYES_ANSWER}<&"${EYES[0]}"
}

# The compositor, on the X server, with the X server's keyboard map as it is now (it is
# read once, at start). No screen lock or blanking: a test may idle longer than a person.
# E2E_SEAT=none starts it with no seat at all, off screen: no keyboard or mouse, and so
# no window is ever activated. --debug lets the tests ask for its scene graph and
# screenshots.
COMPOSITOR_PID=
start_compositor() {
  local backend=x11-backend.so
  [ "${E2E_SEAT-}" != none ] || backend=headless-backend.so
  WAYLAND_DISPLAY=zrnovka-e2e
  export WAYLAND_DISPLAY
  XDG_CONFIG_HOME=$WORK/config XKB_DEFAULT_LAYOUT=zrnovka weston --backend="$backend" --socket="$WAYLAND_DISPLAY" \
    --width=1024 --height=768 --use-pixman --idle-time=0 --no-config --debug >"$WORK/compositor.log" 2>&1 &
  COMPOSITOR_PID=$!
  STARTED_PIDS+=("$COMPOSITOR_PID")
  wait_until "the compositor to start" scene_shows_desktop
  [ "${E2E_SEAT-}" = none ] || wait_until "the compositor's pointer to follow the X server's" pointer_follows
}

# weston's own desktop (panel and background) is drawn once it is up.
scene_shows_desktop() {
  kill -0 "$COMPOSITOR_PID" 2>/dev/null || fail "the compositor ended at start"
  scene | grep -q 'background for output'
}

# --- the program ----------------------------------------------------------------

# Writes a colour-coded picture set into FOLDER/obr and the seeds' list to $SEEDS.
SEEDS=$WORK/seeds.tsv
make_picture_set() {
  "$PICTURE_SET_HELPER" "$1" >"$SEEDS" || fail "could not write the picture set"
  [ "$(wc -l <"$SEEDS")" -eq 39 ] || fail "the picture set helper listed $(wc -l <"$SEEDS") seeds, not 39"
}

# xdotool types a letter that has no key by binding it to a spare key for a moment,
# and a program that reads the keyboard map a moment late gets another letter or
# none. So every letter of the seeds' names that the map lacks gets a key of its own
# before the program starts.
add_keys_for_names() {
  local letters free letter code i=0 keys=()
  letters=$(cut -f2 "$SEEDS" | grep -o . | grep -P '[^\x00-\x7F]' | sort -u)
  mapfile -t free < <(xmodmap -pke | awk '$1 == "keycode" && NF == 3 { print $2 }' | sort -rn)
  for letter in $letters; do
    [ "$i" -lt "${#free[@]}" ] || fail "no spare key left for \"$letter\""
    printf -v code 'U%04X' "'$letter"
    keys+=("${free[i]} $code")
    i=$((i + 1))
  done
  if on_wayland; then
    add_keys_to_layout "${keys[@]}"
  else
    local expressions=() key
    for key in "${keys[@]}"; do
      expressions+=(-e "keycode ${key% *} = ${key#* }")
    done
    xmodmap "${expressions[@]}" || fail "could not add the names' letters to the keyboard map"
  fi
}

# add_keys_to_layout "KEYCODE KEYSYM"...: the compositor builds its keyboard map from the
# names of the X server's layout, not from the map as changed since, so the letters go
# into a layout of their own, "zrnovka" (us and the letters), that both load: the X server
# now, the compositor from its user configuration when it starts (its layout's name taken
# from XKB_DEFAULT_LAYOUT, as the X server then names none).
XKB_USER_DIR=$WORK/config/xkb
add_keys_to_layout() {
  local key names code name
  names=$(xkbcomp -xkb "$DISPLAY" - 2>/dev/null | awk '/^xkb_keycodes/ { k = 1 } k && /^};/ { k = 0 }
    k && $2 == "=" { gsub(/[<>]/, "", $1); sub(/;/, "", $3); print $3, $1 }')
  mkdir -p "$XKB_USER_DIR/symbols"
  {
    echo 'default partial alphanumeric_keys xkb_symbols "basic" {'
    echo '  include "us"'
    for key; do
      read -r code name <<<"$key"
      name=$(awk -v code="$code" '$1 == code { print $2; exit }' <<<"$names")
      [ -n "$name" ] || fail "the keyboard map names no key $code"
      echo "  key <$name> { [ ${key#* } ] };"
    done
    echo '};'
  } >"$XKB_USER_DIR/symbols/zrnovka"
  setxkbmap -I"$XKB_USER_DIR" -layout zrnovka -print | xkbcomp -I"$XKB_USER_DIR" - "$DISPLAY" 2>/dev/null ||
    fail "could not load the layout with the names' letters"
  xprop -root -remove _XKB_RULES_NAMES
}

# start_program FOLDER [ARGUMENT...]: runs the program with FOLDER as its working
# directory.
start_program() {
  local folder=$1
  shift
  start_platform
  run_on_platform "$folder" "$PROGRAM" "$@" >>"$WORK/program.log" 2>&1 &
  PROGRAM_PID=$!
}

# The compositor starts with the first program, once the keyboard map is complete.
start_platform() {
  if on_wayland && [ -z "$COMPOSITOR_PID" ]; then
    start_compositor
  fi
}

# run_on_platform FOLDER COMMAND... &: becomes a Qt program running in FOLDER on the test's
# platform (started), telling the accessibility bus what it shows. Only ever in the
# background, so that $! is the program's process.
run_on_platform() {
  local platform=xcb
  on_wayland && platform=wayland
  cd "$1" && shift && QT_QPA_PLATFORM=$platform QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 exec "$@"
}

program_running() { kill -0 "$PROGRAM_PID" 2>/dev/null; }

# The program has printed nothing: no warning of Qt's, none of its own.
expect_program_silent() {
  [ ! -s "$WORK/program.log" ] || fail "the program printed: $(head -n 5 "$WORK/program.log")"
}

# The windows are drawn by the processor: no OpenGL driver was loaded for them (on
# Wayland, Qt's EGL integration would bring Mesa's, and the software rasteriser with LLVM).
expect_no_opengl_driver() {
  local drivers
  drivers=$({ grep -o -E '[^/]*(libEGL_mesa|libgbm|_dri|libLLVM)[^/ ]*$' "/proc/$PROGRAM_PID/maps" || true; } |
    sort -u | tr '\n' ' ')
  [ -z "$drivers" ] || fail "the program loaded an OpenGL driver: $drivers"
}

# Waits for the program to end on its own and checks its exit status.
expect_program_exit() {
  local expected=$1 status=0
  wait_until "the program to end" not program_running
  wait "$PROGRAM_PID" || status=$?
  PROGRAM_PID=
  [ "$status" -eq "$expected" ] || fail "the program ended with status $status, expected $expected"
  log "the program ended with status $status"
}

# --- windows and the keyboard focus -------------------------------------------------

expect_client_size() {
  local actual
  actual=$(client_size "$1")
  [ "$actual" = "$2" ] || fail "window \"$3\" has client size $actual, expected $2"
}

# Under the compositor, which keeps the keyboard focus to itself, the accessibility bus
# tells which of the window's objects has it.
has_focus() {
  if on_wayland; then
    local texts
    texts=$(accessible_texts) || return 2
    caption="$1" awk -F'\t' '$1 == ENVIRON["caption"] && $6 == 1 { found = 1 } END { exit !found }' <<<"$texts"
    return
  fi
  [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]
}

# Keys go where the focus is: wait until the program has put it on WINDOW.
wait_focus() {
  wait_until "the window $1 to have the keyboard focus" has_focus "$1"
}

# --- eyes: pictures -------------------------------------------------------------

# pixel WINDOW "X Y": prints "R G B" (0-255) of one point of the window.
pixel() {
  local answer window=$1 point=$2
  if on_wayland; then
    # shellcheck disable=SC2086  # the point is two words on purpose
    point=$(screen_point "$1" $2) || return 1
    window=$(xwininfo -root | awk '/Window id:/ { print $4 }')
  fi
  echo "pixel $window $point" >&"$EYES_ASK"
  IFS= read -r -t "$WAIT_LIMIT" answer <&"$EYES_ANSWER" || return 1
  [[ $answer != FAILED* ]] || { log "the eyes could not look: $answer" >&2; return 1; }
  echo "$answer"
}

# seed_at WINDOW: the index of the seed whose slot-3 picture is on screen, or -1 when
# the picture there is no seed's (not drawn yet, or something else is over it).
seed_at() {
  local colour
  colour=$(pixel "$1" "$AT_SLOT3")
  [ -n "$colour" ] || { echo -1; return; }
  awk -F'\t' -v colour="$colour" '
    BEGIN { split(colour, c, " ") }
    function off(a, b) { return a > b ? a - b : b - a }
    off($3, c[1]) <= 24 && off($4, c[2]) <= 24 && off($5, c[3]) <= 24 { print $1; found = 1; exit }
    END { if (!found) print -1 }' "$SEEDS"
}

seed_name() { awk -F'\t' -v i="$1" '$1 == i { print $2 }' "$SEEDS"; }

# --- eyes: texts, through the accessibility bus -----------------------------------

# All that the bus tells of the program: caption, role, showing, what it shows, name per line.
# The last answer is kept for the message of a failing test. Returns 2 when the eyes
# could not look.
accessible_texts() {
  local line answer=
  echo texts >&"$EYES_ASK"
  while IFS= read -r -t "$WAIT_LIMIT" line <&"$EYES_ANSWER"; do
    case $line in
    END)
      printf '%s' "$answer" | tee "$WORK/texts"
      return 0
      ;;
    FAILED*)
      log "the eyes could not look: $line" >&2
      return 2
      ;;
    esac
    answer+="$line"$'\n'
  done
  log "the eyes did not answer" >&2
  return 2
}

# text_showing TEXT [CAPTION [ROLE]]: some object showing on screen is named exactly
# TEXT (in the window with that caption, of that role, when given). Returns 1 when it
# is not, 2 when the eyes could not look or no window has that caption. The texts reach
# awk through its environment, which, unlike -v, leaves backslashes alone.
text_showing() {
  local texts
  texts=$(accessible_texts) || return 2
  text="$1" caption="${2-}" role="${3-}" awk -F'\t' '
    ENVIRON["caption"] == "" || $1 == ENVIRON["caption"] { window = 1 }
    $3 == 1 && $4 == ENVIRON["text"] && (ENVIRON["caption"] == "" || $1 == ENVIRON["caption"]) &&
      (ENVIRON["role"] == "" || $2 == ENVIRON["role"]) { found = 1 }
    END { exit found ? 0 : window ? 1 : 2 }' <<<"$texts"
}

# named NAME CAPTION ROLE: an object of that role in that window, shown or not, carries
# the accessible name NAME.
named() {
  accessible_texts | name="$1" caption="$2" role="$3" awk -F'\t' '
    $5 == ENVIRON["name"] && $1 == ENVIRON["caption"] && $2 == ENVIRON["role"] { found = 1 }
    END { exit !found }'
}

# text_showing_like PATTERN CAPTION: the same for a text matching an extended regex.
text_showing_like() {
  accessible_texts | pattern="$1" caption="$2" awk -F'\t' '
    $3 == 1 && $4 ~ ENVIRON["pattern"] && $1 == ENVIRON["caption"] { found = 1 }
    END { exit !found }'
}

# texts_showing CAPTION TEXT...: every TEXT shows in that window, all at one look.
texts_showing() {
  local caption=$1 names text
  shift
  names=$(accessible_texts | caption="$caption" awk -F'\t' '$3 == 1 && $1 == ENVIRON["caption"] { print $4 }')
  for text; do
    grep -Fxq -- "$text" <<<"$names" || return 1
  done
}

# control_showing ROLE CAPTION: a control of that role shows in the window, whatever it holds.
control_showing() {
  local texts
  texts=$(accessible_texts) || return 2
  role="$1" caption="$2" awk -F'\t' '$1 == ENVIRON["caption"] && $2 == ENVIRON["role"] && $3 == 1 { found = 1 }
    END { exit !found }' <<<"$texts"
}

# press_accessibly CAPTION NAME: presses the showing control of that name in that window
# the way assistive technology does, with no keyboard or mouse.
press_accessibly() {
  local answer
  printf 'press %s\t%s\n' "$1" "$2" >&"$EYES_ASK"
  IFS= read -r -t "$WAIT_LIMIT" answer <&"$EYES_ANSWER" || fail "the eyes did not answer"
  [ "$answer" = pressed ] || fail "could not press \"$2\" in \"$1\": $answer"
}

# where CAPTION NAME: "LEFT TOP WIDTH HEIGHT" of the showing object of that accessible
# name in that window, in the program's own coordinates (see on_screen); fails when none
# shows.
where() {
  local answer
  printf 'where %s\t%s\n' "$1" "$2" >&"$EYES_ASK"
  IFS= read -r -t "$WAIT_LIMIT" answer <&"$EYES_ANSWER" || return 2
  [[ $answer != FAILED* ]] || { log "the eyes could not look: $answer" >&2; return 2; }
  [ "$answer" != none ] || return 1
  echo "$answer"
}

# middle_of CAPTION NAME: "X Y", the middle of that showing object, where a person points.
middle_of() {
  local left top width height
  read -r left top width height < <(where "$@") || return 1
  echo $((left + width / 2)) $((top + height / 2))
}

# on_screen WINDOW X Y: where a point the program tells of lies on the screen. On X11 it
# tells screen coordinates; under the compositor it cannot know where its windows lie and
# tells the point in the window's client area.
on_screen() {
  if on_wayland; then
    screen_point "$@"
    return
  fi
  echo "$2 $3"
}

# click_named WINDOW CAPTION NAME: a click on the middle of the object of that name.
click_named() {
  local point
  point=$(middle_of "$2" "$3") || fail "nothing named \"$3\" shows in \"$2\" to click"
  # shellcheck disable=SC2046,SC2086  # the points are two words on purpose
  click_on_screen $(on_screen "$1" $point)
}

# --- eyes: what a screen reader is told -----------------------------------------------

# Adds the events told since the last ask to $WORK/events: type, role, name, detail.
# The first call starts a listening screen reader.
HEARD=$WORK/events
: >"$HEARD"
listen() {
  local line
  echo events >&"$EYES_ASK"
  while IFS= read -r -t "$WAIT_LIMIT" line <&"$EYES_ANSWER"; do
    [ "$line" != END ] || return 0
    [[ $line != FAILED* ]] || { log "the eyes could not listen: $line" >&2; return 2; }
    printf '%s\n' "$line" >>"$HEARD"
  done
  return 2
}

# Forgets what was told so far (and starts listening).
forget_heard() { listen && : >"$HEARD"; }

# heard TYPE ROLE NAME DETAIL: such an event was told since the last forget_heard; a NAME
# of * stands for any.
heard() {
  listen && type="$1" role="$2" name="$3" detail="$4" awk -F'\t' '
    $1 == ENVIRON["type"] && $2 == ENVIRON["role"] && (ENVIRON["name"] == "*" || $3 == ENVIRON["name"]) &&
      $4 == ENVIRON["detail"] { found = 1 }
    END { exit !found }' "$HEARD"
}

wait_text() {
  wait_until "the text \"$1\" to show${2:+ in \"$2\"}" text_showing "$@"
}

wait_texts() {
  local caption=$1
  shift
  wait_until "the texts $(printf '"%s" ' "$@")to show in \"$caption\"" texts_showing "$caption" "$@"
}

# --- steps every scenario takes ---------------------------------------------------

# The display, the buses and the eyes, in the order each needs the one before.
start_machinery() {
  start_display
  start_session_bus
  start_eyes
}

# Starts the machinery and the program on a fresh colour-coded picture set; leaves the
# start page's id in START.
start_on_picture_set() {
  start_machinery
  make_picture_set "$WORK/game"
  add_keys_for_names
  start_program "$WORK/game"
  START=$(wait_window "Start page")
}

# OK on the start page: leaves the quiz window's id in QUIZ once the start page is gone.
open_quiz_window() {
  click "$START" "$AT_OK"
  QUIZ=$(wait_window Zrnovka)
  wait_until "the start page to disappear" window_hidden "Start page"
}

# The open list is a window of its own, the only one besides the quiz window while
# the quiz window is shown.
open_list_window() {
  if on_wayland; then
    scene | awk -v pid="$PROGRAM_PID" '/role xdg_popup, PID / && index($0, "PID " pid ",") {
      sub(/.*surface ID /, ""); sub(/,.*/, ""); print pid "/" $0; exit }'
    return
  fi
  xdotool search --onlyvisible --pid "$PROGRAM_PID" 2>/dev/null | grep -vx "$QUIZ" | head -n 1
}
list_open() { [ -n "$(open_list_window)" ]; }

# Opens the drop-down list with a click and waits for it, so that what follows goes to it.
open_list() {
  click "$QUIZ" "$AT_LIST"
  wait_until "the drop-down list to open" list_open
}

# Puts the keyboard focus into the closed list, as a click and Escape leave it.
focus_closed_list() {
  open_list
  press Escape
  wait_until "the drop-down list to close" not list_open
}

# The splash look's quiz window opens behind a panel that its Start button removes.
remove_splash_panel() {
  [ -n "$AT_SPLASH_START" ] || return 0
  wait_text Start Zrnovka
  click "$QUIZ" "$AT_SPLASH_START"
  wait_until "the splash panel to go" not text_showing Start Zrnovka
}
