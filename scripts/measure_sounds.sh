#!/usr/bin/env bash
# The sounds of a Data folder, measured: the figures of every WAV (tools/datagen/
# sound_figures.h: rise, fall after the peak, echoes in the tail, spectrum, clicks of the
# reload, cycles of the chainsaw, debris of the explosions), a spectrogram of each as PNG
# in OUT (default build/sound-figures), then the game's own sound player cutting them short
# as the game does (bench/sound_cuts.cpp), recorded from a PulseAudio null sink's monitor:
# no gap over 5 ms, no click where a sound is cut.
#   bash scripts/measure_sounds.sh [DATA]      DATA: default build/Data; the build is made first,
#                                              and its sound player plays DATA's sounds
set -euo pipefail
cd "$(dirname "$0")/.."
# Debian's python3 with its numpy: the python3 first on the PATH may be another.
bash scripts/setup.sh sox pulseaudio pulseaudio-utils python3-numpy
source scripts/sound_server.sh
bash scripts/build.sh >/dev/null
data="$(cd "${1:-build/Data}" && pwd)"
out="${OUT:-build/sound-figures}"
mkdir -p "$out"

build/tools/datagen/sound_figures "$data"/*.wav
for wav in "$data"/*.wav; do
  name="$(basename "$wav" .wav)"
  sox "$wav" -n spectrogram -x 800 -y 257 -z 90 -t "$name" -o "$out/$name.png"
done
echo "spectrograms: $out/*.png"

work="$(mktemp -d "${TMPDIR:-/tmp}/plink-sounds.XXXXXX")"
trap 'stop_sound_server; rm -rf "$work"' EXIT
start_sound_server "$work/server"
/usr/bin/python3 scripts/sound_cuts.py build/bench/sound_cuts "$data"
