#!/usr/bin/env bash
# Builds everything and runs every test; exits non-zero on any failure.
# Usage: scripts/test.sh [--full]   (--full: the sanitizer pass, fuzzing, the Windows build and
#                                    the web version too)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${ZRNOVKA_BUILD_DIR:-$root/build}
"$root/scripts/build.sh"
cd "$build"
ctest --output-on-failure --parallel "$(nproc)" --timeout 600

# The slow checks, when asked (CI asks): every test again under AddressSanitizer and
# UBSan, a minute of fuzzing the picture decoder, then the web version built and played in
# Chromium, the packaging checks again with the web version in the package, and the Windows
# download, which ships it too, built and tested under Wine (their Qt is built once per
# machine, outside the clone).
if [ "${1:-}" = --full ]; then
  "$root/scripts/sanitize.sh"
  "$root/scripts/fuzz.sh" 60
  "$root/scripts/build-web.sh"
  "$root/scripts/test-web.sh"
  # shellcheck source=scripts/web-site.sh
  . "$root/scripts/web-site.sh"
  # Only the install rules change: nothing is rebuilt, and the build goes back to none after.
  ZRNOVKA_WEB_FOLDER=$web_site cmake -S "$root" --preset dev -B "$build" >/dev/null
  status=0
  ctest --output-on-failure --timeout 600 -R '^packaging_test$' || status=$?
  cmake -S "$root" --preset dev -B "$build" >/dev/null
  [ "$status" -eq 0 ]
  "$root/scripts/build-windows.sh"
  "$root/scripts/test-windows.sh"
fi
