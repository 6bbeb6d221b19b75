# Started in a folder without obr, a program reports the first picture it cannot open in
# an error box captioned with its title, and after OK goes on to its start page; a picture
# missing at a later question is reported the same way, and the game goes on.
source "$(dirname "$0")/lib.sh" "$@"

program=seedquiz-panels
look_geometry panels
# dismiss_error_box NAME: the box captioned with the program's title is there; its
# picture is kept under NAME and OK closes it.
dismiss_error_box() {
  local box
  box=$(wait_window "$program")
  sleep 1 # before Enter: Wine shows no sign of when the new window takes the keyboard
  shot "$box" "$1"
  press Return
  wait_until "the error box to close" not window_shown "$program"
}

folder=$(unpack_download)
mkdir "$WORK/no-pictures"
cp "$folder/$program.exe" "$WORK/no-pictures/"
start_program "$WORK/no-pictures" "$program.exe"
dismiss_error_box panels-missing-pictures
wait_window "Start page" >/dev/null
log "the error box, then the start page"

sleep 1
press Return
QUIZ=$(wait_window Zrnovka)
wait_until "the start page to close" not window_shown "Start page"
wait_still
button_shot "$WORK/question.png"
# An empty answer needs no picture: the correction comes; the next question's pictures
# are missing too.
press Return
wait_still
press Return
dismiss_error_box panels-missing-picture-at-question-2
window_shown Zrnovka || fail "the quiz window is gone after the error box"
wait_still
button_shot "$WORK/question2.png"
[ "$(differing_pixels "$WORK/question.png" "$WORK/question2.png")" = 0 ] ||
  fail "after the error box the second question does not stand unanswered (the button no longer says OK)"
press Return
wait_still
button_shot "$WORK/correction2.png"
[ "$(differing_pixels "$WORK/question.png" "$WORK/correction2.png")" != 0 ] ||
  fail "the second question was not answered after the error box"
log "the error box at the second question, then the game went on"
stop_programs
