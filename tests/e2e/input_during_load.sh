# Keys that wait while the program is busy loading a question's pictures do not answer
# the question that comes up after the load. The program is stopped while the player
# presses Enter five times: the first two, handled before the load, answer the question
# (empty, so wrongly) and go on to the next; the three typed "into the freeze" are
# dropped. Once as it is, and once more while a screen reader listens, when every key
# goes by way of the accessibility bus and comes back late.
source "$(dirname "$0")/lib.sh" "$@"

# The control that has the keyboard focus in the quiz window, as "ROLE NAME".
focused_in_quiz() {
  accessible_texts | awk -F'\t' '$1 == "Zrnovka" && $6 == 1 { print $2 " " $5 }'
}
list_focused() { [ "$(focused_in_quiz)" = "combo box Název" ]; }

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
  # A key typed after the load is handled after the three typed into it (the bridge keeps
  # the keys' order too): once it is, they have done whatever they were going to do. Tab
  # takes the focus to the list, where a question's start never leaves it.
  list_focused && fail "the list had the focus before the Tab typed after the load"
  press Tab
  wait_until "the Tab typed after the load to reach the list (a key typed during the load answered question $next?)" \
    list_focused
  text_showing "$next. semínko" Zrnovka || fail "the keys typed during the load went on past question $next"
  # Seen not to show, which a blind look is not.
  not text_showing " Chyb: $next/$next " Zrnovka || fail "a key typed during the load answered question $next"
  not text_showing NEXT Zrnovka || fail "question $next shows a correction it was never answered for"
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
