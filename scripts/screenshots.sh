#!/usr/bin/env bash
# Takes the screenshots that software centres show (the AppStream metadata names them) from
# the game itself: the recorded Normal game, played headless with a shot at each moment.
# Writes dist/screenshots/*.png; run it again when the content's look changes.
#   scripts/screenshots.sh [PROGRAM]      (default: build/plinkerton, built if missing)
set -euo pipefail
cd "$(dirname "$0")/.."
program="${1:-build/plinkerton}"
[ -x "$program" ] || bash scripts/build.sh
data="$(dirname "$program")/Data"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# A fresh Data folder, so that no developer's save file changes what the game shows.
mkdir "$work/Data"
ln -s "$(cd "$data" && pwd)/graphics" "$work/Data/graphics"
cp "$data"/*.dat "$data"/*.wav "$work/Data/"
rm -f "$work/Data/l1hs.dat"

out=dist/screenshots
mkdir -p "$out"
# time name: the mode select, a bad guy stepping out, a hostage after a shot to the gun
shots="250 mode-select
2400 bad-guy
9000 hostage"
{
  grep -v '^[[:space:]]*\(#\|$\)' tests/replays/normal_game.txt
  while read -r t name; do echo "$t shot $work/$name.png"; done <<<"$shots"
} | sort -n -s -k1,1 >"$work/game.txt"
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$program" --headless --replay "$work/game.txt" --data "$work/Data" \
  >/dev/null
while read -r t name; do cp "$work/$name.png" "$out/$name.png"; done <<<"$shots"
ls -l "$out"
