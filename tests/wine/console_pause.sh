# A console tool started from Explorer (here, as Explorer does, in a console of its own)
# waits at its end with "Stiskněte Enter…" until Enter is pressed, so its last lines can be
# read; started from cmd, which shares its console, it ends as soon as it is done.
source "$(dirname "$0")/lib.sh" "$@"

folder=$(unpack_download)
mkdir -p "$WORK/empty set"
set_folder=$(winepath -w "$WORK/empty set")
checker=$(winepath -w "$folder/zrnovka-check.exe")
# Captioned with the program's path.
console() { visible_window '.*zrnovka-check\.exe.*'; }
console_shown() { [ -n "$(console)" ]; }

wine start /unix "$folder/zrnovka-check.exe" "$set_folder"
wait_until "the checker's console" console_shown
# The report is out well before this; the checker is still waiting.
sleep 2
exe_running zrnovka-check.exe || fail "the checker in a console of its own ended without waiting for Enter"
window=$(console)
shot "$window" console-pause
activate "$window"
xdotool key --window "$window" Return 2>/dev/null || true
wait_until "the checker to end after Enter" not exe_running zrnovka-check.exe
log "in a console of its own, the checker waited for Enter"

# cmd goes on to its next command only once the checker has ended.
marker=$WORK/after-the-checker
wine start cmd /c "$checker" "$set_folder" "&" echo done ">" "$(winepath -w "$marker")"
wait_until "the checker started from cmd to end by itself" test -f "$marker"
log "started from cmd, it ended by itself"
