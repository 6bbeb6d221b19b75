#!/usr/bin/env bash
# Makes the per-machine MSI from a Windows build's staging folder (the installer's files) with
# wixl: scripts/build-windows.sh for the release, the Wine scenarios for an older version to
# upgrade from. wixl-heat lists the files as components. wixl reads sources relative to the
# folder it runs in, encodes text in the code page of WINDOWS_LANGUAGE (cs: 1250) and leaves
# the database's own code page unset, which _ForceCodepage then sets, so that Windows reads
# the Czech names right whatever its own code page. msibuild (msitools) makes the changes
# wixl cannot.
# Usage: make-msi.sh <Windows build folder> <staging folder> <version x.y.z> <output .msi>
set -euo pipefail
build=$1
staging=$(realpath "$2")
version=$3
output=$(realpath -m "$4")
msi_dir=$build/packaging/windows
(cd "$staging" && find . -type f | LC_ALL=C sort) |
  wixl-heat --prefix ./ --var var.StagingDir --directory-ref INSTALLDIR --component-group InstalledFiles --win64 \
    >"$msi_dir/files.wxs"
printf '\r\n\r\n1250\t_ForceCodepage\r\n' >"$msi_dir/_ForceCodepage.idt"
cd "$msi_dir"
rm -f "$output"
WINDOWS_LANGUAGE=cs wixl -a x64 -D Win64=yes -D StagingDir="$(realpath --relative-to=. "$staging")" \
  -D ProductVersion="$version" -o "$output" zrnovka.wxs files.wxs
WINDOWS_LANGUAGE=cs msibuild "$output" -i _ForceCodepage.idt
# SETFOLDER passes from msiexec's command line into the elevated installation even where the
# one installing is no administrator (wixl has no Property/@Secure).
secure=$(msiinfo export "$output" Property | sed -n 's/^SecureCustomProperties\t//p' | tr -d '\r')
WINDOWS_LANGUAGE=cs msibuild "$output" \
  -q "UPDATE \`Property\` SET \`Value\` = '$secure;SETFOLDER' WHERE \`Property\` = 'SecureCustomProperties'"
