#!/usr/bin/env bash
# scripts/windows-sdk-archive.sh on small made-up SDK archives: the one of
# this checkout's recipe with the listed sha256 is unpacked and its text files
# renamed to the cache folder, whole path names only; any other is refused
# with nothing put in place.
set -euo pipefail
root="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
source "$root/scripts/windows-env.sh"
fail() { echo "FAIL: $*" >&2; exit 1; }

# An SDK as built in /opt/sdk-built, naming it and a longer neighbour.
make_archive() { # make_archive NAME RECIPE
  local sdk="$work/sdk"
  rm -rf "$sdk" && mkdir -p "$sdk/qt-6.4.2-mingw64/lib/cmake/Qt6" "$sdk/googletest-mingw64/lib/pkgconfig"
  printf 'set(toolchain "/opt/sdk-built/mingw-w64-x86_64.cmake")\nset(other "/opt/sdk-built-r2/x")\n' \
    >"$sdk/qt-6.4.2-mingw64/lib/cmake/Qt6/qt.toolchain.cmake"
  printf 'libdir=/opt/sdk-built/googletest-mingw64/lib\n' >"$sdk/googletest-mingw64/lib/pkgconfig/gtest.pc"
  printf 'binary\0/opt/sdk-built/qt-6.4.2-mingw64\0' >"$sdk/qt-6.4.2-mingw64/Qt6Core.dll"
  echo "$2" >"$sdk/qt-6.4.2-mingw64/.volaro-stamp"
  echo "$2" >"$sdk/googletest-mingw64/.volaro-stamp"
  echo 'set(CMAKE_SYSTEM_NAME Windows)' >"$sdk/mingw-w64-x86_64.cmake"
  echo /opt/sdk-built >"$sdk/.volaro-prefix"
  tar -cJf "$work/archives/$1" -C "$sdk" .
}
list() { # list NAME RECIPE SHA256
  printf '| %s | %s | none | %s |\n' "$1" "$2" "$3" >>"$work/archives/README.md"
}
mkdir -p "$work/archives"
printf '| archive | recipe line | options | sha256 |\n|---|---|---|---|\n' >"$work/archives/README.md"
make_archive ours.tar.xz "$volaro_win_recipe"
list ours.tar.xz "$volaro_win_recipe" "$(sha256sum "$work/archives/ours.tar.xz" | cut -d' ' -f1)"
make_archive other.tar.xz "qt6-base 6.4.2 widgets; googletest; recipe 0"
list other.tar.xz "qt6-base 6.4.2 widgets; googletest; recipe 0" \
  "$(sha256sum "$work/archives/other.tar.xz" | cut -d' ' -f1)"
make_archive altered.tar.xz "$volaro_win_recipe"
list altered.tar.xz "$volaro_win_recipe" "$(printf '0%.0s' {1..64})"

unpack() { # unpack CACHE ARGUMENT: the script's status
  local status=0
  VOLARO_WINDOWS_CACHE="$1" "$root/scripts/windows-sdk-archive.sh" "$2" >"$work/out" 2>&1 || status=$?
  echo "$status"
}

# Refused: another recipe, a sha256 other than the listed one, no listing.
for refused in other.tar.xz altered.tar.xz; do
  [ "$(unpack "$work/cache" "$work/archives/$refused")" = 3 ] || fail "$refused was taken: $(cat "$work/out")"
  [ ! -e "$work/cache/qt-6.4.2-mingw64" ] || fail "$refused left an SDK"
done
grep -q 'the listing says 0000' "$work/out" || fail "the altered archive's message: $(cat "$work/out")"
mkdir "$work/unlisted" && cp "$work/archives/ours.tar.xz" "$work/unlisted/"
[ "$(unpack "$work/cache" "$work/unlisted/ours.tar.xz")" = 3 ] || fail "an unlisted archive was taken"

# Taken from the folder: the row of this recipe.
[ "$(unpack "$work/cache" "$work/archives")" = 0 ] || fail "the folder: $(cat "$work/out")"
cache="$work/cache"
grep -qxF "set(toolchain \"$cache/mingw-w64-x86_64.cmake\")" "$cache/qt-6.4.2-mingw64/lib/cmake/Qt6/qt.toolchain.cmake" \
  || fail "toolchain not renamed: $(cat "$cache/qt-6.4.2-mingw64/lib/cmake/Qt6/qt.toolchain.cmake")"
grep -qxF 'set(other "/opt/sdk-built-r2/x")' "$cache/qt-6.4.2-mingw64/lib/cmake/Qt6/qt.toolchain.cmake" \
  || fail "a longer path name was changed"
grep -qxF "libdir=$cache/googletest-mingw64/lib" "$cache/googletest-mingw64/lib/pkgconfig/gtest.pc" \
  || fail "gtest.pc not renamed"
cmp -s "$cache/qt-6.4.2-mingw64/Qt6Core.dll" <(printf 'binary\0/opt/sdk-built/qt-6.4.2-mingw64\0') \
  || fail "a binary file was changed"
[ -f "$cache/mingw-w64-x86_64.cmake" ] || fail "no toolchain file"
[ "$(cat "$cache/qt-6.4.2-mingw64/.volaro-stamp")" = "$volaro_win_recipe" ] || fail "no stamp"
echo "windows-sdk-archive: passed"
