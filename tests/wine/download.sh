# Unpacked from the zip and started in its own folder, each look shows every window as the
# Linux reference shows it, outside the text, and a whole game is played by Enter alone:
# every answer empty (so wrong), every question confirmed, until the start page comes back
# with the result; then "Znovu" and the advanced difficulty bring the first seed's question
# with its text box. The references show the first seed's question; the game shows it once,
# in its own turn. A window manager stacks the result page above the quiz window.
source "$(dirname "$0")/lib.sh" "$@"

# A piece of the third picture box, where each seed has its own picture.
seed_patch() { import -window "$QUIZ" -crop "40x40+$((QUIZ_LEFT + ${AT_SLOT3% *} - 20))+$((QUIZ_TOP + ${AT_SLOT3#* } - 20))" +repage "$1"; }
first_seed_showing() {
  seed_patch "$WORK/patch.png"
  [ "$(compare -metric AE "$WORK/patch.png" "$WORK/first-seed.png" null: 2>&1)" = 0 ]
}

# Enter, slowly enough that no key falls into a question's load (it would be dropped);
# the first seed's question and its correction are held against the references.
play_by_enter_until_the_result() {
  local presses=0 compared=no
  convert "$REFERENCES/$look-quiz-question-list.png" -crop "40x40+$((${AT_SLOT3% *} - 20))+$((${AT_SLOT3#* } - 20))" \
    +repage "$WORK/first-seed.png"
  until window_shown "Start page"; do
    [ "$presses" -lt 200 ] || fail "200 presses of Enter did not end the game"
    if [ "$compared" = no ] && first_seed_showing; then
      compare_with_reference "$QUIZ" "$look-quiz-question-list" "$look" quiz
      shot "$QUIZ" "$look-quiz"
      press Return
      compare_with_reference "$QUIZ" "$look-quiz-correction" "$look" quiz
      shot "$QUIZ" "$look-correction"
      compared=yes
    fi
    press Return
    presses=$((presses + 1))
    sleep 0.6
  done
  [ "$compared" = yes ] || fail "the first seed's question never showed"
  log "the game ended after $presses presses of Enter"
}

start_window_manager
folder=$(unpack_download)
mapfile -t looks < <(wine "$BUILD/tests/e2e_look_geometry.exe" | tr -d '\r')
[ "${#looks[@]}" -gt 0 ] || fail "no list of looks"
for look in "${looks[@]}"; do
  program=seedquiz-$look
  look_geometry "$look"
  [ -f "$folder/$program.exe" ] || fail "the zip has no $program.exe"
  start_program "$folder" "$program.exe"
  start=$(wait_window "Start page")
  compare_with_reference "$start" "$look-start-difficulty" "$look" start
  shot "$start" "$look-start"
  activate "$start"
  press Return
  QUIZ=$(wait_window Zrnovka)
  wait_until "the start page to close" not window_shown "Start page"
  activate "$QUIZ"
  read -r QUIZ_LEFT QUIZ_TOP <<<"$(client_origin "$QUIZ" "$QUIZ_SIZE")"
  if [ -n "$AT_SPLASH_START" ]; then
    compare_with_reference "$QUIZ" "$look-quiz-splash-panel" "$look" quiz
    shot "$QUIZ" "$look-splash-panel"
    click_in_client "$QUIZ" "$QUIZ_SIZE" "$AT_SPLASH_START"
    sleep 1
  fi
  play_by_enter_until_the_result
  start=$(visible_window "Start page")
  compare_with_reference "$start" "$look-start-result" "$look" start
  shot "$start" "$look-result"
  # Znovu, then the advanced difficulty: the first seed's question shows its text box.
  click_in_client "$start" "$START_SIZE" "$AT_ZNOVU"
  sleep 1
  click_in_client "$start" "$START_SIZE" "$AT_RADIO2"
  click_in_client "$start" "$START_SIZE" "$AT_OK"
  wait_until "the start page to close" not window_shown "Start page"
  QUIZ=$(wait_window Zrnovka)
  compare_with_reference "$QUIZ" "$look-quiz-question-text" "$look" quiz
  shot "$QUIZ" "$look-quiz-advanced"
  stop_programs
done
