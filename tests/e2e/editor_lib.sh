# What the scenarios of the teacher's window share, on top of lib.sh: the window, its
# cells as a screen reader reads them, files dragged in from another program, and the game
# it starts. Sourced after lib.sh, never run. The scenario's LOOK is the look it plays; the
# helpers come from the environment: E2E_GAME (that look's program), E2E_DRAG_SOURCE and
# E2E_CLASS_PHOTOS.

EDITOR_TITLE="Zrnovka – sada obrázků"
GAME_TITLE=$(basename "$E2E_GAME")
# shellcheck disable=SC2034  # read by lib.sh's start_eyes
OTHER_PROGRAM_TITLES=("$GAME_TITLE")
# No set of the developer's own takes part: the teacher's own set lives in here.
export XDG_DATA_HOME=$WORK/data

# start_editor [FOLDER]: the window on the set in FOLDER, or on the set the menu entries
# play; leaves its id in EDITOR.
start_editor() {
  start_program "$WORK" "$@"
  EDITOR=$(wait_window "$EDITOR_TITLE")
}

# The summary line: the checker's verdict and its counts.
summary_text() {
  accessible_texts | caption="$EDITOR_TITLE" awk -F'\t' '
    $1 == ENVIRON["caption"] && $2 == "label" && $3 == 1 && $4 ~ / Celkem [0-9]+ soubor/ { print $4; exit }'
}
# The caption of the window's dialog of that title as the window system shows it: under
# the compositor Qt adds the program's name (the accessibility bus keeps the title alone).
dialog_caption() {
  if on_wayland; then
    echo "$1 — $EDITOR_TITLE"
  else
    echo "$1"
  fi
}

# wait_dialog TITLE: waits for the window's dialog of that title and prints its id.
wait_dialog() { wait_window "$(dialog_caption "$1")"; }
wait_dialog_gone() {
  wait_until "the dialog \"$1\" to close" window_hidden "$(dialog_caption "$1")"
}

# summary_says PATTERN: the summary line matches.
summary_says() { summary_text | grep -Eq -- "$1"; }

# The accessible name of a cell starts with its seed and slot: "7 Hrách zelenosemenný,
# místo 3 (obr/3): " and goes on with the checker's short verdict of its file; the first
# cell of a row is the seed's number and name alone.
seed_of() {
  local seed=${1##*/}
  echo "${seed%.*}"
}
slot_of() {
  local slot=${1#obr/}
  echo "${slot%%/*}"
}
cell_pattern() { echo "^$(seed_of "$1") [^,]+, místo $(slot_of "$1") \(obr/$(slot_of "$1")\): "; }

# The showing cells of the table: column (0 the seed's name, 1-4 the slots) and name, a line each.
showing_cells() {
  accessible_texts | caption="$EDITOR_TITLE" awk -F'\t' '
    $1 == ENVIRON["caption"] && $2 == "table cell" && $3 == 1 {
      column = 0
      if (match($4, /[0-3] \(obr\/[0-3]\): /)) column = substr($4, RSTART, 1) + 1
      print column "\t" $4 }'
}

# cell_verdict PATH: the verdict the cell of that picture ("obr/3/7.jpg") shows, read as a
# screen reader reads it.
cell_verdict() {
  showing_cells | cut -f2- | pattern="$(cell_pattern "$1")" awk '
    $0 ~ ENVIRON["pattern"] { sub(ENVIRON["pattern"], ""); print; exit }'
}
cell_says() { [ "$(cell_verdict "$1")" = "$2" ]; }
cell_says_other_than() {
  local verdict
  verdict=$(cell_verdict "$1")
  [ -n "$verdict" ] && [ "$verdict" != "$2" ]
}
wait_cell() {
  wait_until "the cell of $1 to say \"$2\"" cell_says "$1" "$2"
}

# visible_middle NAME: "X Y", the middle of the part of the cell of that name that shows
# inside the table (a cell may be partly scrolled out of sight), in the program's coordinates.
visible_middle() {
  local cell table
  cell=$(where "$EDITOR_TITLE" "$1") && table=$(where "$EDITOR_TITLE" "Obrázky sady") || return 1
  awk -v cell="$cell" -v table="$table" 'BEGIN {
    split(cell, c, " "); split(table, t, " ")
    left = c[1] > t[1] ? c[1] : t[1]; top = c[2] > t[2] ? c[2] : t[2]
    right = c[1] + c[3] < t[1] + t[3] ? c[1] + c[3] : t[1] + t[3]
    bottom = c[2] + c[4] < t[2] + t[4] ? c[2] + c[4] : t[2] + t[4]
    if (right - left < 8 || bottom - top < 8) exit 1
    print int((left + right) / 2), int((top + bottom) / 2) }'
}

# cell_point PATH: where the cell of that picture shows; fails when it does not.
cell_point() {
  local name
  name=$(showing_cells | cut -f2- | pattern="$(cell_pattern "$1")" awk '$0 ~ ENVIRON["pattern"] { print; exit }')
  [ -n "$name" ] && visible_middle "$name"
}

click_cell_named() {
  local point
  point=$(visible_middle "$1") || fail "the cell \"$1\" does not show"
  # shellcheck disable=SC2046,SC2086  # the points are two words on purpose
  click_on_screen $(on_screen "$EDITOR" $point)
}

# select_cell PATH: a person selects the cell of that picture: a click where it shows, else a
# click on a cell of its row that shows and the arrow keys to it, which bring it into sight.
select_cell() {
  local name column target=$(($(slot_of "$1") + 1)) step=Right
  name=$(showing_cells | cut -f2- | pattern="$(cell_pattern "$1")" awk '$0 ~ ENVIRON["pattern"] { print; exit }')
  if [ -n "$name" ] && visible_middle "$name" >/dev/null; then
    click_cell_named "$name"
    return
  fi
  IFS=$'\t' read -r column name < <(showing_cells | seed="$(seed_of "$1")" awk -F'\t' '
    index($2, ENVIRON["seed"] " ") == 1 { print; exit }')
  [ -n "$name" ] || fail "no cell of the row of $1 shows"
  click_cell_named "$name"
  [ "$column" -lt "$target" ] || step=Left
  while [ "$column" -ne "$target" ]; do
    press "$step"
    if [ "$step" = Right ]; then column=$((column + 1)); else column=$((column - 1)); fi
  done
  wait_until "the cell of $1 to come into sight" cell_point "$1"
}

# --- files dragged in from another program ------------------------------------------

DRAG_PID=
DRAG_TITLE="Zrnovka e2e drag"
drag_source_window() { WINDOW_PID=$DRAG_PID visible_window "$DRAG_TITLE"; }
drag_source_shown() { [ -n "$(drag_source_window)" ]; }
drag_answered() { grep -qx "$1" "$WORK/drag.out"; }

# drag_files WINDOW "X Y" FILE...: a person drags the files from another program and drops
# them at that point of the window (in the program's own coordinates, see on_screen):
# presses on the other program's window, moves the pointer over and lets go. The drop
# arrives by the window system's own protocol. The pointer jumps over the table rather than
# crossing it, whose edges scroll it under a drag; a point the other program's window
# covers is moved clear.
drag_files() {
  local window=$1 point=$2 left top right bottom x y sx sy tx ty i
  shift 2
  : >"$WORK/drag.out"
  start_platform
  run_on_platform "$WORK" "$E2E_DRAG_SOURCE" --at 930,680 "$@" >>"$WORK/drag.out" 2>>"$WORK/program.log" &
  DRAG_PID=$!
  STARTED_PIDS+=("$DRAG_PID")
  wait_until "the program to drag from to appear" drag_source_shown
  read -r left top right bottom < <(WINDOW_PID=$DRAG_PID screen_rectangle "$(drag_source_window)")
  read -r x y <<<"$point"
  read -r tx ty < <(on_screen "$window" "$x" "$y")
  # The drop point, if the other window covers it, goes below or right of it.
  if [ "$tx" -ge "$left" ] && [ "$tx" -lt "$right" ] && [ "$ty" -ge "$top" ] && [ "$ty" -lt "$bottom" ]; then
    ty=$((bottom + 8))
  fi
  sx=$(((left + right) / 2)) sy=$(((top + bottom) / 2))
  move_to "$sx" "$sy"
  xdotool mousedown 1
  move_to $((sx + 4)) $((sy + 4))
  sleep 0.1
  # The target learns of the drag from moves over it, then the drop.
  for i in 0 1 2; do
    move_to $((tx + i)) "$ty"
    sleep 0.1
  done
  sleep 0.2
  xdotool mouseup 1
  wait_until "the drop to be taken" drag_answered dropped
  kill "$DRAG_PID"
  wait "$DRAG_PID" || true
  DRAG_PID=
}

# --- the game the window starts ---------------------------------------------------------

# The game's process playing the set in FOLDER: started by the window on its own, it is no
# child of the window, and other tests may be playing the same look meanwhile.
game_process() {
  local process game
  game=$(readlink -f "$E2E_GAME")
  for process in /proc/[0-9]*; do
    [ "$(readlink "$process/exe" 2>/dev/null)" = "$game" ] && [ "$(readlink "$process/cwd" 2>/dev/null)" = "$1" ] &&
      echo "${process#/proc/}" && break
  done
}
game_started() { [ -n "$(game_process "$1")" ]; }

# play_and_see FOLDER: Hrát starts the chosen look's game on the set in FOLDER, and its
# start page appears. From then on the game is the program under test (PROGRAM_PID, its
# start page START), so lib.sh's ways with the game's windows serve; the window stays.
play_and_see() {
  click_named "$EDITOR" "$EDITOR_TITLE" Hrát
  wait_until "the game to start on the set in $1" game_started "$1"
  STARTED_PIDS+=("$PROGRAM_PID")
  PROGRAM_PID=$(game_process "$1")
  # shellcheck disable=SC2034  # read by lib.sh's open_quiz_window
  START=$(wait_window "Start page")
}

# The look the selector shows, as a screen reader reads it.
chosen_look() {
  accessible_texts | caption="$EDITOR_TITLE" awk -F'\t' '$1 == ENVIRON["caption"] && $2 == "combo box" && $3 == 1 { print $4; exit }'
}
look_chosen() { [ "$(chosen_look)" = "$1" ]; }

# choose_look: the scenario's look in the selector, by keyboard as a person chooses it: the
# label's accelerator (Alt+V) puts the focus there, and the look's name picks it.
choose_look() {
  press alt+v
  type_text "$LOOK"
  wait_until "the look selector to show $LOOK" look_chosen "$LOOK"
}
