# The installer installs silently for the current user or, with /AllUsers, for every user;
# its Start-menu entry starts a look on the installed sample set, or on the teacher's own set
# in %LOCALAPPDATA%\Zrnovka when there is one, and another opens the teacher's window, which
# exports a set as a web page from the web version installed with it; the silent uninstaller
# removes the program and its entries and leaves the teacher's set.
source "$(dirname "$0")/lib.sh" "$@"

setup=$(ls "$BUILD"/Zrnovka-*-setup.exe)
local_app_data=$(folder_of LOCALAPPDATA)
teachers=$local_app_data/Zrnovka

# install MODE: installs silently for the current user or all users; sets INSTALLED to the
# program folder, ENTRY to the panels look's Start-menu entry, EDITOR_ENTRY to the teacher's
# window's and PROGRAMS_LIST to the registry key Windows lists installed programs by.
install() {
  local options=(/S) programs start_menu
  PROGRAMS_LIST='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Zrnovka'
  if [ "$1" = "all users" ]; then
    options=(/AllUsers /S)
    PROGRAMS_LIST=HKLM${PROGRAMS_LIST#HKCU}
    programs=$(folder_of ProgramFiles)/Zrnovka
    start_menu="$(folder_of ProgramData)/Microsoft/Windows/Start Menu/Programs/Zrnovka"
  else
    programs=$local_app_data/Programs/Zrnovka
    start_menu="$(folder_of APPDATA)/Microsoft/Windows/Start Menu/Programs/Zrnovka"
  fi
  wine "$setup" "${options[@]}" || fail "the silent install for $1 failed"
  INSTALLED=$programs
  [ -f "$INSTALLED/seedquiz-panels.exe" ] || fail "nothing installed for $1 in $INSTALLED"
  [ -f "$INSTALLED/obr/neni.jpg" ] && [ -d "$INSTALLED/obr/0" ] || fail "the sample set is not installed for $1"
  ENTRY="$start_menu/Zrnovka (panely).lnk"
  [ -f "$ENTRY" ] || fail "no Start-menu entry for $1: $(ls "$start_menu" 2>&1)"
  EDITOR_ENTRY="$start_menu/Zrnovka – sada obrázků.lnk"
  [ -f "$EDITOR_ENTRY" ] || fail "no Start-menu entry of the teacher's window for $1: $(ls "$start_menu" 2>&1)"
  wine reg query "$PROGRAMS_LIST" >/dev/null 2>&1 || fail "the installation for $1 is not among the installed programs"
  log "installed for $1 into $INSTALLED"
}

# start_editor_entry SHOT: the teacher's window's entry opens it.
start_editor_entry() {
  local window
  wine start /unix "$EDITOR_ENTRY"
  wait_until "the teacher's window to appear" editor_shown
  window=$(editor_window)
  sleep 1
  shot "$window" "$1"
  end_program zrnovka-editor.exe
}

# export_web_page SHOT: the installed teacher's window finds the web version installed with
# it (without it, it says so and asks no folder) and exports the sample set as a web page into
# the folder the teacher picks.
page_whole() {
  local file
  for file in index.html seedquiz-web.wasm seedquiz-web.data obr.txt obr.dat obr/neni.jpg; do
    [ -s "$1/$file" ] || return 1
  done
}
export_web_page() {
  # Wine's folder dialog shows its own caption, not the one the window asks for.
  local window dialog page=$WORK/web-page caption="Select Folder"
  mkdir -p "$page"
  wine start /unix "$EDITOR_ENTRY"
  wait_until "the teacher's window to appear" editor_shown
  window=$(editor_window)
  activate "$window"
  sleep 1
  press ctrl+shift+w
  dialog=$(wait_window "$caption")
  activate "$dialog"
  type_text "$(winepath -w "$page")"
  press Return
  sleep 1
  # The folder dialog goes into the folder typed; a second Return picks it.
  ! window_shown "$caption" || press Return
  wait_until "the web page, the web version and the set in it, to be written" page_whole "$page"
  shot "$window" "$1"
  end_program zrnovka-editor.exe
}

uninstall() {
  wine "$INSTALLED/Odinstalovat.exe" /S || fail "the silent uninstall for $1 failed"
  # The uninstaller goes on in a copy of itself once this returns, file by file; its last
  # step removes the program folder, the programs and the teacher's window with it.
  wait_quietly not test -e "$INSTALLED" ||
    fail "uninstalling for $1 left in the program folder: $(ls "$INSTALLED" | tr '\n' ' ')"
  [ ! -e "$ENTRY" ] || fail "the Start-menu entry is left after uninstalling for $1"
  [ ! -e "$EDITOR_ENTRY" ] || fail "the teacher's window's Start-menu entry is left after uninstalling for $1"
  ! wine reg query "$PROGRAMS_LIST" >/dev/null 2>&1 || fail "uninstalled for $1, it is still among the installed programs"
}

install "the current user"
start_entry "$ENTRY" "Start page" installed-panels-start
log "the Start-menu entry started the panels look on the sample set"
start_editor_entry installed-editor-sample
log "the teacher's window's entry opened it"
[ -f "$INSTALLED/web/index.html" ] || fail "the web version is not installed in web\\"
export_web_page installed-editor-web-page
log "the installed teacher's window exported the sample set as a web page"
# A teacher's own set that lacks every picture: the error box shows which set is played.
mkdir -p "$teachers/obr"
start_entry "$ENTRY" seedquiz-panels installed-panels-teachers-set
log "the Start-menu entry started the panels look on the teacher's set"
# Installing again, as an upgrade does, replaces the program and leaves the teacher's set.
echo "a teacher's picture" >"$teachers/obr/mine.jpg"
install "the current user"
[ "$(cat "$teachers/obr/mine.jpg")" = "a teacher's picture" ] && [ "$(ls "$teachers/obr")" = mine.jpg ] ||
  fail "installing again changed the teacher's set"
rm "$teachers/obr/mine.jpg"
uninstall "the current user"
[ -d "$teachers/obr" ] || fail "uninstalling removed the teacher's set"
rmdir "$teachers/obr" "$teachers"
log "uninstalled silently; the teacher's set is untouched"

install "all users"
start_entry "$ENTRY" "Start page" installed-for-all-panels-start
start_editor_entry installed-for-all-editor
uninstall "all users"
log "installed for all users, started from their Start menu, uninstalled silently"
