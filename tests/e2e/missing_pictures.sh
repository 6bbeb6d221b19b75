# Started where there is no picture folder, the program reports the first picture it
# cannot open in an error box captioned with its title, and after OK goes on: the start
# page comes, the quiz window opens, and every later failure is reported the same way
# while the game keeps counting.
source "$(dirname "$0")/lib.sh" "$@"

start_machinery
mkdir "$WORK/no-pictures"
start_program "$WORK/no-pictures"

BOX=$(wait_window "$PROGRAM_TITLE")
wait_text "Cannot open file obr/0/0.jpg." "$PROGRAM_TITLE"
# The quiz window fails while it is being built, before the start page exists.
window_hidden "Start page" || fail "the start page is shown before the error box is closed"
wait_focus "$BOX"
press Return
wait_until "the error box to close" window_hidden "$PROGRAM_TITLE"

START=$(wait_window "Start page")
open_quiz_window
wait_text "1. semínko" Zrnovka
# An empty answer needs no picture: the correction names seed 0.
wait_focus "$QUIZ"
press Return
wait_texts Zrnovka "Bob koňský" " Chyb: 1/1 "

# The next question's first picture is missing as well: reported, then back to the game.
press Return
BOX=$(wait_window "$PROGRAM_TITLE")
wait_until "the message naming the missing picture" text_showing_like '^Cannot open file obr/(0/[0-9]+|neni)\.jpg\.$' "$PROGRAM_TITLE"
wait_focus "$BOX"
press Return
wait_until "the error box to close" window_hidden "$PROGRAM_TITLE"
wait_text "2. semínko" Zrnovka
wait_focus "$QUIZ"
press Return
wait_text " Chyb: 2/2 " Zrnovka
log "reported the missing pictures and went on to question 2"
