#!/usr/bin/env bash
# Puts a prebuilt Windows SDK (Qt for Windows and GoogleTest, as
# setup-windows.sh builds them) into the cache folder from an archive, instead
# of building it: windows-sdk-archive.sh ARCHIVE|FOLDER
#
# The archive must be listed in the README.md beside it, in a table row
#   | archive file | recipe line | ... | sha256 |
# with this checkout's recipe (windows-env.sh) and the archive's own sha256;
# given a folder, the row with this recipe is taken. The archive holds
# qt-6.4.2-mingw64/, googletest-mingw64/, mingw-w64-x86_64.cmake and
# .volaro-prefix, the cache folder it was built in: the SDK's text files that
# name that folder are rewritten to name this one.
# Exits 0 with the SDK in place, 3 when no archive of this recipe is at hand
# or it is not the one listed (the caller builds from source then), other
# codes on errors.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
source "$root/scripts/windows-env.sh"
given="${1:?usage: windows-sdk-archive.sh ARCHIVE|FOLDER}"
say() { echo "setup-windows: $*"; }

[ -e "$given" ] || { say "$given is not there: no archive used"; exit 3; }
if [ -d "$given" ]; then
  folder="$given"
  name=""
else
  folder="$(dirname "$given")"
  name="$(basename "$given")"
fi
listing="$folder/README.md"
[ -f "$listing" ] || { say "no README.md in $folder lists the archive's sha256: not used"; exit 3; }

# Rows of the listing as "archive<TAB>recipe<TAB>sha256", cells trimmed.
rows="$(awk -F'|' 'NF >= 5 {
  for (i = 2; i < NF; i++) { gsub(/^[ `]+|[ `]+$/, "", $i) }
  sha = $(NF - 1)
  if (sha ~ /^[0-9a-f]+$/ && length(sha) == 64) print $2 "\t" $3 "\t" sha
}' "$listing")"
if [ -z "$name" ]; then
  row="$(awk -F'\t' -v recipe="$volaro_win_recipe" '$2 == recipe' <<<"$rows" | head -1)"
  [ -n "$row" ] || { say "no archive of recipe \"$volaro_win_recipe\" in $folder"; exit 3; }
  name="$(cut -f1 <<<"$row")"
else
  row="$(awk -F'\t' -v name="$name" '$1 == name' <<<"$rows" | head -1)"
  [ -n "$row" ] || { say "$listing does not list $name: not used"; exit 3; }
  listed_recipe="$(cut -f2 <<<"$row")"
  [ "$listed_recipe" = "$volaro_win_recipe" ] \
    || { say "$name is of recipe \"$listed_recipe\", not \"$volaro_win_recipe\": not used"; exit 3; }
fi
archive="$folder/$name"
[ -f "$archive" ] || { say "$listing lists $name, which is not there"; exit 3; }
expected="$(cut -f3 <<<"$row")"
actual="$(sha256sum "$archive" | cut -d' ' -f1)"
[ "$actual" = "$expected" ] \
  || { say "the sha256 of $archive is $actual, the listing says $expected: not used" >&2; exit 3; }

mkdir -p "$volaro_win_cache"
unpacked="$(mktemp -d "$volaro_win_cache/unpacking.XXXXXX")"
trap 'rm -rf "$unpacked"' EXIT
tar -xJf "$archive" -C "$unpacked" --no-same-owner
for part in qt-6.4.2-mingw64 googletest-mingw64; do
  stamp="$unpacked/$part/.volaro-stamp"
  [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$volaro_win_recipe" ] \
    || { say "$archive holds no $part of recipe \"$volaro_win_recipe\": not used" >&2; exit 3; }
done
[ -f "$unpacked/mingw-w64-x86_64.cmake" ] && [ -s "$unpacked/.volaro-prefix" ] \
  || { say "$archive lacks mingw-w64-x86_64.cmake or .volaro-prefix: not used" >&2; exit 3; }

# Only whole path names: /a/volaro-windows must not touch /a/volaro-windows-r2.
built_in="$(head -1 "$unpacked/.volaro-prefix")"
cache="$(cd "$volaro_win_cache" && pwd)"
if [ "$built_in" != "$cache" ]; then
  export VOLARO_FROM="$built_in" VOLARO_TO="$cache"
  grep -rlIZF -- "$built_in" "$unpacked" \
    | xargs -0 -r perl -pi -e 's/\Q$ENV{VOLARO_FROM}\E(?![\w.+-])/$ENV{VOLARO_TO}/g'
  left="$(grep -rlIF -- "$built_in" "$unpacked" | xargs -r grep -lP -- "\Q$built_in\E(?![\w.+-])" || true)"
  [ -z "$left" ] || { say "still naming $built_in after rewriting: $left" >&2; exit 1; }
fi

# The stamps inside make the SDK count as whole only once both are in place.
echo "archive $name, sha256 $actual" >"$unpacked/qt-6.4.2-mingw64/.volaro-origin"
rm -rf "$volaro_win_qt" "$volaro_win_gtest"
mv "$unpacked/mingw-w64-x86_64.cmake" "$volaro_win_cache/mingw-w64-x86_64.cmake"
mv "$unpacked/googletest-mingw64" "$volaro_win_gtest"
mv "$unpacked/qt-6.4.2-mingw64" "$volaro_win_qt"
say "Qt for Windows and GoogleTest from $archive (sha256 as listed; built in $built_in)"
