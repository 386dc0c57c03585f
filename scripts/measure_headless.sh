#!/usr/bin/env bash
# Measures headless runs, wall time, median of RUNS runs each (default 3), with the load of
# the machine: the recorded Normal game (tests/replays/normal_game.txt), ten minutes of a
# player who starts a Normal game and leaves it alone, again and again (21 games, each ending
# in a save file written), once with the Data folder on the disk and once on tmpfs, and the
# program's start-up and end ("1 quit"), beside /bin/true.
#   bash scripts/measure_headless.sh [PROGRAM]      RUNS=3
# Without PROGRAM it builds a Release build into build-release/ first.
set -euo pipefail
cd "$(dirname "$0")/.."
runs="${RUNS:-3}"
program="${1:-}"
if [ -z "$program" ]; then
  BUILD_DIR= BUILD_TYPE= PRESET=release bash scripts/build.sh >/dev/null
  program=build-release/plinkerton
fi
data="$(dirname "$program")/Data"
disk="$(mktemp -d "${TMPDIR:-/tmp}/plink-measure.XXXXXX")"
shm="$(mktemp -d /dev/shm/plink-measure.XXXXXX)"
trap 'rm -rf "$disk" "$shm"' EXIT

fresh_data() {  # a Data folder of its own (pictures shared), without a save file
  mkdir -p "$1"
  ln -s "$(cd "$data" && pwd)/graphics" "$1/graphics"
  cp "$data"/*.dat "$data"/*.wav "$1/"
  rm -f "$1/l1hs.dat"
}
fresh_data "$disk/Data"
fresh_data "$shm/Data"

# Ten idle minutes: every 28.5 s the pointer opens the Normal button and clicks it; the game
# is lost with nobody shooting and hands back to the mode select 25.5 s after it started.
idle="$disk/idle.txt"
{
  printf '0 move 10 10\n100 click 400 260\n200 click 404 420\n'
  for k in $(seq 0 20); do
    t=$((300 + k * 28500))
    printf '%d move 10 10\n%d move 244 380\n%d click 244 380\n' "$t" $((t + 100)) $((t + 700))
  done
  echo "600000 quit"
} >"$idle"
echo "1 quit" >"$disk/quit.txt"

# median_ms FOLDER COMMAND...: the median wall time in ms, each run on a fresh save file.
median_ms() {
  local folder="$1"
  shift
  local times=()
  for _ in $(seq "$runs"); do
    rm -f "$folder/l1hs.dat"
    local t0 t1
    t0=$(date +%s%N)
    "$@" >/dev/null 2>&1 || { echo "failed: $*" >&2; exit 1; }
    t1=$(date +%s%N)
    times+=($(((t1 - t0) / 1000)))
  done
  printf '%s\n' "${times[@]}" | sort -n | awk '{a[NR] = $1} END {printf "%.1f", a[int((NR + 1) / 2)] / 1000}'
}
last_ms() { grep -v '^[[:space:]]*\(#\|$\)' "$1" | tail -n 1 | awk '{print $1}'; }
speed() { awk -v game="$1" -v wall="$2" 'BEGIN {printf "%.0f", game / wall}'; }

game="tests/replays/normal_game.txt"
normal=$(median_ms "$disk/Data" "$program" --headless --replay "$game" --data "$disk/Data")
idle_disk=$(median_ms "$disk/Data" "$program" --headless --replay "$idle" --data "$disk/Data")
[ -s "$disk/Data/l1hs.dat" ] || { echo "the idle games wrote no save file" >&2; exit 1; }
idle_shm=$(median_ms "$shm/Data" "$program" --headless --replay "$idle" --data "$shm/Data")
quit=$(median_ms "$disk/Data" "$program" --headless --replay "$disk/quit.txt" --data "$disk/Data")
true_ms=$(median_ms "$disk/Data" /bin/true)

echo "$program, medians of $runs, load: $(uptime | sed 's/.*load average: //')"
printf '%-52s %9s ms  %6s x real time\n' "normal_game.txt ($(($(last_ms "$game") / 1000)) s of play)" "$normal" \
  "$(speed "$(last_ms "$game")" "$normal")"
printf '%-52s %9s ms  %6s x real time\n' "10 idle minutes, 21 games, Data on $(df -T "$disk" | awk 'NR == 2 {print $2}')" "$idle_disk" \
  "$(speed 600000 "$idle_disk")"
printf '%-52s %9s ms  %6s x real time\n' "10 idle minutes, 21 games, Data on tmpfs" "$idle_shm" "$(speed 600000 "$idle_shm")"
printf '%-52s %9s ms\n' "start-up and end (1 quit)" "$quit"
printf '%-52s %9s ms\n' "/bin/true" "$true_ms"
