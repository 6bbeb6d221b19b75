# A new teacher's first afternoon, in the window alone: it opens on the sample set, which
# becomes the teacher's own set; the class's folder of phone photos (HEIC and WebP among
# them, a landscape photo for a tall slot, photos on their side, a CMYK one, a progressive
# one, one photo too many for a seed) is dragged in from another program, its plan
# confirmed and the extra photo placed by the teacher; photos copied into the set by hand
# show their findings, every one is fixed by its button until the checker has nothing to
# say, and the set is played in the look. No terminal, no command.
source "$(dirname "$0")/lib.sh" "$@"
source "$E2E_DIR/editor_lib.sh"

start_machinery
"$E2E_CLASS_PHOTOS" class "$WORK/Třída 8.A"
OWN=$XDG_DATA_HOME/zrnovka

start_editor
wait_until "the sample set, read-only" text_showing_like '^Vzorová sada \(jen pro čtení\): ' "$EDITOR_TITLE"
# As the window's message says: Sada › Vytvořit vlastní sadu ze vzorové, Ctrl+N.
click_named "$EDITOR" "$EDITOR_TITLE" "$(summary_text)"
press ctrl+n
wait_text "Sada: $OWN" "$EDITOR_TITLE"
wait_until "the own set's verdict" summary_says '^Všechny obrázky jsou v pořádku\.'
log "the sample set became the teacher's own set in $OWN"

started=$(date +%s%N)
drop_class_folder() { drag_files "$EDITOR" "$(middle_of "$EDITOR_TITLE" "$(summary_text)")" "$WORK/Třída 8.A"; }
drop_class_folder
# On a machine under heavy load the drag's protocol can lose a drop that the source was told
# is taken (seen once in the sanitizer pass); a teacher would drop again, and so does this.
if ! WAIT_LIMIT=$((WAIT_LIMIT / 2)) wait_quietly window_shown "$(dialog_caption "Plán složky třídy")"; then
  log "the class folder's drop brought no plan; dropped again"
  drop_class_folder
fi
PLAN=$(wait_dialog "Plán složky třídy")
# The plan reads the phone's formats: the HEIC and the WebP go in with the others.
text_showing_like 'obr/3/22\.jpg +← Psenice/IMG_[0-9]+\.heic .* obr/2/34\.jpg +← Mák setý/IMG_[0-9]+\.webp ' "Plán složky třídy" ||
  fail "the plan does not put the HEIC and the WebP into the set"
click_named "$PLAN" "Plán složky třídy" "Použít plán"
wait_dialog_gone "Plán složky třídy"
wait_until "the class's photos to be in" text_showing_like '^Hotovo[:,] ' "$EDITOR_TITLE"
summary_says '^Všechny obrázky jsou v pořádku\.' || fail "the class's photos left findings: $(summary_text)"
log "the class folder's plan was confirmed and carried out in $((($(date +%s%N) - started) / 1000000)) ms"

# The seed with a photo too many is not guessed at: once the rest is in, the window asks the
# teacher which photo goes where.
PICK=$(wait_dialog "Které fotky kam – 28 Žito seté")
click_named "$PICK" "Které fotky kam – 28 Žito seté" Vložit
wait_dialog_gone "Které fotky kam – 28 Žito seté"
wait_until "the seed's photos to be in" text_showing_like '^Zpět: rozdělení fotek semene Žito seté$' "$EDITOR_TITLE"
log "the teacher placed the photo too many, and the seed's photos went in"

# Photos copied into the set by hand, unprepared, as a file manager copies them.
"$E2E_CLASS_PHOTOS" loose "$OWN" >"$WORK/loose.tsv"
wait_until "the summary to count what the copied photos need" summary_says ' 0 v pořádku|[1-9] nelze načíst|[1-9] s upozorněním'
click_named "$EDITOR" "$EDITOR_TITLE" "Jen co potřebuje opravu"
while IFS=$'\t' read -r path fix; do
  wait_until "the cell of $path to show a finding" cell_says_other_than "$path" "v pořádku"
  log "$path: $(cell_verdict "$path"), fixed by $fix"
  select_cell "$path"
  click_named "$EDITOR" "$EDITOR_TITLE" "$fix"
  wait_until "the fix of $path" not cell_says_other_than "$path" "v pořádku"
done <"$WORK/loose.tsv"
wait_until "the checker to have nothing more to say" summary_says '^Všechny obrázky jsou v pořádku\. Celkem 126 souborů: 126 v pořádku'
log "every finding fixed by its button"

choose_look
play_and_see "$OWN"
open_quiz_window
remove_splash_panel
wait_text "1. semínko" Zrnovka
log "Hrát played the teacher's own set in $LOOK"
