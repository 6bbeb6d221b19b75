# zrnovka-check.exe finds the download's sample set fine and says so in Czech, word for
# word as the Linux checker does, for the folder named in any of the ways a Windows user
# names it.
source "$(dirname "$0")/lib.sh" "$@"

folder=$(unpack_download)
windows_folder=$(winepath -w "$folder")
expected=$'Všechny obrázky jsou v pořádku.\nCelkem 126 souborů: 126 v pořádku, 0 s upozorněním, 0 nelze načíst.'
# Wine's own errors are kept apart, to be told if a run fails: a run once ended with 1 and
# said nothing, which the session's WINEDEBUG=-all left unexplained.
for given in . '.\' "$windows_folder" "${windows_folder//\\//}"; do
  status=0
  output=$(cd "$folder" && WINEDEBUG=err+all wine zrnovka-check.exe "$given" 2>"$WORK/errors" | tr -d '\r') ||
    status=$?
  errors=$(grep -v 'wine32\|multiarch\|dpkg --add-architecture\|apt-get install wine32' "$WORK/errors" | tr -d '\r') || true
  [ "$status" -eq 0 ] || fail "zrnovka-check.exe $given ended with $status: $output${errors:+$'\n'$errors}"
  [ "$(tail -n 2 <<<"$output")" = "$expected" ] || fail "zrnovka-check.exe $given said: $output${errors:+$'\n'$errors}"
done
log "the sample set is fine, in Czech: $(tail -n 2 <<<"$output" | head -n 1)"
