#!/usr/bin/env bash
# Installs a built tree into a scratch folder the way the Debian package is made, checks what a
# user gets (the programs with their manual pages, the whole sample picture set, the web
# version when the tree was given one, menu entries for the looks and the teacher's window,
# an icon, metadata that validates), then packs that
# folder into the .deb and lints it.
# Usage: packaging_test.sh <build dir> <source dir> <quiz program>...
set -euo pipefail
build=$1
source=$2
shift 2
quiz_programs=("$@")
scratch=$(mktemp -d "${TMPDIR:-/tmp}/zrnovka-packaging.XXXXXX")
trap 'rm -rf "$scratch"' EXIT

failures=0
shopt -s nullglob
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

for tool in lintian appstreamcli desktop-file-validate dpkg-shlibdeps; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing: run scripts/install-deps.sh test" >&2; exit 1; }
done

# Installs exactly as cpack does (prefix /usr into a staging folder, stripped) but builds
# nothing: cpack would first bring every target of the tree up to date.
root="$scratch/root"
DESTDIR="$root" cmake --install "$build" --prefix /usr --strip >"$scratch/install.log" 2>&1 || {
  cat "$scratch/install.log" >&2
  echo "FAIL: cmake --install (are the programs built?)" >&2
  exit 1
}

for program in "${quiz_programs[@]}" zrnovka-start zrnovka-check zrnovka-prepare zrnovka-editor; do
  [ -x "$root/usr/bin/$program" ] || fail "usr/bin/$program is missing or not executable"
done
for program in "$root"/usr/bin/*; do
  name=$(basename "$program")
  [ -f "$root/usr/share/man/man1/$name.1.gz" ] || fail "usr/bin/$name has no manual page"
done
[ -s "$root/usr/share/doc/zrnovka/pruvodce.md" ] || fail "the guide is not installed"

# The whole picture set, file for file and byte for byte.
data="$root/usr/share/zrnovka"
diff -r "$source/sample/obr" "$data/obr" >"$scratch/obr.diff" || fail "usr/share/zrnovka/obr differs from sample/obr: $(head -5 "$scratch/obr.diff")"
# And the packaged checker, run on the packaged folder, finds every picture a game needs.
"$root/usr/bin/zrnovka-check" "$data" >"$scratch/check.txt" || fail "zrnovka-check fails on the packaged set: $(tail -3 "$scratch/check.txt")"

# The web version the teacher's window exports from, where it looks, when the tree was given
# one (ZRNOVKA_WEB_FOLDER): its own files as built, without the sample set, which every export
# replaces. Without one, none, and the window says so.
web=$(sed -n 's/^ZRNOVKA_WEB_FOLDER:PATH=//p' "$build/CMakeCache.txt")
if [ -n "$web" ]; then
  for file in index.html seedquiz-web.wasm seedquiz-web.js seedquiz-web.data; do
    [ -s "$data/web/$file" ] || fail "usr/share/zrnovka/web/$file is missing"
  done
  diff -r -x obr -x obr.txt -x obr.dat "$web" "$data/web" >"$scratch/web.diff" ||
    fail "usr/share/zrnovka/web differs from $web: $(head -5 "$scratch/web.diff")"
  [ ! -e "$data/web/obr" ] && [ ! -e "$data/web/obr.dat" ] || fail "usr/share/zrnovka/web holds the web version's sample set"
else
  [ ! -e "$data/web" ] || fail "usr/share/zrnovka/web is installed though no web version was given"
fi

icon="$root/usr/share/icons/hicolor/scalable/apps/zrnovka.svg"
[ -s "$icon" ] || fail "the icon is missing"

# Which folder each entry's launcher picks is launcher_test's matter; here, that it is whole.
# The teacher's window has an entry of its own and starts directly.
editor_entry=$root/usr/share/applications/cz.zrnovka.zrnovka_editor.desktop
desktop_files=()
for entry in "$root"/usr/share/applications/*.desktop; do
  [ "$entry" = "$editor_entry" ] || desktop_files+=("$entry")
done
[ ${#desktop_files[@]} -eq ${#quiz_programs[@]} ] ||
  fail "expected ${#quiz_programs[@]} desktop entries, one per quiz program, found ${#desktop_files[@]}"
for entry in "${desktop_files[@]}"; do
  name=$(basename "$entry")
  read -r launcher program rest <<<"$(grep -m1 '^Exec=' "$entry" | cut -d= -f2-)"
  [ "$launcher" = zrnovka-start ] && [ -x "$root/usr/bin/$program" ] && [ -z "$rest" ] ||
    fail "$name: Exec does not start a packaged program through zrnovka-start"
  grep -qx 'Icon=zrnovka' "$entry" || fail "$name: Icon is not zrnovka"
  desktop-file-validate "$entry" || fail "$name: desktop-file-validate"
  # Each launcher has its metadata, and the metadata names the launcher.
  metainfo="$root/usr/share/metainfo/${name%.desktop}.metainfo.xml"
  [ -f "$metainfo" ] || { fail "$name: no metainfo"; continue; }
  grep -q "<launchable type=\"desktop-id\">$name</launchable>" "$metainfo" || fail "$name: metainfo names another launcher"
done

name=$(basename "$editor_entry")
if [ -f "$editor_entry" ]; then
  desktop-file-validate "$editor_entry" || fail "$name: desktop-file-validate"
  [ "$(grep -m1 '^Exec=' "$editor_entry")" = 'Exec=zrnovka-editor %f' ] && [ -x "$root/usr/bin/zrnovka-editor" ] ||
    fail "$name: Exec does not start the packaged zrnovka-editor with an optional folder"
  grep -qx 'Name\[cs\]=Zrnovka – sada obrázků' "$editor_entry" || fail "$name: no Czech name matching the window's title"
  grep -qx 'Icon=zrnovka' "$editor_entry" || fail "$name: Icon is not zrnovka"
  grep -q '^Categories=Education;' "$editor_entry" || fail "$name: not in the Education category"
else
  fail "the teacher's window has no menu entry $name"
fi

# Metadata: valid with nothing to warn about (notes of the pedantic kind are shown, not failed).
appstreamcli validate --no-net --pedantic "$root"/usr/share/metainfo/*.metainfo.xml >"$scratch/appstream.txt" 2>&1 ||
  fail "appstreamcli validate"
cat "$scratch/appstream.txt"
! grep -qE '^ *[EW]: ' "$scratch/appstream.txt" || fail "appstreamcli reports errors or warnings"

# The package itself, made from the staged tree with the project's own cpack settings.
( cd "$scratch" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/package" \
    -D CPACK_INSTALL_CMAKE_PROJECTS= -D "CPACK_INSTALLED_DIRECTORIES=$root;." ) >"$scratch/cpack.log" 2>&1 ||
  { cat "$scratch/cpack.log" >&2; echo "FAIL: cpack" >&2; exit 1; }
debs=("$scratch"/package/*.deb)
[ ${#debs[@]} -eq 1 ] || { echo "FAIL: cpack made ${#debs[@]} packages" >&2; exit 1; }
deb=${debs[0]}

depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 libjpeg62-turbo fonts-liberation2; do
  [[ ",$depends" == *", $needed"* || "$depends" == "$needed"* ]] || fail "the package does not depend on $needed: $depends"
done
recommends=$(dpkg-deb -f "$deb" Recommends)
[[ ",${recommends// /}," == *",qt6-wayland,"* ]] || fail "the package does not recommend qt6-wayland: $recommends"
[[ "$(dpkg-deb -f "$deb" Maintainer)" == *"<"*"@"*">" ]] || fail "the maintainer has no address"
# Nothing runs when installing or upgrading, so no picture set of a teacher can be touched.
scripts=$(dpkg-deb -I "$deb" | grep -oE '\b(pre|post)(inst|rm)\b' || true)
[ -z "$scripts" ] || fail "the package runs maintainer scripts: $scripts"
dpkg-deb -c "$deb" | grep -E ' \./(usr/local|home|etc|var)/' && fail "the package installs outside its own folders"
if [ -n "$web" ]; then
  dpkg-deb -c "$deb" >"$scratch/contents.txt"
  grep -qE ' \./usr/share/zrnovka/web/index\.html$' "$scratch/contents.txt" ||
    fail "the package has no usr/share/zrnovka/web/index.html"
fi

# Every error and every warning fails (the manual pages' rendering among them); informational
# tags are shown.
status=0
lintian --display-info --fail-on error,warning --color never "$deb" >"$scratch/lintian.txt" 2>&1 || status=$?
grep -v 'running with root privileges' "$scratch/lintian.txt" || true
[ "$status" -eq 0 ] || fail "lintian reports errors or warnings (exit $status)"

if [ "$failures" -gt 0 ]; then
  echo "$failures packaging check(s) failed" >&2
  exit 1
fi
echo "$(basename "$deb"): $(dpkg-deb -c "$deb" | grep -c '^-') files, all packaging checks passed"
