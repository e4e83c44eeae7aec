#!/usr/bin/env bash
# Makes dist/volaro-tools_<version>_amd64.deb from the build users get, the
# one the tests run on (build/: Debian's flags with every hardening feature),
# then checks it: lintian (no error, no warning), desktop-file-validate and
# appstreamcli on the files it installs. Prints its size, lintian's full
# report and the files it installs.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
source scripts/packages.sh
scripts/setup.sh "${volaro_packages_deb[@]}"

# CPack builds everything before it installs: after the tests, nothing is
# left to do.
scripts/build.sh build >/dev/null
grep -q '^VOLARO_DEBIAN_FLAGS:BOOL=ON$' build/CMakeCache.txt \
  || { echo "package-deb: build/ is not made with Debian's flags (VOLARO_DEBIAN_FLAGS)" >&2; exit 1; }

rm -rf build/cpack
cpack --config build/CPackConfig.cmake -B build/cpack >/dev/null
version="$(sed -n 's/^project(volaro_tools VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)"
deb="dist/volaro-tools_${version}_amd64.deb"
mkdir -p dist
mv "build/cpack/volaro-tools_${version}_amd64.deb" "$deb"

echo "== lintian"
# Info tags are shown too, so that what remains is seen; only errors and
# warnings fail.
lintian --info --display-info --fail-on error,warning "$deb" || {
  echo "package-deb: lintian reports errors or warnings" >&2
  exit 1
}

staged="$(mktemp -d)"
trap 'rm -rf "$staged"' EXIT
dpkg-deb -x "$deb" "$staged"
echo "== desktop-file-validate"
desktop-file-validate "$staged"/usr/share/applications/*.desktop
echo "== appstreamcli validate"
appstreamcli validate --no-net --explain "$staged"/usr/share/metainfo/*.metainfo.xml

echo "== $deb ($(du -k "$deb" | cut -f1) KiB; installed $(dpkg-deb -f "$deb" Installed-Size) KiB)"
dpkg-deb -f "$deb" Package Version Architecture Maintainer Section Depends
echo "== files"
dpkg-deb -c "$deb" | awk '{print $1, $3, $6}'
