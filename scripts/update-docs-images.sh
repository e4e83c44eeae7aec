#!/usr/bin/env bash
# Renders docs/images from the programs' --screenshots: every window of the
# configurator on a fresh demo simulator folder, the upgrader before START and
# after a run on an empty folder, and the upgrader after a successful upgrade
# of every gauge (test gauges and the test patch program); the same windows in
# French in docs/images/fr. Pictures named windows-* are made on Windows and
# left alone.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"

scripts/setup.sh
for target in configurator upgrader volaro_upgrade_showcase; do
  BUILD_TARGET=$target scripts/build.sh build >/dev/null
done

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
scripts/make-demo-sim.sh "$work/demo" >/dev/null
export QT_QPA_PLATFORM=offscreen
build/configurator/app/configurator --lang en --fs-root "$work/demo" --screenshots "$work/shots" >/dev/null
build/upgrader/upgrader --lang en --screenshots "$work/shots" >/dev/null
build/tests/upgrader/volaro_upgrade_showcase --screenshots "$work/shots" >/dev/null
build/configurator/app/configurator --lang fr --fs-root "$work/demo" --screenshots "$work/fr" >/dev/null
build/upgrader/upgrader --lang fr --screenshots "$work/fr" >/dev/null
# The load sheet's page as a picture (pdftoppm: poppler-utils).
build/configurator/app/configurator --lang en --fs-root "$work/demo" loadsheet --aircraft A330-200 \
  --business 24 --economy 250 --forward 60 --aft 40 --distance 3000 --altitude 35000 \
  --pdf "$work/load-sheet.pdf" >/dev/null
pdftoppm -png -r 80 -singlefile "$work/load-sheet.pdf" "$work/shots/load-sheet"
# The balance chart and the sheet at twice the size, as a high-density screen
# shows them.
QT_SCALE_FACTOR=2 build/configurator/app/configurator --lang en --fs-root "$work/demo" \
  --screenshots "$work/shots-2x" >/dev/null
for chart in balance-chart balance-chart-a330-300 balance-chart-a330-300-aft; do
  cp "$work/shots-2x/$chart.png" "$work/shots/$chart-2x.png"
done
pdftoppm -png -r 160 -singlefile "$work/load-sheet.pdf" "$work/shots/load-sheet-2x"

mkdir -p docs/images
find docs/images -maxdepth 1 -name '*.png' ! -name 'windows-*' -delete
cp "$work"/shots/*.png docs/images/
rm -rf docs/images/fr
mkdir -p docs/images/fr
cp "$work"/fr/*.png docs/images/fr/
rm docs/images/fr/program-icon.png # the same in every language
ls docs/images
