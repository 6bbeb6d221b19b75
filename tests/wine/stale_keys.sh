# Keys that wait while the program is frozen are not replayed into the question that comes
# up after the load. The program is stopped at its first question while the player presses
# Enter five times: the first two, handled before the next question's load, answer the
# question (empty, so wrongly) and go on to the second; the three typed "into the freeze"
# are dropped, so the second question stands unanswered, its button still saying OK.
source "$(dirname "$0")/lib.sh" "$@"

program=seedquiz-panels.exe
look_geometry panels

folder=$(unpack_download)
start_program "$folder" "$program"
wait_window "Start page" >/dev/null
sleep 1
press Return
QUIZ=$(wait_window Zrnovka)
wait_until "the start page to close" not window_shown "Start page"
wait_still
client_shot "$WORK/question1.png"
button_shot "$WORK/unanswered.png"

process=$(program_process)
grep -qa "$program" "/proc/$process/cmdline" || fail "no process runs $program"
kill -STOP "$process"
for _ in 1 2 3 4 5; do
  press Return
done
kill -CONT "$process"
wait_still
shot "$QUIZ" panels-after-frozen-keys

client_shot "$WORK/question2.png"
[ "$(differing_pixels "$WORK/question1.png" "$WORK/question2.png")" != 0 ] ||
  fail "the keys typed before the load did not go on to the second question"
button_shot "$WORK/after-freeze.png"
[ "$(differing_pixels "$WORK/unanswered.png" "$WORK/after-freeze.png")" = 0 ] ||
  fail "a key typed during the load answered the second question (the button no longer says OK)"

# The picture of the button tells an answered question from an unanswered one.
press Return
wait_still
button_shot "$WORK/answered.png"
[ "$(differing_pixels "$WORK/unanswered.png" "$WORK/answered.png")" != 0 ] ||
  fail "the button looks the same on the correction as on the question"
log "the three keys pressed during the load were dropped"
stop_programs
