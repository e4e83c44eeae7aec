# Sourced by the setup scripts: the Debian packages each part of the work
# needs, so CI can install them all with one apt-get run.

# Build, run and test on Linux (dpkg-dev: Debian's build flags; xz-utils: the
# test of the Windows SDK archives; qt6-l10n-tools: lupdate and lrelease;
# qt6-translations-l10n: Qt's own French for its standard buttons and dialogs).
volaro_packages_build=(
  g++ make cmake ninja-build ccache pkg-config dpkg-dev xz-utils
  qt6-base-dev qt6-base-dev-tools libgl-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  clang libclang-rt-14-dev
  fontconfig fonts-dejavu-core fonts-liberation2
  help2man
  poppler-utils
  qt6-l10n-tools qt6-translations-l10n
)

# The Windows cross-build, its tests under Wine, the zip and the installer.
volaro_packages_windows=(
  g++-mingw-w64-x86-64-posix mingw-w64-tools wine64 googletest
  xvfb xauth xdotool imagemagick twm xfonts-base zip unzip nsis fonts-liberation2
  fonts-dejavu-core python3 xz-utils
)

# The Debian package and its checks (file: CPack's shlibdeps).
volaro_packages_deb=(dpkg-dev file lintian desktop-file-utils appstream)
