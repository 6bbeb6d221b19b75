# Sourced, not run. Builds a library once per version and options into a cache outside the
# clone, which later runs and other clones reuse. The caller sets:
#   cache       the cache folder;
#   toolchain   the CMake toolchain file the libraries are built with;
#   jobs        how many compiler processes may run;
#   compiler    the command and its arguments that print the compiler's version;
#   target      the words the messages name the platform by ("Windows", "the web").
#
#   build_library NAME SOURCE_DIR CMAKE_OPTION...   sets prefix to the installed library

# A library's cache folder is named by what decides its contents: the source version (in a
# fetched source's path, or the version of the package that installed it), the options, the
# toolchain file and the compiler.
cache_key() {
  local owner
  owner=$(dpkg-query -S "$1" 2>/dev/null | cut -d: -f1) || true
  owner=${owner%%,*}
  {
    printf '%s\n' "$@"
    cat "$toolchain"
    "${compiler[@]}" | head -n 1
    [ -z "$owner" ] || dpkg-query -W "$owner"
  } | sha256sum | cut -c1-12
}

build_library() {
  local name=$1 source=$2 key work started
  shift 2
  key=$(cache_key "$source" "$@")
  prefix=$cache/$name-$key
  [ ! -f "$prefix/complete" ] || return 0
  work=$cache/build/$name-$key
  echo "Building $name for $target into $prefix (log: $work.log)"
  started=$SECONDS
  mkdir -p "$work"
  # A build cut short resumes where it stopped.
  if ! { cmake -S "$source" -B "$work" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_INSTALL_PREFIX="$prefix" "$@" &&
    nice -n 5 cmake --build "$work" --parallel "$jobs" &&
    cmake --install "$work"; } >"$work.log" 2>&1; then
    tail -n 40 "$work.log" >&2
    echo "Building $name for $target failed; the whole log is $work.log" >&2
    exit 1
  fi
  touch "$prefix/complete"
  rm -rf "$work"
  echo "Built $name in $((SECONDS - started)) s"
}
