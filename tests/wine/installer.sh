# The installer installs silently for the current user; its Start-menu entry starts a look
# on the installed sample set, or on the teacher's own set in %LOCALAPPDATA%\Zrnovka when
# there is one; the silent uninstaller removes the program and leaves the teacher's set.
source "$(dirname "$0")/lib.sh" "$@"

setup=$(ls "$BUILD"/Zrnovka-*-setup.exe)
wine "$setup" /S || fail "the silent install failed"
local_app_data=$(winepath -u "$(wine cmd /c echo %LOCALAPPDATA% | tr -d '\r')")
start_menu=$(winepath -u "$(wine cmd /c echo %APPDATA% | tr -d '\r')")/Microsoft/Windows/Start\ Menu/Programs/Zrnovka
installed=$(ls -d "$local_app_data"/Programs/Zrnovka "$local_app_data"/Zrnovka 2>/dev/null | head -n 1 || true)
[ -f "$installed/seedquiz-panels.exe" ] || fail "nothing installed in $local_app_data"
[ -f "$installed/obr/neni.jpg" ] && [ -d "$installed/obr/0" ] || fail "the sample set is not installed"
entry="$start_menu/Zrnovka (panely).lnk"
[ -f "$entry" ] || fail "no Start-menu entry: $(ls "$start_menu" 2>&1)"
log "installed into $installed"

wine start /unix "$entry"
start=$(wait_window "Start page")
sleep 1
shot "$start" installed-panels-start
log "the Start-menu entry started the panels look on the sample set"
wine taskkill /im seedquiz-panels.exe /f >/dev/null 2>&1 || true
wait_until "the program to end" not window_shown "Start page"

# A teacher's own set that lacks every picture: the error box shows which set is played.
teachers=$local_app_data/Zrnovka
mkdir -p "$teachers/obr"
wine start /unix "$entry"
box=$(wait_window seedquiz-panels)
shot "$box" installed-panels-teachers-set
log "the Start-menu entry started the panels look on the teacher's set"
wine taskkill /im seedquiz-panels.exe /f >/dev/null 2>&1 || true
wait_until "the program to end" not window_shown seedquiz-panels

wine "$installed/Odinstalovat.exe" /S || fail "the silent uninstall failed"
wait_until "the uninstaller to remove the program" not test -e "$installed/seedquiz-panels.exe"
[ ! -e "$entry" ] || fail "the Start-menu entry is left after uninstalling"
[ -d "$teachers/obr" ] || fail "uninstalling removed the teacher's set"
rmdir "$teachers/obr" "$teachers"
log "uninstalled silently; the teacher's set is untouched"
