#!/usr/bin/env bash
# Installs a built tree into a scratch folder the way the Debian package is made and checks
# what a user gets: the programs, the whole sample picture set, launchers
# that start the programs in that set's folder, an icon and metadata that validate.
# Usage: packaging_test.sh <build dir> <source dir>
set -euo pipefail
build=$1
source=$2
scratch=$(mktemp -d "${TMPDIR:-/tmp}/zrnovka-packaging.XXXXXX")
trap 'rm -rf "$scratch"' EXIT

failures=0
shopt -s nullglob
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# Installs exactly as the package is made (cpack installs with prefix /usr into a staging
# folder) but builds nothing: cpack would first bring every target of the tree up to date.
root="$scratch/root"
DESTDIR="$root" cmake --install "$build" --prefix /usr >"$scratch/install.log" 2>&1 || {
  cat "$scratch/install.log" >&2
  echo "FAIL: cmake --install (are the programs built?)" >&2
  exit 1
}

# The package description cpack reads: a Debian package named zrnovka that pulls in Qt.
cpack_config="$build/CPackConfig.cmake"
grep -q 'set(CPACK_PACKAGE_NAME "zrnovka")' "$cpack_config" || fail "CPackConfig.cmake does not name the package zrnovka"
grep -q 'set(CPACK_GENERATOR "DEB")' "$cpack_config" || fail "CPackConfig.cmake does not make a Debian package"
grep -q 'CPACK_DEBIAN_PACKAGE_DEPENDS ".*libqt6widgets6' "$cpack_config" || fail "the package does not depend on Qt Widgets"

for program in seedquiz-splash seedquiz-panels seedquiz-backdrop zrnovka-check; do
  [ -x "$root/usr/bin/$program" ] || fail "usr/bin/$program is missing or not executable"
done

# The whole picture set, file for file and byte for byte.
data="$root/usr/share/zrnovka"
diff -r "$source/sample/obr" "$data/obr" >"$scratch/obr.diff" || fail "usr/share/zrnovka/obr differs from sample/obr: $(head -5 "$scratch/obr.diff")"
# And the packaged checker, run in the packaged folder, finds every picture a game needs.
"$root/usr/bin/zrnovka-check" "$data" >"$scratch/check.txt" || fail "zrnovka-check fails on the packaged set: $(tail -3 "$scratch/check.txt")"

icon="$root/usr/share/icons/hicolor/scalable/apps/zrnovka.svg"
[ -s "$icon" ] || fail "the icon is missing"

desktop_files=("$root"/usr/share/applications/*.desktop)
[ ${#desktop_files[@]} -eq 3 ] || fail "expected 3 desktop entries, found ${#desktop_files[@]}"
for entry in "${desktop_files[@]}"; do
  name=$(basename "$entry")
  grep -qx 'Path=/usr/share/zrnovka' "$entry" || fail "$name: no Path=/usr/share/zrnovka (the programs would not find obr)"
  exec_line=$(grep -m1 '^Exec=' "$entry" | cut -d= -f2-)
  [ -x "$root$exec_line" ] || fail "$name: Exec=$exec_line is not a packaged program"
  grep -qx 'Icon=zrnovka' "$entry" || fail "$name: Icon is not zrnovka"
  desktop-file-validate "$entry" || fail "$name: desktop-file-validate"
  # Each launcher has its metadata, and the metadata names the launcher.
  metainfo="$root/usr/share/metainfo/${name%.desktop}.metainfo.xml"
  [ -f "$metainfo" ] || { fail "$name: no metainfo"; continue; }
  grep -q "<launchable type=\"desktop-id\">$name</launchable>" "$metainfo" || fail "$name: metainfo names another launcher"
done

if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net --explain "$root"/usr/share/metainfo/*.metainfo.xml || fail "appstreamcli validate"
else
  echo "SKIP: appstreamcli is not installed (package appstream), so the metadata was not validated"
fi

if [ "$failures" -gt 0 ]; then
  echo "$failures packaging check(s) failed" >&2
  exit 1
fi
echo "installed $(find "$root" -type f | wc -l) files, all packaging checks passed"
