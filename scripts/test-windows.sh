#!/usr/bin/env bash
# Cross-builds everything for Windows (programs, tests, the test patch
# program) into build-windows/, runs the whole test suite under Wine in a
# fresh Wine prefix, then packs the zip and the installer and tries both as a
# user would.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"

source scripts/stage.sh
volaro_stage "Windows SDK" scripts/setup-windows.sh
source scripts/windows-env.sh

work="$(mktemp -d /tmp/volaro-windows-test.XXXXXX)"
xvfb_pid=""
cleanup() {
  [ -n "${WINEPREFIX:-}" ] && /usr/lib/wine/wineserver -k 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# Wine's window machinery wants a display even when Qt draws offscreen.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"

export WINEPREFIX="$work/prefix"
volaro_wine_env
export QT_QPA_PLATFORM=offscreen
# The build lists each test program's cases by running it under Wine: in the
# run's own prefix, with its server kept running so every start is quick.
windows_build() {
  echo "== Wine prefix for the run"
  mkdir -p "$WINEPREFIX" &&
    /usr/lib/wine/wineserver -p &&
    "$volaro_wine" wineboot --init >/dev/null 2>&1 || return
  echo "== build for Windows"
  scripts/build-windows.sh build-windows
}
volaro_stage "Windows build" windows_build

wine_tests() {
  echo "== tests under Wine"
  # A failed test runs once more: Wine, not our code, has been seen to stall
  # a window test now and then (each rerun is listed in the output).
  local status=0
  ctest --test-dir build-windows --output-on-failure -j "$(nproc)" --repeat until-pass:2 || status=$?
  /usr/lib/wine/wineserver -k || true
  return "$status"
}
volaro_stage "Wine tests" wine_tests

echo "== the Windows zip and installer, as a user gets them"
zip_and_installer() {
  scripts/package-windows.sh &&
    scripts/check-windows-zip.sh "$work" &&
    scripts/check-windows-installer.sh "$work"
}
volaro_stage "zip and installer checks" zip_and_installer
