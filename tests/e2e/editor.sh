# The teacher's window on a scratch copy of the sample set, driven as a teacher drives it:
# a missing picture shows as one the game stops on; a photo dragged from another program
# onto its cell takes its place and the verdict turns; a photo copied into the set on its
# side shows within a second, and its button turns it upright; Hrát plays the set in the
# chosen look, the dragged photo in the first question.
source "$(dirname "$0")/lib.sh" "$@"
source "$E2E_DIR/editor_lib.sh"

start_machinery
SET=$WORK/set
mkdir -p "$SET"
cp -r "$E2E_DIR/../../sample/obr" "$SET/"
rm "$SET/obr/3/0.jpg"
# The photo is of one colour, which the game's first question then shows in its slot 3.
convert -size 300x500 xc:'#ff00ff' -quality 95 "$WORK/photo.jpg"
"$E2E_CLASS_PHOTOS" loose "$WORK/loose" >"$WORK/loose.tsv"
IFS=$'\t' read -r rotated fix_rotated < <(grep $'\tNarovnat$' "$WORK/loose.tsv")

started=$(date +%s%N)
start_editor "$SET"
wait_until "the summary to tell of the missing picture" summary_says '^Hra se u 1 souboru zastaví.* 1 nelze načíst\.$'
log "the window showed the set in $((($(date +%s%N) - started) / 1000000)) ms"
select_cell obr/3/0.jpg
wait_cell obr/3/0.jpg chybí
drag_files "$EDITOR" "$(cell_point obr/3/0.jpg)" "$WORK/photo.jpg"
wait_cell obr/3/0.jpg "v pořádku"
wait_until "the summary to tell that every picture is fine" summary_says '^Všechny obrázky jsou v pořádku\.'
log "the photo dragged onto the missing picture's cell took its place"

# Copied in as a file manager copies it, behind the window's back.
cp "$WORK/loose/$rotated" "$SET/$rotated"
wait_cell "$rotated" otočený
wait_until "the summary to count the warning" summary_says ' 1 s upozorněním, '
select_cell "$rotated"
click_named "$EDITOR" "$EDITOR_TITLE" "$fix_rotated"
wait_cell "$rotated" "v pořádku"
wait_until "the summary to tell that every picture is fine again" summary_says '^Všechny obrázky jsou v pořádku\.'
log "the photo copied in on its side showed as such, and $fix_rotated turned it upright"

choose_look
play_and_see "$SET"
open_quiz_window
remove_splash_panel
photo_shown() {
  local colour
  colour=$(pixel "$QUIZ" "$AT_SLOT3") &&
    awk -v colour="$colour" 'BEGIN { split(colour, c, " "); exit !(c[1] >= 230 && c[2] <= 30 && c[3] >= 230) }'
}
wait_until "the game's first question to show the dragged photo" photo_shown
log "Hrát played the set in $LOOK, the dragged photo in its first question"
