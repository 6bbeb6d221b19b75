#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UBSan into build-asan/ (or
# $ZRNOVKA_ASAN_BUILD_DIR) and runs the tests there; any sanitizer report fails the run.
# Usage: scripts/sanitize.sh             every target, every test
#        scripts/sanitize.sh core_tests  only the named targets, and the tests labelled with them
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${ZRNOVKA_ASAN_BUILD_DIR:-$root/build-asan}
"$root/scripts/install-deps.sh"
# The sanitize preset: the instrumented programs run several times slower, so every test's
# own time limit, and each wait of the end-to-end scenarios, is four times the usual.
cmake -S "$root" --preset sanitize -B "$build" >/dev/null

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
  # Only the tests labelled with one of the named targets, the program each runs: the others
  # are not built.
  selection=(--label-regex "^($(IFS='|' && echo "$*"))\$")
  if ctest -N "${selection[@]}" | grep -qx 'Total Tests: 0'; then
    echo "No test is labelled with any of: $* (each test carries the target it runs)" >&2
    exit 1
  fi
  ctest_args+=("${selection[@]}")
fi
ctest "${ctest_args[@]}"
