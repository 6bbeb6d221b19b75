#!/usr/bin/env bash
# Builds everything and runs every test; exits non-zero on any failure.
# Usage: scripts/test.sh [--full]   (--full: the sanitizer pass and fuzzing too)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${ZRNOVKA_BUILD_DIR:-$root/build}
"$root/scripts/build.sh"
cd "$build"
ctest --output-on-failure --parallel "$(nproc)" --timeout 600

# The slow checks, when asked (CI asks): every test again under AddressSanitizer and
# UBSan, then a minute of fuzzing the picture decoder.
if [ "${1:-}" = --full ]; then
  "$root/scripts/sanitize.sh"
  "$root/scripts/fuzz.sh" 60
fi
