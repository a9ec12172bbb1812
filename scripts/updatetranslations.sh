#!/usr/bin/env bash
# Brings every translations/cashvale_*.ts up to date with the program's texts:
# new texts come in unfinished, texts gone from the program are dropped.
#   scripts/updatetranslations.sh            update the files in place
#   scripts/updatetranslations.sh -o DIR     write the updated files to DIR instead
#   scripts/updatetranslations.sh it pt      also start files for Italian and Portuguese
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=$root/translations
if [ "${1-}" = "-o" ]; then
  out=$2
  shift 2
fi
lupdate=${LUPDATE:-$(command -v lupdate || echo /usr/lib/qt6/bin/lupdate)}

update() {  # $1: the .ts file to write; $2: its language
  # The rules' patterns are marked with CASHVALE_MESSAGE, which lupdate reads as QT_TRANSLATE_NOOP.
  "$lupdate" -silent -no-obsolete -locations none -no-ui-lines -extensions cpp,h -I "$root" \
    -tr-function-alias QT_TRANSLATE_NOOP+=CASHVALE_MESSAGE -target-language "$2" \
    "$root/market" "$root/trading" "$root/savegame" "$root/ui" -ts "$1"
}

for language in "$@"; do
  [ -e "$root/translations/cashvale_$language.ts" ] || update "$root/translations/cashvale_$language.ts" "$language"
done
for ts in "$root"/translations/cashvale_*.ts; do
  name=$(basename "$ts")
  language=${name#cashvale_}
  language=${language%.ts}
  [ "$out" = "$root/translations" ] || cp "$ts" "$out/$name"
  update "$out/$name" "$language"
done
