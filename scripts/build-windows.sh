#!/usr/bin/env bash
# Cross-builds the Windows download into build-windows/ (or $ZRNOVKA_WINDOWS_BUILD_DIR): the
# three programs and both tools as static .exe files with the web version the teacher's window
# exports from (scripts/build-web.sh builds it first), a zip to unpack anywhere, an installer
# and an MSI. Qt, libjpeg-turbo, the photo libraries (libwebp, libde265, libheif) and GoogleTest
# are built for Windows from the sources of the versions installed here, once per version and
# configure options, into a cache outside the clone ($ZRNOVKA_WINDOWS_CACHE, by default
# ~/.cache/zrnovka-windows) that later runs and other clones reuse. A cold cache costs 3-4 min
# on 15 cores and 15-45 min on two (Qt, by how busy they are); a warm one about a minute.
# Usage: scripts/build-windows.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${ZRNOVKA_WINDOWS_BUILD_DIR:-$root/build-windows}
cache=${ZRNOVKA_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/zrnovka-windows}
toolchain=$root/cmake/mingw-w64-x86_64.cmake
jobs=${ZRNOVKA_WINDOWS_JOBS:-$(nproc)}

"$root/scripts/install-deps.sh" windows
# shellcheck source=scripts/fetch-source.sh
. "$root/scripts/fetch-source.sh"
compiler=(x86_64-w64-mingw32-g++-posix --version)
target=Windows
# shellcheck source=scripts/library-cache.sh
. "$root/scripts/library-cache.sh"

# libjpeg-turbo with its SIMD routines (NASM), the same version and numbering of errors as
# the Linux build links.
fetch_source libjpeg62-turbo "$cache/source"
build_library libjpeg "$source_dir" -DCMAKE_BUILD_TYPE=Release -DENABLE_SHARED=OFF -DENABLE_STATIC=ON \
  -DWITH_SIMD=ON -DWITH_TURBOJPEG=OFF -DREQUIRE_SIMD=ON
jpeg_prefix=$prefix

# Qt: only what the programs and tests use, static, with the static C++ runtime so each
# program is one .exe. Its JPEG reader (the preparation tool reads photos with it) uses the
# libjpeg-turbo above, so one copy is linked. Debian's +dfsg source lacks wintab (so no
# tablet events or Direct2D), and DirectWrite 3 is compiled only with Direct2D. INPUT_opengl=no turns off dynamic GL too,
# which FEATURE_opengl=OFF alone leaves on. Host tools (moc, rcc, uic) are the Linux Qt's.
fetch_source qt6-base-dev "$cache/source"
build_library qt "$source_dir" -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DFEATURE_static_runtime=ON \
  -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_dbus=OFF -DFEATURE_xml=OFF \
  -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF -DFEATURE_vulkan=OFF -DFEATURE_icu=OFF \
  -DFEATURE_zstd=OFF -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_pcre2=OFF \
  -DFEATURE_system_doubleconversion=OFF -DFEATURE_system_harfbuzz=OFF -DFEATURE_gif=OFF \
  -DFEATURE_jpeg=ON -DFEATURE_system_jpeg=ON -DZRNOVKA_WINDOWS_PREFIXES="$jpeg_prefix" \
  -DFEATURE_opengl=OFF -DINPUT_opengl=no -DFEATURE_tabletevent=OFF -DFEATURE_direct2d=OFF \
  -DFEATURE_directwrite3=OFF
qt_prefix=$prefix

# The photo libraries zrnovka-prepare reads WebP and HEIC with, decoders only: the tool never
# writes either format. libwebp's encoder stays in its archive for the tests, which make WebP
# photos; a program that does not call it does not link it. The muxer is the tests' too.
fetch_source libwebp-dev "$cache/source"
build_library libwebp "$source_dir" -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF \
  -DWEBP_BUILD_ANIM_UTILS=OFF -DWEBP_BUILD_CWEBP=OFF -DWEBP_BUILD_DWEBP=OFF -DWEBP_BUILD_GIF2WEBP=OFF \
  -DWEBP_BUILD_IMG2WEBP=OFF -DWEBP_BUILD_VWEBP=OFF -DWEBP_BUILD_WEBPINFO=OFF -DWEBP_BUILD_WEBPMUX=OFF \
  -DWEBP_BUILD_EXTRAS=OFF
webp_prefix=$prefix

# HEVC decoding for libheif, without its example player.
fetch_source libde265-dev "$cache/source"
build_library libde265 "$source_dir" -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF \
  -DENABLE_SDL=OFF -DENABLE_DECODER=OFF -DENABLE_ENCODER=OFF
de265_prefix=$prefix

# libheif with libde265 built in, no plugins, encoders or AVIF. Its configure asks pkg-config
# for gdk-pixbuf, which the host's .pc files must not answer.
fetch_source libheif-dev "$cache/source"
PKG_CONFIG_LIBDIR='' build_library libheif "$source_dir" -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF \
  -DENABLE_PLUGIN_LOADING=OFF -DWITH_EXAMPLES=OFF -DWITH_LIBDE265=ON -DWITH_LIBDE265_PLUGIN=OFF \
  -DWITH_X265=OFF -DWITH_DAV1D=OFF -DWITH_AOM_DECODER=OFF -DWITH_AOM_ENCODER=OFF -DWITH_SvtEnc=OFF \
  -DWITH_RAV1E=OFF -DZRNOVKA_WINDOWS_PREFIXES="$de265_prefix"
heif_prefix=$prefix

# GoogleTest from the source Debian installs with it.
build_library googletest /usr/src/googletest -DCMAKE_BUILD_TYPE=Release -DBUILD_GMOCK=OFF
gtest_prefix=$prefix

# The web version the download ships in web\.
# shellcheck source=scripts/web-site.sh
. "$root/scripts/web-site.sh"
"$root/scripts/build-web.sh"

# The project through the windows preset: the programs, the tools and the tests, and the
# benches, which scripts/bench-windows.sh runs under Wine, against the libraries above, and
# the web version to ship.
started=$SECONDS
ZRNOVKA_WINDOWS_PREFIXES="$qt_prefix;$jpeg_prefix;$webp_prefix;$de265_prefix;$heif_prefix;$gtest_prefix" \
  ZRNOVKA_WEB_FOLDER="$web_site" cmake -S "$root" --preset windows -B "$build" >/dev/null
nice -n 5 cmake --build "$build" --parallel "$jobs"
echo "Built the project for Windows in $((SECONDS - started)) s"

# The zip unpacks into one folder that plays wherever it is copied; the installer holds the
# same files and the Start-menu launcher.
read -r version <"$build/packaging/windows/version.txt"
staging=$build/staging
folder=Zrnovka-$version
rm -rf "$staging"
cmake --install "$build" --prefix "$staging/$folder" --component download --strip >/dev/null
zip_file=$build/Zrnovka-$version-windows-x64.zip
rm -f "$zip_file"
# -UN=UTF8 marks the names as UTF-8, so Windows shows "ČTI MĚ.txt" as it is.
(cd "$staging" && LC_ALL=C.UTF-8 zip -q -r -X -UN=UTF8 "$zip_file" "$folder")

cp -R "$staging/$folder" "$staging/installer"
cmake --install "$build" --prefix "$staging/installer" --component installer --strip >/dev/null
setup_file=$build/Zrnovka-$version-setup.exe
makensis -V2 -DSTAGING="$staging/installer" -DOUTFILE="$setup_file" "$build/packaging/windows/zrnovka.nsi"

# The per-machine MSI for silent deployment holds the same files.
msi_started=$SECONDS
msi_file=$build/Zrnovka-$version.msi
"$root/packaging/windows/make-msi.sh" "$build" "$staging/installer" "$version" "$msi_file"
echo "Made the MSI in $((SECONDS - msi_started)) s"

echo "Windows download:"
ls -l "$zip_file" "$setup_file" "$msi_file" "$staging/$folder"/*.exe | awk '{printf "  %6.1f MB  %s\n", $5 / 1048576, $NF}'
