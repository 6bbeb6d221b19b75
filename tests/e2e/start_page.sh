# The start page comes first, alone, in its look's size; OK swaps it for the quiz
# window, which opens on question 1 with the pictures of seed 0. Both windows drawn, the
# program has loaded no OpenGL driver and printed nothing.
source "$(dirname "$0")/lib.sh" "$@"

start_on_picture_set
expect_client_size "$START" "$START_SIZE" "Start page"
window_hidden Zrnovka || fail "the quiz window is shown before OK is pressed"
wait_texts "Start page" Začátečník Pokročilý OK
text_showing Znovu "Start page" && fail "the result panel is shown at start-up"

open_quiz_window
expect_client_size "$QUIZ" "$QUIZ_SIZE" Zrnovka
wait_texts Zrnovka Název "1. semínko"
remove_splash_panel
seed_0_shown() { [ "$(seed_at "$QUIZ")" = 0 ]; }
wait_until "the pictures of seed 0" seed_0_shown
log "start page $START_SIZE, quiz window $QUIZ_SIZE, question 1 shows seed 0"
expect_no_opengl_driver
expect_program_silent
