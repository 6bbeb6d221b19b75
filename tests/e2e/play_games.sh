# Two whole games as a person plays them: a beginner's game answered from the drop-down
# list (picked with the mouse or by typing the name's letters into the closed list), then,
# after "Znovu", an advanced game answered by typing the names. The seed of every
# question is recognised by its picture; some answers are right and some wrong, each
# confirmed by a click or by Enter, and every correction, question number and final
# score is read off the windows.
source "$(dirname "$0")/lib.sh" "$@"

declare -A SEEN # seeds asked in the game under way
ERRORS=0        # wrong answers so far, as the player counts them
SEED=-1
LAST_TYPE_AHEAD=0

# The question's picture is one the game has not shown yet (each seed comes once).
new_seed_shown() {
  SEED=$(seed_at "$QUIZ")
  [ "$SEED" -ge 0 ] && [ -z "${SEEN[$SEED]-}" ]
}

list_position() { awk -F'\t' -v i="$1" '$1 == i { print $6 }' "$SEEDS"; }

# The drop-down list's chosen entry or the text box's content, as their text tells it.
input_holds() { text_showing "$2" Zrnovka "$1"; }

# pick_with_mouse SEED: opens the list and clicks the seed's entry.
pick_with_mouse() {
  local position popup y
  position=$(list_position "$1")
  open_list
  popup=$(open_list_window)
  # Rows are LIST_ITEM_HEIGHT apart below the list's 2-pixel border; aim at a row's middle.
  y=$((2 + position * LIST_ITEM_HEIGHT + LIST_ITEM_HEIGHT / 2))
  click "$popup" "40 $y"
  wait_until "the drop-down list to close" not list_open
  wait_until "\"$(seed_name "$1")\" to be picked" input_holds "combo box" "$(seed_name "$1")"
}

# pick_by_typing SEED: focuses the closed list and types the seed's name into it.
pick_by_typing() {
  local name _ now
  name=$(seed_name "$1")
  focus_closed_list
  for _ in 1 2 3; do
    # Letters less than half a second apart extend the previous search: pause as a
    # person does between two names, and before trying again.
    now=$(date +%s%N)
    [ $((now - LAST_TYPE_AHEAD)) -ge 600000000 ] || sleep 0.6
    type_text "$name"
    LAST_TYPE_AHEAD=$(date +%s%N)
    # A stall of the machine between two letters starts a new search; then type again.
    if WAIT_LIMIT=3 wait_quietly input_holds "combo box" "$name"; then
      return 0
    fi
    log "typing \"$name\" into the list selected something else; typing it again"
  done
  fail "typing \"$name\" into the closed list did not select it"
}

# type_answer TEXT: types into the text box after clicking into it.
type_answer() {
  click "$QUIZ" "$AT_EDIT"
  press ctrl+a BackSpace
  type_text "$1"
  wait_until "the text box to hold \"$1\"" input_holds text "$1"
}

confirm() {
  case $1 in
  click) click "$QUIZ" "$AT_CONFIRM" ;;
  enter) press Return ;;
  esac
}

# After a wrong answer: the correction names the seed and counts the errors.
expect_correction() {
  local question=$1 errors=$2 caption=$3
  wait_texts Zrnovka "$(seed_name "$SEED")" " Chyb: $errors/$question " "$caption"
}

# answer QUESTION HOW RIGHT|WRONG CONFIRM-BY
#   HOW: mouse / letters (beginner's list), typing (advanced text box), nothing
answer() {
  local question=$1 how=$2 verdict=$3 by=$4 seed=$SEED text
  # A wrong answer names another seed, or for the text box, the name slightly off.
  [ "$verdict" = right ] || seed=$(((SEED + 1 + question % 37) % 39))
  case $how in
  mouse) pick_with_mouse "$seed" ;;
  letters) pick_by_typing "$seed" ;;
  typing)
    text=$(seed_name "$SEED")
    if [ "$verdict" = wrong ]; then
      # Exact comparison: a trailing blank or a missing last letter is wrong.
      if ((question % 2)); then text="$text "; else text=${text%?}; fi
    fi
    type_answer "$text"
    ;;
  nothing) ;;
  esac
  confirm "$by"
}

# play_game MODE-TEXT PLAN: plays questions 1-39; PLAN names, for a question number,
# how it is answered (see answer). Ends on the start page with the score checked.
play_game() {
  local mode=$1 plan=$2 question how verdict by
  SEEN=()
  ERRORS=0
  for question in $(seq 39); do
    wait_until "the pictures of question $question" new_seed_shown
    [ "$question" -gt 1 ] || [ "$SEED" = 0 ] || fail "question 1 shows seed $SEED, not seed 0"
    SEEN[$SEED]=1
    wait_text "$question. semínko" Zrnovka
    read -r how verdict by <<<"$("$plan" "$question")"
    log "question $question: seed $SEED, answered $verdict by $how, confirmed by $by"
    answer "$question" "$how" "$verdict" "$by"
    [ "$verdict" = wrong ] || continue
    if [ "$question" -lt 39 ]; then
      ERRORS=$((ERRORS + 1))
      expect_correction "$question" "$ERRORS" NEXT
      # After Enter the focus has left the disabled input, and Enter still goes on.
      confirm "$by"
      wait_until "the correction to go" not text_showing NEXT Zrnovka
    else
      expect_correction 39 $((ERRORS + 1)) "Start page"
      ERRORS=$((ERRORS + 1))
      confirm "$by"
    fi
  done
  wait_text "$mode: Skore: $ERRORS / 39" "Start page"
  wait_until "the quiz window to disappear" window_hidden Zrnovka
  START=$(visible_window "Start page")
  log "$mode game played: $ERRORS errors"
}

# Beginner: the first pick with the mouse, then by turns typed letters and mouse picks
# (the mouse only for entries the open list shows without scrolling), confirmed by
# click or Enter, with a wrong pick, an empty answer and a wrong last answer among them.
beginner_plan() {
  local question=$1 position
  position=$(list_position "$SEED")
  local mouse=letters
  [ "$position" -ge "$LIST_ROWS" ] || mouse=mouse
  case $question in
  1) echo mouse right click ;;
  39) echo letters wrong enter ;;
  *)
    case $((question % 5)) in
    0) echo nothing wrong click ;;
    1) echo letters right enter ;;
    2) echo "$mouse" right click ;;
    3) echo letters wrong enter ;;
    4) echo "$mouse" right enter ;;
    esac
    ;;
  esac
}

# Advanced: every answer typed; wrong ones differ by one character at the end.
advanced_plan() {
  case $(($1 % 4)) in
  0) echo typing wrong enter ;;
  1) echo typing right enter ;;
  2) echo typing right click ;;
  3) echo typing wrong click ;;
  esac
}

start_on_picture_set
open_quiz_window
remove_splash_panel
play_game Začátečník beginner_plan

# Znovu brings back the difficulty panel; the advanced game starts on seed 0 again.
click "$START" "$AT_ZNOVU"
wait_text Pokročilý "Start page"
click "$START" "$AT_RADIO2"
open_quiz_window
play_game Pokročilý advanced_plan

click "$START" "$AT_KONEC"
expect_program_exit 0
