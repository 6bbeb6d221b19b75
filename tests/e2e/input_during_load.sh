# Keys that wait while the program is busy loading a question's pictures do not answer
# the question that comes up after the load. The program is stopped while the player
# presses Enter five times: the first two, handled before the load, answer question 1
# and go on to question 2; the three typed "into the freeze" are dropped.
source "$(dirname "$0")/lib.sh" "$@"

start_on_picture_set
open_quiz_window
remove_splash_panel
wait_focus "$QUIZ"
wait_text "1. semínko" Zrnovka

kill -STOP "$PROGRAM_PID"
for _ in 1 2 3 4 5; do
  press Return
done
kill -CONT "$PROGRAM_PID"

wait_text "2. semínko" Zrnovka
# Whatever the dropped keys would have done, they would have done it by now.
sleep 1
text_showing "2. semínko" Zrnovka || fail "the keys typed during the load went on past question 2"
text_showing " Chyb: 2/2 " Zrnovka && fail "a key typed during the load answered question 2"
text_showing NEXT Zrnovka && fail "question 2 shows a correction it was never answered for"
log "the three keys pressed during the load were dropped"
