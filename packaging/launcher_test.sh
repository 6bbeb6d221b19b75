#!/usr/bin/env bash
# Installs the built tree into a scratch root as the package is made, puts a stand-in that
# prints its name and working directory in place of each quiz program, and starts it as the
# menu entries do, under a scratch home, for each arrangement of picture sets: the account's
# own set, the school's share (/etc/zrnovka.conf), the PC's set, the sample set, in that order.
# A share that hangs is stood in for by the preloaded $ZRNOVKA_SLOW_FOLDER_SHIM.
# Usage: launcher_test.sh <build dir> <quiz program>...
set -euo pipefail
build=$1
shift
quiz_programs=("$@")
scratch=$(mktemp -d "${TMPDIR:-/tmp}/zrnovka-launcher.XXXXXX")
trap 'rm -rf "$scratch"' EXIT

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

root=$scratch/root
DESTDIR="$root" cmake --install "$build" --prefix /usr >"$scratch/install.log" 2>&1 || {
  cat "$scratch/install.log" >&2
  echo "FAIL: cmake --install (are the programs built?)" >&2
  exit 1
}
sample=$root/usr/share/zrnovka

# What each look's menu entry runs, with the launcher taken from the scratch root. The
# teacher's window has an entry of its own, which opens a set rather than playing one.
commands=()
for entry in "$root"/usr/share/applications/*.desktop; do
  read -r launcher program rest <<<"$(grep -m1 '^Exec=' "$entry" | cut -d= -f2-)"
  [ "$launcher" != zrnovka-editor ] || continue
  [ -z "$rest" ] || fail "$(basename "$entry"): Exec passes more than the program: $rest"
  [ -x "$root/usr/bin/$launcher" ] || { fail "$(basename "$entry"): $launcher is not installed"; continue; }
  [ -x "$root/usr/bin/$program" ] || { fail "$(basename "$entry"): $program is not installed"; continue; }
  printf '#!/bin/sh\necho "$(basename "$0") $(pwd)"\n' >"$root/usr/bin/$program"
  commands+=("$root/usr/bin/$launcher $program")
done
[ ${#commands[@]} -eq ${#quiz_programs[@]} ] ||
  fail "expected ${#quiz_programs[@]} menu entries that start a program, found ${#commands[@]}"

home=$scratch/home
sets=$scratch/sets
fresh() { rm -rf "$home" "$sets"; mkdir -p "$home" "$sets"; }
picture_set() { mkdir -p "$1/obr"; }

# What each start is run through: nothing, or (below) a view of the machine of its own.
run_through=()

# expect DESCRIPTION FOLDER [VARIABLE=VALUE...]: every menu entry starts its own program in
# FOLDER, with a clean environment holding only HOME, PATH and the given variables.
expect() {
  local description=$1 folder=$2
  shift 2
  local command output
  for command in "${commands[@]}"; do
    # shellcheck disable=SC2086 # the command is the launcher's path and a program name
    output=$(cd "$sets" && "${run_through[@]}" env -i HOME="$home" PATH="$PATH" "$@" $command 2>&1) || true
    [ "$output" = "${command##* } $folder" ] || fail "$description: expected '${command##* } $folder', got '$output'"
  done
}

fresh
expect "no picture set anywhere: the sample set" "$sample" XDG_DATA_DIRS="$sets/site1:$sets/site2"

fresh
picture_set "$sets/site2/zrnovka"
expect "a set for every account" "$sets/site2/zrnovka" XDG_DATA_DIRS="$sets/site1:$sets/site2"

fresh
picture_set "$sets/site1/zrnovka"
picture_set "$sets/site2/zrnovka"
expect "the first shared folder wins" "$sets/site1/zrnovka" XDG_DATA_DIRS="$sets/site1:$sets/site2"

fresh
mkdir -p "$sets/site1/zrnovka" "$sets/site2/zrnovka"
touch "$sets/site2/zrnovka/obr"
picture_set "$sets/site3/zrnovka"
expect "folders without an obr folder are passed over" "$sets/site3/zrnovka" \
  XDG_DATA_DIRS="$sets/site1:$sets/site2:$sets/site3"

fresh
picture_set "$home/.local/share/zrnovka"
picture_set "$sets/site1/zrnovka"
expect "one's own set before the shared one" "$home/.local/share/zrnovka" XDG_DATA_DIRS="$sets/site1"
expect "an empty XDG_DATA_HOME means ~/.local/share" "$home/.local/share/zrnovka" \
  XDG_DATA_HOME= XDG_DATA_DIRS="$sets/site1"

fresh
picture_set "$home/.local/share/zrnovka"
picture_set "$sets/data/zrnovka"
expect "XDG_DATA_HOME names one's own folder" "$sets/data/zrnovka" XDG_DATA_HOME="$sets/data" XDG_DATA_DIRS=/nowhere

fresh
picture_set "$sets/relative/zrnovka"
picture_set "$sets/site2/zrnovka"
expect "relative folders are ignored" "$sets/site2/zrnovka" XDG_DATA_HOME=relative XDG_DATA_DIRS="relative:$sets/site2"

fresh
picture_set "$sets/school sets/zrnovka"
expect "a folder name with blanks" "$sets/school sets/zrnovka" XDG_DATA_DIRS="$sets/school sets"

# The school's share, named in the configuration file (ZRNOVKA_CONFIG stands for
# /etc/zrnovka.conf; the default path itself is tried below), comes after one's own set and
# before the PC's.
config=$scratch/zrnovka.conf
fresh
picture_set "$sets/share"
picture_set "$sets/site1/zrnovka"
printf '# the school'"'"'s server\n\n  SetFolder = %s  \n' "$sets/share" >"$config"
expect "the share before the PC's set" "$sets/share" ZRNOVKA_CONFIG="$config" XDG_DATA_DIRS="$sets/site1"
picture_set "$home/.local/share/zrnovka"
expect "one's own set before the share" "$home/.local/share/zrnovka" ZRNOVKA_CONFIG="$config" \
  XDG_DATA_DIRS="$sets/site1"
rm -r "$home/.local/share/zrnovka" "$sets/share/obr"
expect "a share without obr is passed over" "$sets/site1/zrnovka" ZRNOVKA_CONFIG="$config" XDG_DATA_DIRS="$sets/site1"
expect "a share that is not mounted is passed over" "$sets/site1/zrnovka" ZRNOVKA_CONFIG="$scratch/no such file" \
  XDG_DATA_DIRS="$sets/site1"
picture_set "$sets/share"
picture_set "$sets/relative"
printf '#SetFolder=%s\nSetFolder=relative\nOther=%s\nSetFolder=%s/\n' "$sets/site1" "$sets/site1" "$sets/share" >"$config"
expect "comments, other keys and relative paths are passed over" "$sets/share" ZRNOVKA_CONFIG="$config" \
  XDG_DATA_DIRS=/nowhere

# A share whose server is gone: every look at it hangs for a minute. The launcher goes on
# to the PC's set without waiting for it (had it waited, it would have found the share's set).
shim=${ZRNOVKA_SLOW_FOLDER_SHIM:-}
# Preloaded ahead of the sanitizer build's runtime, which would otherwise refuse to start.
preload=(LD_PRELOAD="$shim" ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0")
if [ -z "$shim" ] || [ ! -f "$shim" ]; then
  fail "no slow-folder shim (ZRNOVKA_SLOW_FOLDER_SHIM) to stand in for a share that hangs"
else
  printf 'SetFolder=%s\n' "$sets/share" >"$config"
  started=$(date +%s%N)
  expect "a share that does not answer is passed over" "$sets/site1/zrnovka" ZRNOVKA_CONFIG="$config" \
    XDG_DATA_DIRS="$sets/site1" "${preload[@]}" ZRNOVKA_SLOW_FOLDER="$sets/share" ZRNOVKA_SLOW_MS=60000
  echo "a share that hangs: ${#commands[@]} starts took $((($(date +%s%N) - started) / 1000000)) ms in all"
  # A share 50 ms away per look is played.
  expect "a slow share is played" "$sets/share" ZRNOVKA_CONFIG="$config" XDG_DATA_DIRS="$sets/site1" \
    "${preload[@]}" ZRNOVKA_SLOW_FOLDER="$sets/share" ZRNOVKA_SLOW_MS=50
fi

# --which names the folder and why, and starts nothing: for each place, its reason.
which_is() {
  local description=$1 folder=$2 reason=$3 output
  shift 3
  output=$(cd "$sets" && env -i HOME="$home" PATH="$PATH" "$@" "$root/usr/bin/zrnovka-start" --which 2>&1) ||
    fail "$description: zrnovka-start --which failed: $output"
  [ "$(sed -n 1p <<<"$output")" = "$folder" ] || fail "$description: --which printed '$output', not $folder first"
  [[ "$(sed -n 2p <<<"$output")" == *"$reason"* ]] || fail "$description: --which gave no reason with '$reason': $output"
  [ "$(wc -l <<<"$output")" -eq 2 ] || fail "$description: --which printed more than two lines: $output"
}
fresh
which_is "--which: the sample set" "$sample" "Ukázková sada" XDG_DATA_DIRS=/nowhere
printf 'SetFolder=%s\n' "$sets/share" >"$config"
mkdir -p "$sets/share"
which_is "--which: a share without obr" "$sample" "„$sets/share“ (SetFolder v $config) nemá složku obr" \
  ZRNOVKA_CONFIG="$config" XDG_DATA_DIRS=/nowhere
if [ -n "$shim" ]; then
  which_is "--which: a share that does not answer" "$sample" "„$sets/share“ (SetFolder v $config) neodpověděla do" \
    ZRNOVKA_CONFIG="$config" XDG_DATA_DIRS=/nowhere "${preload[@]}" ZRNOVKA_SLOW_FOLDER="$sets/share" \
    ZRNOVKA_SLOW_MS=60000
fi
picture_set "$sets/site1/zrnovka"
which_is "--which: the PC's set" "$sets/site1/zrnovka" "pro všechny účty tohoto počítače" XDG_DATA_DIRS="$sets/site1"
picture_set "$sets/share"
which_is "--which: the share" "$sets/share" "Sada školy ve sdílené složce (SetFolder v $config)" \
  ZRNOVKA_CONFIG="$config" XDG_DATA_DIRS="$sets/site1"
picture_set "$home/.local/share/zrnovka"
which_is "--which: one's own set" "$home/.local/share/zrnovka" "Vlastní sada tohoto účtu" ZRNOVKA_CONFIG="$config"

# Unset or empty XDG_DATA_DIRS stands for /usr/local/share:/usr/share, which belong to this
# machine: each start sees scratch folders in their place, in a mount namespace of its own
# (as root, or as a user namespace's root), so that the expected folder is the test's and a
# launcher that passed over the defaults could not pass by finding the sample set.
namespace=(unshare --mount)
[ "$(id -u)" -eq 0 ] || namespace=(unshare --user --map-root-user --mount)
# shellcheck disable=SC2016 # expanded by the inner shell
run_through=("${namespace[@]}" sh -c 'mount --bind "$1" /usr/local/share && mount --bind "$2" /usr/share &&
  mount --bind "$3" /etc && shift 3 && exec "$@"' - "$sets/local" "$sets/usr" "$sets/etc")
fresh
mkdir -p "$sets/local" "$sets/usr" "$sets/etc"
if ! "${run_through[@]}" true; then
  fail "the default shared folders: no mount namespace to put scratch folders in their place"
else
  picture_set "$sets/usr/zrnovka"
  expect "a set in the second default shared folder" /usr/share/zrnovka
  expect "an empty XDG_DATA_DIRS means the default shared folders" /usr/share/zrnovka XDG_DATA_DIRS=
  picture_set "$sets/local/zrnovka"
  expect "the first default shared folder wins" /usr/local/share/zrnovka
  picture_set "$sets/share"
  printf 'SetFolder=%s\n' "$sets/share" >"$sets/etc/zrnovka.conf"
  expect "the share in /etc/zrnovka.conf before the PC's set" "$sets/share"
  rm "$sets/etc/zrnovka.conf"
  rm -r "$sets/local/zrnovka" "$sets/usr/zrnovka"
  expect "no set in the default shared folders: the sample set" "$sample"
fi
run_through=()

# Anything but an installed quiz program is refused, with the usage, which names them all.
program=${quiz_programs[0]}
for arguments in "" "ls" "../bin/$program" "$program $program" "seedquiz-missing"; do
  status=0
  # shellcheck disable=SC2086 # each entry is a list of arguments
  output=$("$root/usr/bin/zrnovka-start" $arguments 2>&1) || status=$?
  [ "$status" -eq 2 ] || fail "zrnovka-start $arguments: expected exit 2, got $status: $output"
  for named in "${quiz_programs[@]}"; do
    [[ "$output" == *"$named"* ]] || fail "zrnovka-start $arguments: the usage does not name $named: $output"
  done
done

if [ "$failures" -gt 0 ]; then
  echo "$failures launcher check(s) failed" >&2
  exit 1
fi
echo "all launcher checks passed"
