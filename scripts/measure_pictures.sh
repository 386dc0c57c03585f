#!/usr/bin/env bash
# Measures the pictures of a Data folder as photographs (brightness, blacks, blown-out
# lamps, grain, where the gun is held, colour cast against a grey card, hats and hair).
#   bash scripts/measure_pictures.sh [DATA_DIR]     default: the build's Data folder
set -euo pipefail
cd "$(dirname "$0")/.."
data="${1:-build/Data}"
tool=build/tools/datagen/measure_pictures
[ -x "$tool" ] || cmake --build build --target measure_pictures >/dev/null
"$tool" "$data"
