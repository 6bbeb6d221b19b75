# A new teacher's first afternoon with the download's teacher's window, as on Linux
# (tests/e2e/editor_class.sh), with what Windows gives a test to see by: the window's
# pictures, the files on the disk and the download's checker. It opens on the sample set,
# which becomes the teacher's own set in %LOCALAPPDATA%\Zrnovka; the class's folder of
# phone photos (HEIC and WebP among them, a landscape photo for a tall slot, photos on their
# side, a CMYK one, a progressive one, one photo too many for a seed) is dragged in from
# another program and its plan confirmed; the seed with the photo too many gets its photos
# by the keyboard's way, a folder dialog; photos copied into the set by hand are fixed one
# key each; Hrát plays the set in a look. No command line. Pictures of the window are kept.
source "$(dirname "$0")/lib.sh" "$@"

LOOK=panels
teachers=$(readlink -f "$(folder_of LOCALAPPDATA)")/Zrnovka
[ ! -e "$teachers" ] || fail "a teacher's set is left in $teachers by an earlier run"
# The game the window starts is its child in Windows' eyes only: Wine runs it as a process of
# its own, known by the folder it plays.
games() {
  local process
  for process in $(pgrep -f "seedquiz-$LOOK\.exe"); do
    [ "$(readlink "/proc/$process/cwd")" != "$teachers" ] || echo "$process"
  done
}
game_on_own_set() { [ -n "$(games)" ]; }
stop_games() {
  local process
  for process in $(games); do kill "$process" 2>/dev/null || true; done
}
# The pointer goes back where it was: without a window manager, in the scenarios that
# follow, keys go to the window under it.
pointer=$(pointer_position)
trap 'stop_games; rm -rf "$teachers"; cleanup; move_to $pointer' EXIT
folder=$(unpack_download)

# The class's photos (tests/e2e/ClassPhotoFolder.cpp), in a folder named as a teacher names
# it, which a Windows program's narrow command line cannot pass.
photos() { wine "$BUILD/tests/e2e_class_photos.exe" "$1" "$(winepath -w "$2")" | tr -d '\r'; }
photos class "$WORK/class" || fail "could not make the class's photos"
class="$WORK/Třída 8.A"
mv "$WORK/class" "$class"

checked() { (cd "$folder" && wine zrnovka-check.exe "$(winepath -w "$teachers")" 2>&1 | tr -d '\r'); }
all_fine() { checked | grep -qx 'Všechny obrázky jsou v pořádku.'; }
differs_from_sample() { ! cmp -s "$folder/$1" "$teachers/$1"; }

start_window_manager
start_program "$folder" zrnovka-editor.exe
wait_until "the teacher's window to appear" editor_shown
editor=$(editor_window)
activate "$editor"
sleep 2 # the thumbnails fill in
shot "$editor" editor-sample-set
press ctrl+n
wait_until "the teacher's own set from the sample set" test -f "$teachers/obr/neni2.jpg"
wait_until "the own set to be whole" all_fine
log "the sample set became the teacher's own set in $teachers"

# Dragged from another program onto the window's top, outside the table.
start_program "$WORK" "$BUILD/tests/e2e_drag_source.exe" --at 1180,900 "$(winepath -w "$class")"
source_window=$(wait_window "Zrnovka e2e drag")
read -r sx sy _ < <(screen_rectangle "$source_window")
read -r tx ty _ < <(screen_rectangle "$editor")
sx=$((sx + 32)) sy=$((sy + 32)) tx=$((tx + 400)) ty=$((ty + 80))
move_to "$sx" "$sy"
xdotool mousedown 1
for i in 1 2 3 4 5 6 7 8 9 10; do
  move_to $((sx + (tx - sx) * i / 10)) $((sy + (ty - sy) * i / 10))
  sleep 0.05
done
move_to $((tx + 1)) "$ty"
sleep 0.3
xdotool mouseup 1
plan=$(wait_window "Plán složky třídy - $EDITOR_TITLE")
activate "$plan"
shot "$plan" editor-class-plan
press Return
wait_until "the class's photos to go in" differs_from_sample obr/3/22.jpg # the HEIC
wait_until "the class's photos to leave nothing to fix" all_fine
for photo in obr/3/22.jpg obr/2/34.jpg obr/3/24.jpg obr/0/36.jpg obr/1/13.jpg; do # HEIC, WebP, landscape, CMYK, progressive
  differs_from_sample "$photo" || fail "the class's photo for $photo did not go in"
done
log "the class folder, dragged in, went into the set as its plan said"

# The seed with a photo too many is not guessed at: once the rest is in, the window asks the
# teacher which photo goes where.
pick=$(wait_window "Které fotky kam – 28 Žito seté - $EDITOR_TITLE")
activate "$pick"
shot "$pick" editor-photo-too-many
press alt+v
wait_until "the seed's photos to go in" differs_from_sample obr/3/28.jpg
log "the teacher placed the photo too many and the seed's photos went in"

# Copied in by hand, unprepared; a name differing in case is no finding on Windows.
photos loose "$teachers" >"$WORK/loose.tsv" || fail "could not copy photos into the set"
wait_until "the window to show what the copied photos need" not all_fine
activate "$editor"
press ctrl+j
sleep 1
shot "$editor" editor-needing-fixes
# Only the row of seed 2 needs fixing now: its four pictures, one key each (Ctrl+1 turns
# upright, Ctrl+2 converts to baseline, Ctrl+4 takes the middle).
click "$editor" "90 200"
press ctrl+Home
for key in ctrl+1 ctrl+2 ctrl+4 ctrl+2; do
  press Right "$key"
  sleep 1
done
wait_until "every finding to be fixed" all_fine
log "every finding was fixed by its key"

press alt+v
xdotool type "$LOOK"
press ctrl+p
wait_until "the game to start on the teacher's own set" game_on_own_set
start=$(wait_window "Start page")
shot "$start" editor-played-start
shot "$editor" editor-own-set
log "Hrát played the teacher's own set in $LOOK"
