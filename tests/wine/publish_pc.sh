# The elevated step of publishing for every account, zrnovka-publish-pc.exe, run as UAC runs
# it once an administrator agreed (Wine asks nothing and runs it as it is): it copies a set
# into C:\ProgramData\Zrnovka, which it makes, removes there the pictures the set lacks, keeps
# what is not the set's, refuses a second argument, and leaves the set itself alone.
source "$(dirname "$0")/lib.sh" "$@"

folder=$(unpack_download)
step=$folder/zrnovka-publish-pc.exe
pc_set=$(folder_of ProgramData)/Zrnovka
[ ! -e "$pc_set" ] || fail "a PC's set is there before the scenario: $pc_set"
set_folder=$WORK/teacher
mkdir -p "$set_folder"
cp -R "$folder/obr" "$set_folder/"
before=$(cd "$set_folder" && find . -type f -exec md5sum {} + | sort)

publish() {
  STATUS=0
  wine "$step" "$@" || STATUS=$?
}

publish "$(winepath -w "$set_folder")"
[ "$STATUS" -eq 0 ] || fail "publishing a whole set: exit $STATUS"
diff -r "$set_folder/obr" "$pc_set/obr" >/dev/null || fail "the PC's set differs from the published one"
log "the set went into C:\\ProgramData\\Zrnovka"

first=$(cd "$set_folder" && find obr -mindepth 2 -name '*.jpg' | sort | head -n 1)
rm "$set_folder/$first"
echo "a note" >"$pc_set/obr/poznamka.txt"
publish "$(winepath -w "$set_folder")"
[ "$STATUS" -eq 0 ] || fail "publishing a set with a picture fewer: exit $STATUS"
[ ! -e "$pc_set/$first" ] || fail "a picture the set lacks stayed in the PC's set"
[ -f "$pc_set/obr/poznamka.txt" ] || fail "a file that is not the set's was removed"
[ "$(cd "$set_folder" && find . -type f -exec md5sum {} + | sort)" = "$(echo "$before" | grep -v " ./$first\$")" ] ||
  fail "publishing changed the set itself"
log "published again: the missing picture went, the rest stayed"

publish "$(winepath -w "$set_folder")" extra
[ "$STATUS" -eq 2 ] || fail "two arguments: expected exit 2, got $STATUS"
publish "$(winepath -w "$WORK/no such set")"
[ "$STATUS" -eq 4 ] || fail "a set that is not there: expected exit 4, got $STATUS"
log "wrong arguments and a missing set are refused"

rm -rf "$pc_set"
