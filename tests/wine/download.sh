# Unpacked from the zip and started in its own folder, each look opens its start page at
# the size of the Linux reference, and OK opens its quiz window on question 1.
source "$(dirname "$0")/lib.sh" "$@"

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
  log "$program: start page, then the quiz window"
  stop_programs
done
