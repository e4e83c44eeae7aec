#!/usr/bin/env bash
# Brings i18n/volaro_fr.ts (or the .ts file named) up to date with the texts
# of the sources: new texts arrive unfinished (tests/language then names them
# until they are translated), texts no longer in the sources are dropped. Run
# it after marking texts with tr(), QCoreApplication::translate or
# QT_TRANSLATE_NOOP; scripts/check-translations.sh checks that it was.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
ts="$(realpath "${1:-$root/i18n/volaro_fr.ts}")"
[ -n "${LUPDATE:-}" ] || "$root/scripts/setup.sh"
lupdate="${LUPDATE:-/usr/lib/qt6/bin/lupdate}"
cd "$root"
"$lupdate" -silent -no-obsolete -locations none -extensions cpp,h \
  -source-language en -target-language fr \
  common configurator upgrader -ts "$ts"
