#!/usr/bin/env bash
# Tests the web version (scripts/build-web.sh) in Debian's Chromium, headless, driven by
# playwright-core (tests/web/, its version pinned in package-lock.json; Playwright's own
# browsers are never downloaded). Needs a Linux build too, for the looks' geometry and the
# teacher's window, whose export of a set as a web page is played too.
# Usage: scripts/test-web.sh [SCENARIO...]   (tests/web/run.js names them)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=scripts/web-site.sh
. "$root/scripts/web-site.sh"
site=$web_site
linux_build=${ZRNOVKA_BUILD_DIR:-$root/build}
if [ ! -f "$site/index.html" ]; then
  echo "No web version in $site: run scripts/build-web.sh first." >&2
  exit 2
fi
if [ ! -x "$linux_build/tests/e2e/e2e_look_geometry" ] ||
  [ ! -x "$linux_build/tools/teacher/editor/tests/zrnovka_editor_web_export" ]; then
  echo "No Linux build in $linux_build: run scripts/build.sh first." >&2
  exit 2
fi
"$root/scripts/install-deps.sh" web
# Debian's npm is a package of its own; a node from elsewhere brings its own npm.
command -v npm >/dev/null || "$root/scripts/install-deps.sh" npm
started=$SECONDS
(cd "$root/tests/web" && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund --silent)
shots=$(dirname "$site")/web-screenshots
node "$root/tests/web/run.js" "$site" "$linux_build" "$shots" "$@"
# A teacher's set exported from the teacher's window as a web page, played as a class gets it:
# the sample set with one picture of the teacher's own, which the game passes by.
if [ $# -eq 0 ]; then
  teacher=$(mktemp -d)
  trap 'rm -rf "$teacher"' EXIT
  mkdir "$teacher/set"
  cp -r "$root/sample/obr" "$teacher/set/obr"
  convert "$root/sample/obr/0/1.jpg" -flop "$teacher/set/obr/0/1.jpg"
  QT_QPA_PLATFORM=offscreen "$linux_build/tools/teacher/editor/tests/zrnovka_editor_web_export" \
    "$teacher/set" "$site" "$teacher/page"
  node "$root/tests/web/run.js" "$teacher/page" "$linux_build" "$shots/teachers-page" set-files game-panels
fi
echo "Tested the web version in $((SECONDS - started)) s"
