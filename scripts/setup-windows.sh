#!/usr/bin/env bash
# Installs what the Windows cross-build and its tests need, and builds Qt for
# Windows (from Debian's own qt6-base source) and GoogleTest once into a cache
# folder outside the source tree, or unpacks them from the prebuilt archive
# that VOLARO_WINDOWS_SDK_ARCHIVE names (an archive, or a folder of them).
# Quiet and quick when all is there. An SDK is used only once its stamp is
# written, so an interrupted build is resumed or redone, never taken for a
# whole one.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
source "$root/scripts/windows-env.sh"
source "$root/scripts/packages.sh"
"$root/scripts/setup.sh" "${volaro_packages_windows[@]}"

complete() { [ -f "$1/.volaro-stamp" ] && [ "$(cat "$1/.volaro-stamp")" = "$volaro_win_recipe" ]; }
complete "$volaro_win_qt" && complete "$volaro_win_gtest" && exit 0

# A prebuilt SDK of this recipe, when one is at hand (see windows-sdk-archive.sh).
if [ -n "${VOLARO_WINDOWS_SDK_ARCHIVE:-}" ]; then
  status=0
  "$root/scripts/windows-sdk-archive.sh" "$VOLARO_WINDOWS_SDK_ARCHIVE" || status=$?
  # 0: the SDK is in place, its stamps checked; 3: no usable archive.
  [ "$status" = 0 ] && exit 0
  [ "$status" = 3 ] || exit "$status"
  echo "setup-windows: building the SDK from source instead"
fi
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive

mkdir -p "$volaro_win_cache"
# The SDK keeps the toolchain file's path: give it one that outlives any clone.
cp "$volaro_win_toolchain" "$volaro_win_cache/mingw-w64-x86_64.cmake"
toolchain="$volaro_win_cache/mingw-w64-x86_64.cmake"
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)

if ! complete "$volaro_win_gtest"; then
  echo "setup-windows: building GoogleTest for Windows"
  rm -rf "$volaro_win_gtest" "$volaro_win_cache/gtest-build"
  cmake -S /usr/src/googletest -B "$volaro_win_cache/gtest-build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release "${launcher[@]}" \
    -DCMAKE_INSTALL_PREFIX="$volaro_win_gtest" -DBUILD_SHARED_LIBS=OFF >/dev/null
  cmake --build "$volaro_win_cache/gtest-build" --target install >/dev/null
  rm -rf "$volaro_win_cache/gtest-build"
  echo "$volaro_win_recipe" >"$volaro_win_gtest/.volaro-stamp"
fi

if ! complete "$volaro_win_qt"; then
  src="$volaro_win_cache/qtbase-src"
  if [ ! -f "$src/.volaro-unpacked" ]; then
    if ! grep -rqs '^Types:.*deb-src' /etc/apt/sources.list.d/ && ! grep -qs '^deb-src' /etc/apt/sources.list; then
      entries="$("$root/scripts/deb-src-entries.sh")"
      [ -n "$entries" ] || { echo "setup-windows: no Debian source among apt's configured sources to take qt6-base's source from" >&2; exit 1; }
      echo "setup-windows: enabling Debian's source packages (from apt's configured sources)"
      printf '%s\n' "$entries" | $sudo tee /etc/apt/sources.list.d/volaro-deb-src.sources >/dev/null
    fi
    $sudo apt-get update -qq
    dl="$volaro_win_cache/qtbase-download"
    rm -rf "$dl" "$src" && mkdir -p "$dl" "$src"
    # apt downloads as its own user where it may write.
    id _apt >/dev/null 2>&1 && [ "$(id -u)" -eq 0 ] && chown _apt "$dl"
    (cd "$dl" && apt-get source -qq --download-only qt6-base >/dev/null)
    tarball=$(ls "$dl"/qt6-base_6.4.2*.orig.tar.xz)
    tar -xJf "$tarball" -C "$src" --strip-components=1
    rm -rf "$dl"
    touch "$src/.volaro-unpacked"
  fi
  build="$volaro_win_cache/qtbase-build"
  if [ ! -f "$build/.volaro-configured" ] || [ "$(cat "$build/.volaro-configured")" != "$volaro_win_recipe" ]; then
    rm -rf "$build"
    echo "setup-windows: configuring Qt 6.4.2 for Windows (once; 20 to 28 minutes to build on 2 cores)"
    cmake -S "$src" -B "$build" -G Ninja "${launcher[@]}" \
      -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
      -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
      -DCMAKE_INSTALL_PREFIX="$volaro_win_qt" "${volaro_win_qt_options[@]}" \
      >"$volaro_win_cache/qtbase-configure.log" 2>&1 \
      || { tail -40 "$volaro_win_cache/qtbase-configure.log"; exit 1; }
    echo "$volaro_win_recipe" >"$build/.volaro-configured"
  fi
  echo "setup-windows: building Qt for Windows"
  cmake --build "$build" -j "$(nproc)" >"$volaro_win_cache/qtbase-build.log" 2>&1 \
    || { tail -40 "$volaro_win_cache/qtbase-build.log"; exit 1; }
  rm -rf "$volaro_win_qt"
  cmake --install "$build" >/dev/null
  echo "source: Debian's qt6-base" >"$volaro_win_qt/.volaro-origin"
  echo "$volaro_win_recipe" >"$volaro_win_qt/.volaro-stamp"
  rm -rf "$build" "$src"
  echo "setup-windows: Qt for Windows is in $volaro_win_qt"
fi
