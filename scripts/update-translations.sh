#!/usr/bin/env bash
# Brings i18n/volaro_fr.ts up to date with the texts of the sources: new
# texts arrive unfinished (the translation test then names them until they
# are translated), texts no longer in the sources are dropped. Run it after
# marking texts with tr(), QCoreApplication::translate or QT_TRANSLATE_NOOP.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh"
lupdate="${LUPDATE:-/usr/lib/qt6/bin/lupdate}"
cd "$root"
"$lupdate" -silent -no-obsolete -locations none -extensions cpp,h \
  -source-language en -target-language fr \
  common configurator upgrader -ts i18n/volaro_fr.ts
