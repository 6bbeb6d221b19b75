# Every way the player ends the program ends it cleanly, with exit status 0: the
# window manager's close of the start page (difficulty panel or result panel) and of
# the quiz window, and "Konec". Each way gets a program of its own; the close is the
# one a person uses, the title bar's, carried out by a real window manager.
source "$(dirname "$0")/lib.sh" "$@"

start_machinery
start_window_manager
make_picture_set "$WORK/game"

run_program() {
  start_program "$WORK/game"
  START=$(wait_window "Start page")
}

# The quickest whole game: Enter twice per question answers it wrongly and moves on
# after the correction. The focus starts on the confirm button, so Enter presses it
# even in the splash look, whose panel still covers the window. Keys pressed while a
# question loads are dropped, so each next question is awaited before going on.
lose_a_game() {
  open_quiz_window
  wait_focus "$QUIZ"
  wait_text "1. semínko" Zrnovka
  local question
  for question in $(seq 39); do
    press Return Return
    [ "$question" -eq 39 ] || wait_text "$((question + 1)). semínko" Zrnovka
  done
  wait_text "Začátečník: Skore: 39 / 39" "Start page"
  wait_until "the quiz window to disappear" window_hidden Zrnovka
}

log "closing the start page from its title bar"
run_program
close_from_title_bar "$START"
expect_program_exit 0

log "closing the quiz window from its title bar"
run_program
open_quiz_window
close_from_title_bar "$QUIZ"
expect_program_exit 0

log "closing the start page from its title bar while it shows the result"
run_program
lose_a_game
close_from_title_bar "$START"
expect_program_exit 0

log "Konec on the result panel"
run_program
lose_a_game
click "$START" "$AT_KONEC"
expect_program_exit 0
