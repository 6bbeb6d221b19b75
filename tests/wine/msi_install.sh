# The per-machine MSI under Wine's msiexec: a silent install for every user whose
# Start-menu entries play the sets in the launcher's order (the account's own, the school's
# share named by SETFOLDER, the PC's set in C:\ProgramData\Zrnovka, the sample set), a share
# that does not answer passed over at once, a major upgrade from an older version that keeps
# the share, an uninstall that removes everything else, and neither of them touching a set.
# The MSI and the NSIS installer for every user share the program folder: each refuses to
# install over the other.
source "$(dirname "$0")/lib.sh" "$@"

msi=$(ls "$BUILD"/Zrnovka-*.msi)
version=${msi##*/Zrnovka-}
version=${version%.msi}
program_data=$(folder_of ProgramData)
pc_set=$program_data/Zrnovka
own=$(folder_of LOCALAPPDATA)/Zrnovka
installed="$(folder_of ProgramFiles)/Zrnovka"
launcher='C:\Program Files\Zrnovka\zrnovka-start.exe'
share=$(realpath "$WORK")/share
share_windows=$(winepath -w "$share")
policy='HKLM\Software\Policies\Zrnovka'
# Windows puts a per-machine package's entries in the Start menu of every user; Wine's msiexec
# in that of the user installing it.
entries=("$program_data/Microsoft/Windows/Start Menu/Programs/Zrnovka"
  "$(folder_of APPDATA)/Microsoft/Windows/Start Menu/Programs/Zrnovka")

# An older version of the same package, to upgrade from.
older=$WORK/Zrnovka-0.0.1.msi
"$WINE_DIR/../../packaging/windows/make-msi.sh" "$BUILD" "$BUILD/staging/installer" 0.0.1 "$older" >/dev/null ||
  fail "no older MSI could be made"

# msiexec ARGUMENTS...: silently, timed; fails the scenario when msiexec does.
msiexec() {
  local started=$SECONDS
  wine msiexec "$@" /qn || fail "msiexec $* failed"
  log "msiexec $1 $(basename "$(winepath -u "$2")") took $((SECONDS - started)) s"
}
installed_version() { wine reg query 'HKLM\Software\Zrnovka' /v MsiInstallLocation >/dev/null 2>&1; }
setting() { wine reg query "$policy" /v SetFolder 2>/dev/null | tr -d '\r' | sed -n 's/^ *SetFolder *REG_SZ *//p'; }
entry_folder() {
  local folder
  for folder in "${entries[@]}"; do [ -f "$folder/Zrnovka (panely).lnk" ] && { echo "$folder"; return; }; done
}
# Every file of every set with its checksum: the same before and after each step.
sets() { (for folder in "$own" "$pc_set" "$share"; do [ ! -d "$folder" ] || find "$folder" -type f -exec md5sum {} +; done) | sort; }

# which_is FOLDER REASON [LINUX-VARIABLE=VALUE...]: zrnovka-start.exe --which names FOLDER
# (as Windows spells it) first and a reason with REASON next. Prints how long it took.
which_is() {
  local folder=$1 reason=$2 output started
  shift 2
  started=$(date +%s%N)
  output=$(env "$@" wine "$launcher" --which | tr -d '\r') || fail "zrnovka-start.exe --which failed: $output"
  WHICH_MS=$((($(date +%s%N) - started) / 1000000))
  [ "$(sed -n 1p <<<"$output")" = "$folder" ] || fail "--which: expected $folder first, got: $output"
  [[ "$(sed -n 2p <<<"$output")" == *"$reason"* ]] || fail "--which: no reason with '$reason': $output"
}

# Sets of all three kinds before anything is installed; none of the steps may change them.
mkdir -p "$own" "$pc_set/obr" "$share/obr"
echo "the teacher's own" >"$own/mine.txt"
echo "the PC's" >"$pc_set/obr/pc.jpg"
echo "the school's" >"$share/obr/school.jpg"
before=$(sets)

msiexec /i "$(winepath -w "$older")" "SETFOLDER=$share_windows"
[ "$(setting)" = "$share_windows" ] || fail "SETFOLDER is not where the launcher reads it: '$(setting)'"
[ -n "$(entry_folder)" ] || fail "no Start-menu entry after installing: $(ls "${entries[@]}" 2>&1)"
for entry in "Zrnovka (úvodní panel)" "Zrnovka (panely)" "Zrnovka (obraz v pozadí)" "Průvodce pro učitele"; do
  [ -f "$(entry_folder)/$entry.lnk" ] || fail "no Start-menu entry $entry"
done
[ "$(sets)" = "$before" ] || fail "installing changed a set"
[ -f "$installed/web/index.html" ] && [ -f "$installed/web/seedquiz-web.wasm" ] ||
  fail "the web version the teacher's window exports from is not installed in web\\"

# The order, one place after another taken away.
mkdir -p "$own/obr"
which_is "$(windows_folder_of LOCALAPPDATA)\\Zrnovka" "Vlastní sada tohoto účtu"
rmdir "$own/obr"
which_is "$share_windows" "Sada školy ve sdílené složce (SetFolder v HKLM\\Software\\Policies\\Zrnovka)"
log "the account's own set wins over the share, the share over the PC's set"

# A share that does not answer: every look at it hangs for a minute (a preloaded stand-in
# delays Wine's own file calls below it); the launcher goes on to the PC's set.
g++ -shared -fPIC -O2 -o "$WORK/slow-folder.so" "$WINE_DIR/../../packaging/SlowFolderShim.cpp" -ldl ||
  fail "the slow-folder stand-in does not build"
# Wine names the share's folder through its drive's link.
slow_share=$WINEPREFIX/dosdevices/z:$share
which_is 'C:\ProgramData\Zrnovka' "neodpověděla do" LD_PRELOAD="$WORK/slow-folder.so" ZRNOVKA_SLOW_FOLDER="$slow_share" \
  ZRNOVKA_SLOW_MS=60000
log "a share that does not answer: the PC's set in $WHICH_MS ms"
which_is "$share_windows" "Sada školy" LD_PRELOAD="$WORK/slow-folder.so" ZRNOVKA_SLOW_FOLDER="$slow_share" ZRNOVKA_SLOW_MS=50
log "a share 50 ms away: played, --which in $WHICH_MS ms"
wine reg add "$policy" /v SetFolder /d '\\nowhere\zrnovka' /f >/dev/null 2>&1
which_is 'C:\ProgramData\Zrnovka' "Sada pro všechny účty tohoto počítače"
log "a share on a server that does not exist: the PC's set in $WHICH_MS ms"
wine reg add "$policy" /v SetFolder /d "$share_windows" /f >/dev/null 2>&1

# The Start-menu entry itself: the PC's set, which lacks every picture (the error box), then,
# with no set anywhere, the sample set (the start page).
rm -r "$share/obr"
start_entry "$(entry_folder)/Zrnovka (panely).lnk" seedquiz-panels msi-panels-pc-set
log "the Start-menu entry played the PC's set in C:\\ProgramData\\Zrnovka"
mv "$pc_set/obr" "$WORK/pc-obr"
start_entry "$(entry_folder)/Zrnovka (panely).lnk" "Start page" msi-panels-sample-set
log "with no set anywhere, it played the sample set"
mv "$WORK/pc-obr" "$pc_set/obr"
mkdir -p "$share/obr"
echo "the school's" >"$share/obr/school.jpg"
[ "$(sets)" = "$before" ] || fail "the scenario did not put the sets back"

# The major upgrade: one installation afterwards, the new one, with the share kept.
msiexec /i "$(winepath -w "$msi")"
[ "$(setting)" = "$share_windows" ] || fail "the upgrade lost the share: '$(setting)'"
wine reg export 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' "$(winepath -w "$WORK/uninstall.reg")" /y \
  >/dev/null 2>&1
products=$(iconv -f UTF-16 -t UTF-8 "$WORK/uninstall.reg" | tr -d '\r' | grep -c '^"DisplayName"="Zrnovka"$' || true)
[ "$products" = 1 ] || fail "after the upgrade, $products installations of Zrnovka are listed"
iconv -f UTF-16 -t UTF-8 "$WORK/uninstall.reg" | tr -d '\r' | grep -qx "\"DisplayVersion\"=\"$version\"" ||
  fail "the listed installation is not version $version"
[ "$(sets)" = "$before" ] || fail "upgrading changed a set"
log "upgraded from 0.0.1 to $version: one installation, the share kept, the sets untouched"

# Nor does the NSIS installer go over the MSI's installation.
setup=$(ls "$BUILD"/Zrnovka-*-setup.exe)
if wine "$setup" /AllUsers /S; then
  fail "the NSIS installer installed over the MSI's installation"
fi
[ ! -e "$installed/Odinstalovat.exe" ] || fail "the refused NSIS installer left its uninstaller"
log "the NSIS installer refuses to install over the MSI's installation"

# The uninstall takes everything but the sets.
msiexec /x "$(winepath -w "$msi")"
[ ! -e "$installed" ] || fail "uninstalling left $(ls -R "$installed" | head -5)"
[ -z "$(entry_folder)" ] || fail "uninstalling left the Start-menu entries"
[ -z "$(setting)" ] || fail "uninstalling left the share's value"
! installed_version || fail "uninstalling left the installation's registry key"
[ "$(sets)" = "$before" ] || fail "uninstalling changed a set"
log "uninstalled: nothing left but the sets"

# An NSIS installation for every user shares the program folder: the MSI refuses to go over it.
wine "$setup" /AllUsers /S || fail "the NSIS installer failed"
if wine msiexec /i "$(winepath -w "$msi")" /qn; then
  fail "the MSI installed over an NSIS installation for every user"
fi
! installed_version || fail "the refused MSI left its registry key"
[ -f "$installed/seedquiz-panels.exe" ] || fail "the refused MSI damaged the NSIS installation"
wine "$installed/Odinstalovat.exe" /AllUsers /S || fail "the NSIS uninstaller failed"
wait_until "the NSIS uninstaller to end" not test -e "$installed/seedquiz-panels.exe"
log "the MSI refuses to install over an NSIS installation for every user"

rm -rf "$own" "$pc_set"
