#!/usr/bin/env bash
# Click to sound: from a real click (xdotool, through the X server) to the first sound the
# sound server plays (its null sink's monitor, recorded), under Xvfb with a PulseAudio
# server of its own. Per program: SHOTS shots (one game each, the first after 10 s of rest
# at the title, whose start prompt plays Shoot.wav), their median and worst; then a burst of
# six shots in one second into a Normal game: each must be heard, the last one whole.
#   bash scripts/measure_sound.sh [PROGRAM...]      SHOTS=20
# Without PROGRAM it builds a Release build into build-release/ first. Each PROGRAM needs
# its Data folder beside it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh xvfb xdotool pulseaudio pulseaudio-utils
source scripts/sound_server.sh
source scripts/xvfb.sh
programs=("$@")
if [ ${#programs[@]} -eq 0 ]; then
  BUILD_DIR= BUILD_TYPE= PRESET=release bash scripts/build.sh >/dev/null
  programs=(build-release/plinkerton)
fi
work="$(mktemp -d "${TMPDIR:-/tmp}/plink-sound.XXXXXX")"

xvfb=""
trap 'stop_sound_server; kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
start_xvfb "$work/x"
start_sound_server "$work/server"

# A Normal game, started by its input file; live clicks take over after its last line.
printf '0 move 10 10\n100 click 400 260\n200 click 404 420\n300 move 244 380\n1000 click 244 380\n' >"$work/game.txt"
for program in "${programs[@]}"; do
  program="$(cd "$(dirname "$program")" && pwd)/$(basename "$program")"
  data="$(dirname "$program")/Data"
  echo "$program; load: $(uptime | sed 's/.*load average: //')"
  mkdir -p "$work/run"
  python3 scripts/sound_onsets.py latency "$program" "$data" "$work/run" "${SHOTS:-20}"
  python3 scripts/sound_onsets.py burst "$program" "$data" "$work/run" "$work/game.txt"
  rm -rf "$work/run"
done
