#!/usr/bin/env bash
# Builds everything and runs every test; exits non-zero on any failure.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${ZRNOVKA_BUILD_DIR:-$root/build}
"$root/scripts/build.sh"
cd "$build"
ctest --output-on-failure --parallel "$(nproc)" --timeout 600

# The slow checks, on CI or when asked: every test again under AddressSanitizer and
# UBSan, then a minute of fuzzing the picture decoder.
if [ "${CI:-}" = true ] || [ "${1:-}" = --full ]; then
  "$root/scripts/sanitize.sh"
  "$root/scripts/fuzz.sh" 60
fi
