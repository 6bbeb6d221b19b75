# A compositor that never activates a window (here: one without a seat, so no keyboard
# and no mouse) still gets a quiz window that offers its answer input: OK on the start
# page, pressed the way assistive technology presses it, swaps the start page for the
# quiz window with the drop-down list showing, though the window is never active.
source "$(dirname "$0")/lib.sh" "$@"
# An X server activates the window the program asks for: there is nothing to withhold.
on_wayland || {
  log "this scenario runs on a Wayland compositor only (E2E_PLATFORM=wayland)" >&2
  exit 2
}
E2E_SEAT=none

start_machinery
make_picture_set "$WORK/game"
start_program "$WORK/game"
wait_window "Start page" >/dev/null
wait_texts "Start page" Začátečník OK
press_accessibly "Start page" OK

wait_window Zrnovka >/dev/null
wait_until "the start page to disappear" window_hidden "Start page"
wait_text "1. semínko" Zrnovka
wait_until "the drop-down list to show" control_showing "combo box" Zrnovka
not has_focus Zrnovka || fail "the compositor activated the quiz window after all"
not control_showing text Zrnovka || fail "the text box shows in a beginner's game"
log "the quiz window offers its drop-down list without being activated"
