# Sourced, not run. Defines fetch_source, which unpacks the Debian source package of an
# installed binary package, in exactly the installed version (with Debian's patches), so a
# library built from it matches what the Linux build links.
#
#   fetch_source BINARY_PACKAGE DEST   sets source_dir, source_package and source_upstream
#
# Fetched once per version under DEST, through a private apt setup holding deb-src twins
# of this machine's own entries, so nothing under /etc/apt changes and no root is needed.
fetch_source() {
  local installed=$1 dest=$2 version fetched apt_dir entries
  [[ $installed == *:* ]] || installed=$installed:$(dpkg --print-architecture)
  # An Architecture: all package has no :amd64 twin.
  dpkg-query -W "$installed" >/dev/null 2>&1 || installed=${installed%%:*}
  source_package=$(dpkg-query -W -f='${source:Package}' "$installed")
  version=$(dpkg-query -W -f='${source:Version}' "$installed")
  source_upstream=${version#*:}
  source_upstream=${source_upstream%-*}
  fetched=$dest/$source_package-${version//:/_}
  if [ ! -f "$fetched/unpacked" ]; then
    echo "Fetching the source of $source_package $version"
    rm -rf "$fetched"
    apt_dir=$fetched/apt
    mkdir -p "$apt_dir/sources.list.d" "$apt_dir/lists/partial"
    for entries in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
      [ ! -f "$entries" ] || sed -n -E 's/^[[:space:]]*deb[[:space:]]/deb-src /p' "$entries"
    done >"$apt_dir/sources.list"
    for entries in /etc/apt/sources.list.d/*.sources; do
      [ -f "$entries" ] || continue
      sed -E 's/^Types:.*/Types: deb-src/' "$entries" >"$apt_dir/sources.list.d/$(basename "$entries")"
    done
    local apt=(apt-get -q -o Dir::Etc::SourceList="$apt_dir/sources.list"
      -o Dir::Etc::SourceParts="$apt_dir/sources.list.d" -o Dir::State::Lists="$apt_dir/lists"
      -o Dir::Cache::pkgcache= -o Dir::Cache::srcpkgcache= -o APT::Sandbox::User="$(id -un)")
    "${apt[@]}" update
    (cd "$fetched" && "${apt[@]}" source --only-source "$source_package=$version")
    rm -rf "$apt_dir"
    touch "$fetched/unpacked"
  fi
  source_dir=$fetched/$source_package-$source_upstream
}
