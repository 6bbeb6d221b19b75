# Unpacked from the zip and started in its own folder, each look opens its start page as
# the Linux reference shows it, and a whole game is played by Enter alone: every answer
# empty (so wrong), every question confirmed, until the start page comes back with the
# result.
source "$(dirname "$0")/lib.sh" "$@"

# Enter, slowly enough that no key falls into a question's load (it would be dropped).
play_by_enter_until_the_result() {
  local presses=0
  until window_shown "Start page"; do
    [ "$presses" -lt 200 ] || fail "200 presses of Enter did not end the game"
    press Return
    presses=$((presses + 1))
    sleep 0.4
  done
  log "the game ended after $presses presses of Enter"
}

folder=$(unpack_download)
for program in seedquiz-splash seedquiz-panels seedquiz-backdrop; do
  look=${program#seedquiz-}
  [ -f "$folder/$program.exe" ] || fail "the zip has no $program.exe"
  start_program "$folder" "$program.exe"
  start=$(wait_window "Start page")
  sleep 1 # the first paint
  shot "$start" "$look-start"
  compare_with_reference "$start" "$look-start-difficulty"
  press Return
  quiz=$(wait_window Zrnovka)
  wait_until "the start page to close" not window_shown "Start page"
  sleep 1
  shot "$quiz" "$look-quiz"
  play_by_enter_until_the_result
  start=$(visible_window "Start page")
  # Without a window manager the start page may come back beneath the quiz window.
  xdotool windowraise "$start"
  sleep 1
  shot "$start" "$look-result"
  compare_with_reference "$start" "$look-start-result"
  stop_programs
done
