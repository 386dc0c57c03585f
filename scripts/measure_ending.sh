#!/usr/bin/env bash
# Measures the live window through the end of the recorded Normal game, under Xvfb: its CPU
# (all threads, from /proc/PID/task/*/schedstat) during the ending (sparks, flash, the
# destroyed lair, 159.5 s to 163.8 s of the replay) and during the credits (166 s to 196 s),
# and its memory (RSS and peak) by the end of the credits. Takes about 200 s.
#   bash scripts/measure_ending.sh [PROGRAM]
# Without PROGRAM it builds a Release build into build-release/ first.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh xvfb
program="${1:-}"
if [ -z "$program" ]; then
  BUILD_DIR= BUILD_TYPE= PRESET=release bash scripts/build.sh >/dev/null
  program=build-release/plinkerton
fi
data="$(cd "$(dirname "$program")/Data" && pwd)"
work="$(mktemp -d "${TMPDIR:-/tmp}/plink-ending.XXXXXX")"
mkdir -p "$work/Data"
ln -s "$data/graphics" "$work/Data/graphics"
cp "$data"/*.dat "$data"/*.wav "$work/Data/"
rm -f "$work/Data/l1hs.dat"

display=80
while [ -e "/tmp/.X$display-lock" ]; do display=$((display + 1)); done
Xvfb ":$display" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
game=""
trap 'kill $game $xvfb 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 100); do [ -e "/tmp/.X11-unix/X$display" ] && break; sleep 0.05; done

DISPLAY=":$display" "$program" --replay tests/replays/normal_game.txt --data "$work/Data" >/dev/null 2>&1 &
game=$!
start=$(date +%s%N)
cpu_ns() { cat /proc/"$game"/task/*/schedstat | awk '{s += $1} END {printf "%d", s}'; }
at() { while [ $(($(date +%s%N) - start)) -lt "$1" ]; do sleep 0.05; done; }  # nanoseconds
share() { awk -v c="$1" -v t="$2" 'BEGIN {printf "%.2f%% of a core over %.1f s", 100 * c / t, t / 1e9}'; }

at 159500000000; c1=$(cpu_ns); t1=$(date +%s%N)
at 163800000000; c2=$(cpu_ns); t2=$(date +%s%N)
at 166000000000; c3=$(cpu_ns); t3=$(date +%s%N)
at 196000000000; c4=$(cpu_ns); t4=$(date +%s%N)
echo "$program, load: $(uptime | sed 's/.*load average: //')"
echo "ending:  $(share $((c2 - c1)) $((t2 - t1)))"
echo "credits: $(share $((c4 - c3)) $((t4 - t3)))"
awk '/^VmRSS|^VmHWM/ {printf "%s %.1f MB\n", $1, $2 / 1024}' /proc/"$game"/status
