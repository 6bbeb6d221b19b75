# Keys that wait while the program is busy loading a question's pictures do not answer
# the question that comes up after the load. The program is stopped while the player
# presses Enter five times: the first two, handled before the load, answer the question
# (empty, so wrongly) and go on to the next; the three typed "into the freeze" are
# dropped. Once as it is, and once more while a screen reader listens, when every key
# goes by way of the accessibility bus and comes back late.
source "$(dirname "$0")/lib.sh" "$@"

# enter_five_times_frozen QUESTION: the freeze at QUESTION, and what must follow it.
enter_five_times_frozen() {
  local question=$1 next=$(($1 + 1))
  wait_text "$question. semínko" Zrnovka
  kill -STOP "$PROGRAM_PID"
  for _ in 1 2 3 4 5; do
    press Return
  done
  kill -CONT "$PROGRAM_PID"

  wait_text "$next. semínko" Zrnovka
  # Whatever the dropped keys would have done, they would have done it by now.
  sleep 1
  text_showing "$next. semínko" Zrnovka || fail "the keys typed during the load went on past question $next"
  if text_showing " Chyb: $next/$next " Zrnovka; then fail "a key typed during the load answered question $next"; fi
  if text_showing NEXT Zrnovka; then fail "question $next shows a correction it was never answered for"; fi
}

start_on_picture_set
open_quiz_window
remove_splash_panel
wait_focus "$QUIZ"
enter_five_times_frozen 1
log "the three keys pressed during the load were dropped"

# A screen reader starts listening; once it hears the program, the program's keys go to
# it first. Question 2 is answered (empty) to hear from the program.
forget_heard
click "$QUIZ" "$AT_CONFIRM"
wait_until "the screen reader to hear the correction" heard object:state-changed:showing label "*" 1
click "$QUIZ" "$AT_CONFIRM"
enter_five_times_frozen 3
log "the three keys pressed during the load were dropped while a screen reader listened"
