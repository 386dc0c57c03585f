#!/usr/bin/env bash
# Contact sheets of a Data folder, small enough to keep in the repository: of each
# background's sheet its first row of panels (frames 1 to 4 of the first group of people),
# the other sheets whole, at half size, as JPEG. Used for the before-and-after pictures under docs/.
#   bash scripts/docs_sheets.sh DATA_DIR OUT_DIR [DATAGEN]
set -euo pipefail
cd "$(dirname "$0")/.."
data="$1"
out="$2"
datagen="${3:-build/tools/datagen/datagen}"
sheets="$(mktemp -d)"
trap 'rm -rf "$sheets"' EXIT
"$datagen" --contact-sheets "$sheets" "$data"
mkdir -p "$out"
for png in "$sheets"/*.png; do
  name="$(basename "$png" .png)"
  pngtopnm "$png" >"$sheets/sheet.pnm"
  height=$(pamfile "$sheets/sheet.pnm" | sed 's/.* by \([0-9]*\).*/\1/')
  rows=$height
  case "$name" in sheet_bg*) rows=$((height < 905 ? height : 905)) ;; esac
  pamcut -top 0 -height "$rows" "$sheets/sheet.pnm" | pamscale 0.5 | pnmtojpeg -quality=72 >"$out/$name.jpg"
done
