#!/usr/bin/env bash
# The elevated step of publishing for every account, zrnovka-publish-pc, run as pkexec runs
# it (as root, PKEXEC_UID naming the user who asked), each time in a mount namespace of its
# own whose /usr/local/share is a scratch folder: what it copies into the PC's set, what it
# removes, and the links and unreadable files it refuses.
# Usage: publish_pc_test.sh <zrnovka-publish-pc> <sample set folder holding obr>
set -euo pipefail
step=$1
sample=$2
scratch=$(mktemp -d "${TMPDIR:-/tmp}/zrnovka-publish-pc.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
chmod 755 "$scratch"

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

namespace=(unshare --mount)
[ "$(id -u)" -eq 0 ] || namespace=(unshare --user --map-root-user --mount)
share=$scratch/share
pc_set=$share/zrnovka
# publish [VARIABLE=VALUE...] -- ARGUMENTS...: runs the step; sets STATUS and OUTPUT.
publish() {
  local variables=()
  while [ "$1" != -- ]; do variables+=("$1"); shift; done
  shift
  STATUS=0
  # shellcheck disable=SC2016 # expanded by the inner shell
  OUTPUT=$("${namespace[@]}" sh -c 'mount --bind "$1" /usr/local/share && shift && exec "$@"' - "$share" \
    env "${variables[@]}" "$step" "$@" 2>&1) || STATUS=$?
}
fresh() {
  rm -rf "$share" "$scratch/set"
  mkdir -p "$share"
  cp -R "$sample" "$scratch/set"
  chmod -R a+rX "$scratch/set"
}
"${namespace[@]}" true || { echo "FAIL: no mount namespace to put a scratch folder in place of /usr/local/share" >&2; exit 1; }

fresh
publish -- "$scratch/set"
[ "$STATUS" -eq 0 ] || fail "a whole set: exit $STATUS: $OUTPUT"
diff -r "$sample/obr" "$pc_set/obr" >/dev/null || fail "a whole set: the PC's set differs from it"
[ "$(stat -c '%a %u' "$pc_set" "$pc_set/obr" "$pc_set/obr/0" | sort -u)" = "755 0" ] ||
  fail "the PC's set's folders are not root's alone: $(stat -c '%n %a %u' "$pc_set" "$pc_set/obr" "$pc_set/obr/0")"
[ "$(stat -c '%a' "$pc_set/obr/neni.jpg")" = 644 ] || fail "a picture of the PC's set is not readable by all"
[ -z "$(find "$pc_set" -name '*.zapis')" ] || fail "temporary files left: $(find "$pc_set" -name '*.zapis')"

# Published again with a picture fewer: the PC's set loses it too; what is not the set's stays.
first=$(cd "$sample" && find obr -mindepth 2 -name '*.jpg' | sort | head -n 1)
rm "$scratch/set/$first"
echo "a note of the administrator's" >"$pc_set/obr/poznamka.txt"
chmod 775 "$pc_set/obr"
publish -- "$scratch/set"
[ "$STATUS" -eq 0 ] || fail "a set with a picture fewer: exit $STATUS: $OUTPUT"
[ ! -e "$pc_set/$first" ] || fail "a picture the set lacks stays in the PC's set: $first"
[ -f "$pc_set/obr/poznamka.txt" ] || fail "a file that is not the set's was removed"
[ "$(stat -c '%a' "$pc_set/obr")" = 755 ] || fail "a folder of the PC's set others may write stays so"

# Links: in the set, or planted in the PC's set; nothing is copied and nothing outside written.
outside=$scratch/outside
link_case() {
  local description=$1
  rm -rf "$outside"
  mkdir -p "$outside"
  publish -- "$scratch/set"
  [ "$STATUS" -eq 3 ] || fail "$description: expected exit 3 (a link refused), got $STATUS: $OUTPUT"
  [ -z "$(ls -A "$outside")" ] || fail "$description: written outside the PC's set: $(ls -A "$outside")"
}
fresh
echo secret >"$outside.txt"
ln -sf "$outside.txt" "$scratch/set/obr/neni2.jpg"
link_case "a picture of the set that is a link"
[ ! -e "$pc_set/obr" ] || fail "a picture of the set that is a link: something was copied before the refusal"
fresh
rm -r "$scratch/set/obr/1"
ln -s "$outside" "$scratch/set/obr/1"
cp "$sample/obr/neni.jpg" "$outside/"
link_case "a folder of the set that is a link"
rm -rf "$outside"
fresh
mkdir -p "$pc_set"
ln -s "$outside" "$pc_set/obr"
link_case "a link planted in the PC's set"
fresh
ln -s "$outside" "$pc_set"
link_case "the PC's set itself a link"

# The set is read with the rights of the user who asked, not root's.
if [ "$(id -u)" -eq 0 ] && getent passwd nobody >/dev/null; then
  fresh
  chmod 600 "$scratch/set/obr/neni.jpg"
  publish PKEXEC_UID="$(id -u nobody)" -- "$scratch/set"
  [ "$STATUS" -eq 4 ] || fail "a file the asking user cannot read: expected exit 4, got $STATUS: $OUTPUT"
  [ ! -e "$pc_set/obr" ] || fail "a file the asking user cannot read: something was copied"
  chmod 644 "$scratch/set/obr/neni.jpg"
  publish PKEXEC_UID="$(id -u nobody)" -- "$scratch/set"
  [ "$STATUS" -eq 0 ] || fail "a set the asking user can read: exit $STATUS: $OUTPUT"
fi

for arguments in "" "a b"; do
  # shellcheck disable=SC2086 # each entry is a list of arguments
  publish -- $arguments
  [ "$STATUS" -eq 2 ] || fail "zrnovka-publish-pc $arguments: expected exit 2, got $STATUS"
done

if [ "$failures" -gt 0 ]; then
  echo "$failures check(s) of the elevated step failed" >&2
  exit 1
fi
echo "all checks of the elevated step passed"
