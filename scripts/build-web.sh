#!/usr/bin/env bash
# Builds the web version into build-web/ (or $ZRNOVKA_WEB_BUILD_DIR): in build-web/zrnovka-web/,
# one page per look, an index page linking them, the one program they start compiled to
# WebAssembly and the picture set, static files that any web server can serve. Qt
# (qtbase) and libjpeg-turbo are built for the web from the sources of the versions
# installed here, once per version and configure options, into a cache outside the clone
# ($ZRNOVKA_WEB_CACHE, by default ~/.cache/zrnovka-web) that later runs and other clones
# reuse.
# Usage: scripts/build-web.sh [--set FOLDER] [--bench]
#   --set FOLDER   the picture set the pages play (a folder holding obr/), in place of the
#                  sample set
#   --bench        also what bench/web/cost.js compares with, in build-web/web-bench/
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=scripts/web-site.sh
. "$root/scripts/web-site.sh"
build=$web_build
cache=${ZRNOVKA_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/zrnovka-web}
toolchain=$root/cmake/wasm-emscripten.cmake
jobs=${ZRNOVKA_WEB_JOBS:-$(nproc)}
picture_set=$root/sample
bench=OFF

while [ $# -gt 0 ]; do
  case $1 in
  --set)
    [ $# -ge 2 ] || { echo "--set needs a folder" >&2; exit 2; }
    picture_set=$(cd "$2" 2>/dev/null && pwd) || { echo "No such folder: $2" >&2; exit 2; }
    shift 2
    ;;
  --bench)
    bench=ON
    shift
    ;;
  *)
    echo "Usage: $0 [--set FOLDER] [--bench]" >&2
    exit 2
    ;;
  esac
done
[ -d "$picture_set/obr" ] || { echo "The set $picture_set has no folder obr" >&2; exit 2; }

"$root/scripts/install-deps.sh" web
# shellcheck source=scripts/fetch-source.sh
. "$root/scripts/fetch-source.sh"
compiler=(emcc --version)
target="the web"
# shellcheck source=scripts/library-cache.sh
. "$root/scripts/library-cache.sh"

# Qt's wasm build looks for emscripten in an emsdk ($EMSDK, its .emscripten naming the
# folder emscripten is in); Debian's emscripten is not one, so a stand-in points there.
export EMSDK=$cache/emsdk EMSCRIPTEN=/usr/share/emscripten
# emcc's JavaScript optimiser needs Debian's node-acorn, which a node not from Debian does
# not look for.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
if [ ! -f "$EMSDK/.emscripten" ]; then
  mkdir -p "$EMSDK/upstream/emscripten"
  for entry in /usr/share/emscripten/* /usr/bin/emcc /usr/bin/em++ /usr/bin/emar /usr/bin/emranlib; do
    ln -sfn "$entry" "$EMSDK/upstream/emscripten/"
  done
  echo "EMSCRIPTEN_ROOT = emsdk_path + '/upstream/emscripten'" >"$EMSDK/.emscripten"
fi

# libjpeg-turbo, the same version and numbering of errors as the Linux build links; its
# SIMD routines are x86 assembly, which the web has not. CMake's size probe reads the wrong
# bytes of a wasm object file, so the sizes of wasm32's size_t and long are given.
fetch_source libjpeg62-turbo "$cache/source"
build_library libjpeg "$source_dir" -DCMAKE_BUILD_TYPE=Release -DENABLE_SHARED=OFF -DENABLE_STATIC=ON \
  -DWITH_SIMD=OFF -DWITH_TURBOJPEG=OFF -DHAVE_SIZE_T=TRUE -DSIZE_T=4 -DHAVE_UNSIGNED_LONG=TRUE \
  -DUNSIGNED_LONG=4
jpeg_prefix=$prefix

# Qt: Core, Gui, Widgets and the wasm platform, static (the web has no shared libraries),
# without threads, which a page may only have when its server sends cross-origin isolation
# headers. The wasm platform composites with WebGL, so OpenGL stays. Host tools (moc, rcc,
# uic) are the Linux Qt's. No asyncify: the program's only nested event loop, the error
# box's, is not one on the web (desktop/Application.cpp), and asyncify made every call
# slower and the link several times longer. What the windows do not use is left out, which
# makes a cold build shorter on a small machine: the widgets and dialogs the looks have
# none of, and the text documents and picture formats they do not show (the splash look's
# pattern is a BMP). Context
# menus go too, as a menu would start a nested event loop. (Qt 6.4 does not build without
# drag and drop; no control of the windows starts a drag.)
qt_unused=(
  graphicsview graphicseffect mdiarea dockwidget tabwidget tabbar toolbox splitter calendarwidget
  datetimeedit dial lcdnumber fontcombobox textedit textbrowser syntaxhighlighter colordialog
  filedialog fontdialog inputdialog progressdialog errormessage wizard tableview treeview columnview
  undocommand whatsthis statustip splashscreen sizegrip keysequenceedit spinbox progressbar
  listwidget tablewidget treewidget formlayout completer fscompleter datawidgetmapper rubberband
  style_fusion style_stylesheet contextmenu pdf picture movie
  textodfwriter textmarkdownreader textmarkdownwriter sessionmanager mimetype_database timezone
  commandlineparser sharedmemory systemsemaphore xmlstream sortfilterproxymodel transposeproxymodel
  concatenatetablesproxymodel imageformat_ppm imageformat_xbm
)
qt_off=()
for feature in "${qt_unused[@]}"; do qt_off+=("-DFEATURE_$feature=OFF"); done
fetch_source qt6-base-dev "$cache/source"
build_library qt "$source_dir" -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF \
  -DQT_QMAKE_TARGET_MKSPEC=wasm-emscripten \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DFEATURE_thread=OFF -DFEATURE_testlib=OFF \
  -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_dbus=OFF -DFEATURE_xml=OFF \
  -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF -DFEATURE_icu=OFF -DFEATURE_zstd=OFF \
  -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_pcre2=OFF \
  -DFEATURE_system_doubleconversion=OFF -DFEATURE_system_harfbuzz=OFF -DFEATURE_gif=OFF \
  -DFEATURE_jpeg=OFF -DFEATURE_ico=OFF "${qt_off[@]}"
qt_prefix=$prefix

# The project: the program and its pages, warnings as errors like every scripted
# build. The tests, benches and tools run on the desktop.
started=$SECONDS
# A build folder configured against other libraries (their options changed) is configured
# afresh: CMake keeps the folders it found them in. The script notes which it configured with.
prefixes="$qt_prefix;$jpeg_prefix"
fresh=()
if [ -f "$build/CMakeCache.txt" ] && [ "$(cat "$build/libraries.txt" 2>/dev/null)" != "$prefixes" ]; then
  fresh=(--fresh)
fi
ZRNOVKA_WEB_PREFIXES=$prefixes ZRNOVKA_WEB_SET=$picture_set ZRNOVKA_WEB_BENCH=$bench \
  cmake "${fresh[@]}" -S "$root" --preset web -B "$build" >/dev/null
echo "$prefixes" >"$build/libraries.txt"
nice -n 5 cmake --build "$build" --parallel "$jobs"
echo "Built the project for the web in $((SECONDS - started)) s"

site=$web_site
echo "Web version ($site, playing $picture_set):"
{
  for file in "$site"/*.wasm "$site"/*.data; do
    echo "$(stat -c %s "$file") $(gzip -9 -c "$file" | wc -c) $(basename "$file")"
  done
  # The set, each file served on its own (a server compresses each, if at all).
  find "$site/obr" -type f -exec sh -c 'echo "$(stat -c %s "$1") $(gzip -9 -c "$1" | wc -c)"' _ {} \; |
    awk '{size += $1; packed += $2} END {print size, packed, "obr/ (" NR " files)"}'
} | awk '{printf "  %6.1f MB, %5.1f MB gzipped  %s %s %s\n", $1 / 1048576, $2 / 1048576, $3, $4, $5}'
