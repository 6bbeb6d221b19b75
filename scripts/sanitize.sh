#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UBSan into build-asan/ (or
# $ZRNOVKA_ASAN_BUILD_DIR) and runs the tests there; any sanitizer report fails the run.
# Usage: scripts/sanitize.sh             every target, every test
#        scripts/sanitize.sh core_tests  only the named targets, and the tests that run them
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${ZRNOVKA_ASAN_BUILD_DIR:-$root/build-asan}
"$root/scripts/install-deps.sh"
# The instrumented programs run several times slower: every test's own time limit, and each
# wait of the end-to-end scenarios, is four times the usual.
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZRNOVKA_SANITIZE=ON -DZRNOVKA_WERROR=ON \
  -DZRNOVKA_TEST_TIME_SCALE=4 >/dev/null

# Instrumented compiles and programs take much memory (up to about 1 GiB each): one at a
# time for every 2 GiB available, and no more than there are cores.
memory_gib=$(awk '/^MemAvailable:/ { print int($2 / 1048576) }' /proc/meminfo)
jobs=$((memory_gib / 2 < $(nproc) ? memory_gib / 2 : $(nproc)))
jobs=$((jobs < 1 ? 1 : jobs))
targets=()
for target in "$@"; do targets+=(--target "$target"); done
cmake --build "$build" --parallel "$jobs" "${targets[@]}"

# A leak, an out-of-bounds access or undefined behaviour ends the test at once.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

cd "$build"
ctest_args=(--output-on-failure --parallel "$jobs" --timeout 900)
if [ $# -gt 0 ]; then
  # Only the tests that run one of the named programs: the others are not built.
  selected=$(ctest -N -V | awk -v targets="$*" '
    BEGIN { split(targets, wanted, " ") }
    /^[0-9]+: Test command: / {
      line = $0 " "   # a program path ends in "/<target>" followed by a space or a quote
      for (i in wanted)
        if (index(line, "/" wanted[i] " ") || index(line, "/" wanted[i] "\"")) runs[$1] = 1
    }
    /^ *Test +#[0-9]+: / { number = $2; sub(/^#/, "", number); if (number in runs) print $3 }')
  if [ -z "$selected" ]; then
    echo "No test runs any of: $*" >&2
    exit 1
  fi
  pattern=$(printf '%s\n' "$selected" | sed 's/[][\.^$*+?(){}|]/\\&/g' | paste -sd'|')
  ctest_args+=(--tests-regex "^($pattern)\$")
fi
ctest "${ctest_args[@]}"
