#!/usr/bin/env bash
# Fails when the French texts are not those of the sources: a text marked for
# translation but missing from i18n/volaro_fr.ts, one the sources no longer
# hold, or one left unfinished. Runs lupdate on a copy, so the tree is never
# changed; scripts/update-translations.sh brings the file up to date.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
cp "$root/i18n/volaro_fr.ts" "$tmp/volaro_fr.ts"
LUPDATE="${LUPDATE:-/usr/lib/qt6/bin/lupdate}" "$root/scripts/update-translations.sh" "$tmp/volaro_fr.ts"
if ! cmp -s "$root/i18n/volaro_fr.ts" "$tmp/volaro_fr.ts"; then
  echo "check-translations: i18n/volaro_fr.ts is not up to date with the sources:" >&2
  diff -u "$root/i18n/volaro_fr.ts" "$tmp/volaro_fr.ts" | head -40 >&2 || true
  echo "Run scripts/update-translations.sh, then translate what it marks unfinished." >&2
  exit 1
fi
if grep -n 'type="unfinished"\|type="vanished"\|type="obsolete"' "$tmp/volaro_fr.ts" >&2; then
  echo "check-translations: the texts above have no finished French translation." >&2
  exit 1
fi
echo "check-translations: every text has its French translation."
