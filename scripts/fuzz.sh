#!/usr/bin/env bash
# Builds the picture decoder's fuzz target with clang into build-fuzz/ (or
# $ZRNOVKA_FUZZ_BUILD_DIR), with libjpeg-turbo from Debian's source package built there
# once, and fuzzes it for a bounded time, starting from a copy of fuzz/corpus/. Exits
# non-zero on any finding: a crash, a sanitizer report, a leak, an input that runs over the
# unit limit (below), or one that needs over 2 GB. An input that is merely slow is none.
# Usage: scripts/fuzz.sh [seconds]   (60 by default)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${ZRNOVKA_FUZZ_BUILD_DIR:-$root/build-fuzz}
seconds=${1:-60}
case "$seconds" in
  ''|*[!0-9]*) echo "Usage: scripts/fuzz.sh [seconds]" >&2; exit 2 ;;
esac

# libFuzzer ships in clang's runtime package, not with clang itself; dpkg-dev unpacks
# source packages; libjpeg62-turbo is the library the programs link, whose version the
# fuzzer is built from.
"$root/scripts/install-deps.sh" clang libclang-rt-14-dev cmake make dpkg-dev libjpeg62-turbo

# libjpeg-turbo's source in exactly the version the programs link.
# shellcheck source=scripts/fetch-source.sh
. "$root/scripts/fetch-source.sh"
fetch_source libjpeg62-turbo "$build/source"
libjpeg_source_dir=$source_dir

# The first run also builds libjpeg-turbo (a few minutes); later runs reuse it.
export CMAKE_BUILD_PARALLEL_LEVEL=2
LIBJPEG_TURBO_SOURCE_DIR=$libjpeg_source_dir cmake -S "$root/fuzz" --preset fuzz -B "$build" >/dev/null
cmake --build "$build" --target picture_decoder_fuzz

# The fuzzer adds what it finds to its corpus: a fresh copy each run keeps the
# repository's seeds as they are and the runs repeatable.
corpus=$build/corpus
findings=$build/findings
rm -rf "$corpus" "$findings"
mkdir -p "$findings"
cp -R "$root/fuzz/corpus" "$corpus"
log=$build/fuzz.log

# A unit decodes its input four times. The decoder's work budget keeps each decode near a
# second of CPU, and the instrumented libjpeg runs about four times slower than the
# installed one: the slowest kept input takes 11 s of CPU as one unit, 19 s on a busy
# machine. A unit past this is a hang, not a slow file.
unit_timeout=60
# libFuzzer also keeps any unit over 10 s as a slow-unit-* finding, which would fail the
# step on a slow or busy machine without any fault: only a unit past the hang limit counts.
fuzz_limits=(-timeout="$unit_timeout" -report_slow_units="$unit_timeout" -rss_limit_mb=2048)

status=0
# Every input that once crashed or hung the target first, exactly as kept.
regressions=()
for input in "$root"/tests/core/fuzz_regressions/*; do
  [ "$(basename "$input")" = README.md ] || regressions+=("$input")
done
if [ ${#regressions[@]} -gt 0 ]; then
  echo "Rerunning ${#regressions[@]} kept input(s) from tests/core/fuzz_regressions"
  "$build/picture_decoder_fuzz" "${fuzz_limits[@]}" -artifact_prefix="$findings/" "${regressions[@]}" >"$log" 2>&1 ||
    status=$?
fi

if [ "$status" -eq 0 ]; then
  echo "Fuzzing the picture decoder for ${seconds} s (log: $log)"
  "$build/picture_decoder_fuzz" -max_total_time="$seconds" "${fuzz_limits[@]}" -print_final_stats=1 \
    -artifact_prefix="$findings/" "$corpus" >>"$log" 2>&1 || status=$?
fi

grep -E '^(Done|stat::(number_of_executed_units|average_exec_per_sec|new_units_added|peak_rss_mb))' "$log" || true
if [ "$status" -ne 0 ] || [ -n "$(ls -A "$findings")" ]; then
  tail -n 60 "$log" >&2
  echo "Fuzzing found a problem (exit $status). Inputs that show it:" >&2
  ls -1 "$findings" | sed "s|^|  $findings/|" >&2
  echo "Fix it, then keep the input under tests/core/fuzz_regressions/ with a line in its README." >&2
  exit 1
fi
echo "No findings."
