# Names as copies from other systems leave them. Windows ignores case, so pictures named
# "5.JPG" are the ones the game opens as "5.jpg": the checker finds them fine and lists
# none as extra, and a program plays them. A name holding ':' (from a zip, or a disk
# written on Linux) is one Windows cannot open: the checker lists it as a file no game
# reads, the preparation tool reports such a folder and goes on, and a program whose own
# folder is named so plays.
source "$(dirname "$0")/lib.sh" "$@"

# check FOLDER: what zrnovka-check.exe says of it; fails when it does not end normally.
check() {
  local status=0 output
  output=$(cd "$1" && wine zrnovka-check.exe 2>&1 | tr -d '\r') || status=$?
  [ "$status" -le 1 ] || fail "zrnovka-check.exe ended with $status: $output"
  echo "$output"
}
# plays_first_question FOLDER: the panels look, started there, shows its first question,
# not an error box.
plays_first_question() {
  start_program "$1" seedquiz-panels.exe
  wait_window "Start page" >/dev/null
  sleep 1
  press Return
  wait_window Zrnovka >/dev/null
  sleep 2
  not window_shown seedquiz-panels || fail "a picture of the first question did not load from $1"
  stop_programs
}

folder=$(realpath "$(unpack_download)")
for picture in "$folder"/obr/*/*.jpg "$folder"/obr/*.jpg; do
  mv "$picture" "${picture%.jpg}.JPG"
done
report=$(check "$folder")
grep -qx 'Celkem 126 souborů: 126 v pořádku, 0 s upozorněním, 0 nelze načíst.' <<<"$report" ||
  fail "the pictures named .JPG are not all fine: $report"
not grep -q 'Soubory navíc' <<<"$report" || fail "pictures named .JPG are listed as extra files: $report"
plays_first_question "$folder"
log "pictures named .JPG are the ones the game opens"

touch "$folder/obr/1/a:b.jpg"
mkdir "$folder/obr/3/d:e"
cp "$folder/obr/3/0.JPG" "$folder/obr/3/d:e/"
report=$(check "$folder")
for listed in 'obr\1\a:b.jpg' 'obr\3\d:e'; do
  grep -qxF "  $listed" <<<"$report" || fail "$listed is not listed as an extra file: $report"
done
log "the checker lists names holding ':' as files no game reads"

photos=$WORK/photos
mkdir -p "$photos/Bob koňský" "$photos/Sezam:x"
cp "$folder/obr/3/0.JPG" "$photos/Bob koňský/IMG:1.jpg"
cp "$folder/obr/3/0.JPG" "$photos/Sezam:x/IMG_2.jpg"
status=0
output=$(cd "$WORK" && wine "$folder/zrnovka-prepare.exe" --sample-set "$(winepath -w "$folder/obr")" photos set 2>&1 |
  tr -d '\r') || status=$?
[ "$status" -eq 1 ] || fail "zrnovka-prepare.exe ended with $status, expected 1 (a folder left out): $output"
grep -qF '„Sezam:x“: žádné semeno se tak nejmenuje' <<<"$output" || fail "the folder Sezam:x is not reported: $output"
[ -f "$WORK/set/obr/3/0.jpg" ] || fail "the preparation tool wrote no set: $output"
log "the preparation tool reports a folder named with ':' and makes the set"

mv "$folder" "$WORK/hra:1"
plays_first_question "$WORK/hra:1"
log "a program in a folder named with ':' plays"
