#!/usr/bin/env bash
# Measures the live window from outside, under Xvfb: its memory (RSS), its CPU (all threads,
# from /proc/PID/task/*/schedstat) and its wake-ups (voluntary context switches of the main
# thread) per second while the player leaves it alone in each state: the title, the mode
# select, a Normal game (over 30 s: lost in about 19 s when nobody shoots, its GAME OVER and
# the way back to the mode select; and over the 16 s of its play alone), a
# God Mode game (which never ends, but stands still once its first bad guy fires), the game
# over (its 5 s), the name entry, and a Normal game in a window resized to 1280 x 800 (the
# picture scaled), the settings and a paused game. Input files drive the real window to each
# state, in real time. The sound goes to a PulseAudio server of the script's own (a null
# sink: scripts/sound_server.sh), whose CPU is counted beside the game's, as a desktop
# pays for both. Beside them, the floor: a minimal SDL program redrawing a 794 x 538 window
# on a timer, through SDL's OpenGL renderer and through the window surface; and one playing
# Shoot.wav every 2 s on the same sound device, closed between sounds, or left open. Then
# the time from start to the window on the screen.
# Every figure is the median of RUNS runs; the load of the machine is printed with them.
#   bash scripts/measure_live.sh [PROGRAM]      RUNS=3 SPAN=30 (seconds measured) PARALLEL=0
#                                               STATES="title high_scores ..." (default: all)
# Without PROGRAM it builds a Release build into build-release/ first.
set -euo pipefail
cd "$(dirname "$0")/.."
runs="${RUNS:-3}"
seconds="${SPAN:-30}"
bash scripts/setup.sh xvfb xdotool pulseaudio pulseaudio-utils
source scripts/sound_server.sh
source scripts/xvfb.sh
program="${1:-}"
if [ -z "$program" ]; then
  BUILD_DIR= BUILD_TYPE= PRESET=release bash scripts/build.sh >/dev/null
  program=build-release/plinkerton
fi
program="$(cd "$(dirname "$program")" && pwd)/$(basename "$program")"
bench="$(dirname "$program")/bench"
[ -x "$bench/minimal_sound" ] || bench="build-release/bench"
[ -x "$bench/minimal_sound" ] || { BUILD_DIR= BUILD_TYPE= PRESET=release bash scripts/build.sh >/dev/null; bench=build-release/bench; }
data="$(dirname "$program")/Data"
work="$(mktemp -d "${TMPDIR:-/tmp}/plink-live.XXXXXX")"

xvfb=""
trap 'stop_sound_server; kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
start_xvfb "$work/x"
start_sound_server "$work/server"

fresh_data() {  # a Data folder of its own (pictures shared), without a save file
  mkdir -p "$1"
  ln -s "$(cd "$data" && pwd)/graphics" "$1/graphics"
  cp "$data"/*.dat "$data"/*.wav "$1/"
  rm -f "$1/l1hs.dat"
}

# The input files: each leaves the window in its state; live play (none) goes on after.
to_mode_select=$'0 move 10 10\n100 click 400 260\n200 click 404 420\n'
printf '# nothing: the title plays its intro, then waits\n' >"$work/title.txt"
printf '%s' "$to_mode_select" >"$work/mode_select.txt"
{  # Ten J twice opens every secret; God Mode on the settings screen; Normal.
  printf '%s' "$to_mode_select"
  for i in $(seq 0 19); do echo "$((1000 + i * 10)) key J"; done
  printf '3000 move 10 10\n3100 move 548 380\n3800 click 548 380\n4500 click 466 195\n'
  printf '5000 move 10 10\n5100 move 107 434\n5800 click 107 434\n'
} >"$work/god_mode_game.txt"
# A Normal game left alone: its lives are gone at about 19.5 s, GAME OVER until 26.5 s.
printf '%s300 move 244 380\n1000 click 244 380\n' "$to_mode_select" >"$work/game.txt"
cp "$work/game.txt" "$work/game_over.txt"
cp "$work/game.txt" "$work/game_play.txt"
# The round trip's game, up to the name entry it ends in.
grep -v '^[[:space:]]*\(#\|$\)' tests/replays/title_round_trip.txt | awk '$1 < 29526' >"$work/name_entry.txt"
# And on to the high-score table, once the name is given.
grep -v '^[[:space:]]*\(#\|$\)' tests/replays/title_round_trip.txt | awk '$1 < 30000' >"$work/high_scores.txt"
cp "$work/game.txt" "$work/scaled.txt"  # resized 1.5 s in
{  # The settings screen, reached with the secrets open.
  printf '%s' "$to_mode_select"
  for i in $(seq 0 19); do echo "$((1000 + i * 10)) key J"; done
  printf '3000 move 10 10\n3100 move 548 380\n3800 click 548 380\n'
} >"$work/settings.txt"
printf '%s300 move 244 380\n1000 click 244 380\n1500 pause\n' "$to_mode_select" >"$work/paused.txt"

cpu_ns() {  # CPU time of every thread of a process, in nanoseconds
  # The live threads' own clocks, and the threads that have ended (the sound device's come
  # and go) from the process's ticks less the live threads' ticks.
  local live ticks live_ticks
  live=$(cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{s += $1} END {printf "%d", s}')
  ticks=$(awk '{print $14 + $15}' /proc/"$1"/stat 2>/dev/null || echo 0)
  live_ticks=$(cat /proc/"$1"/task/*/stat 2>/dev/null | awk '{s += $14 + $15} END {printf "%d", s}')
  # (Ticks are counted apart for the process and for each thread: a tick either way is
  # rounding, not a thread that ended, so the difference counts from 0 up; 0.05% over 20 s.)
  local ended=$((ticks - live_ticks))
  [ "$ended" -gt 0 ] || ended=0
  echo $((live + ended * 1000000000 / $(getconf CLK_TCK)))
}
wakeups() { awk '/^voluntary_ctxt_switches/ {print $2}' /proc/"$1"/status; }
rss_mb() { awk '/^VmRSS/ {printf "%.1f", $2 / 1024}' /proc/"$1"/status; }

# measure NAME SETTLE SPAN COMMAND...: starts it, waits SETTLE seconds, then reads its CPU,
# the sound server's and its wake-ups over SPAN seconds; prints
# "NAME RSS_MB CPU_PERCENT SERVER_CPU_PERCENT WAKEUPS_PER_S".
measure() {
  local name="$1" settle="$2" span="$3"
  shift 3
  "$@" >/dev/null 2>&1 &
  local pid=$!
  sleep "$settle"
  if [ "$name" = scaled ]; then
    timeout 10 xdotool search --sync --onlyvisible --pid "$pid" --name Plinkerton windowsize 1280 800 >/dev/null 2>&1 || true
    sleep 1
  fi
  local c0 w0 c1 w1 rss s0 s1
  c0=$(cpu_ns "$pid")
  s0=$(cpu_ns "$sound_server_pid")
  w0=$(wakeups "$pid")
  sleep "$span"
  c1=$(cpu_ns "$pid")
  s1=$(cpu_ns "$sound_server_pid")
  w1=$(wakeups "$pid")
  kill -0 "$sound_server_pid" 2>/dev/null || echo "$name: the sound server has gone; its figures are not counted" >&2
  rss=$(rss_mb "$pid")
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null || true
  awk -v n="$name" -v r="$rss" -v c=$((c1 - c0)) -v v=$((s1 - s0)) -v w=$((w1 - w0)) -v s="$span" \
    'BEGIN {printf "%s %s %.3f %.3f %.1f\n", n, r, c / 1e7 / s, v / 1e7 / s, w / s}'
}

game() {  # game STATE SETTLE SPAN
  local folder="$work/run-$1-$RANDOM"
  fresh_data "$folder"
  measure "$1" "$2" "$3" "$program" --data "$folder" --replay "$work/$1.txt"
}

results="$work/results"
# One state at a time by default: side by side (PARALLEL=1, eight times quicker) the
# processes share the two cores' caches and memory, and each one's CPU time grows with it;
# and the sound server's share is then everybody's.
parallel="${PARALLEL:-0}"
jobs=()
start() {  # runs a measurement, in the background when PARALLEL=1; only those in STATES when given
  [ -z "${STATES:-}" ] || [[ " $STATES " == *" $2 "* ]] || return 0
  if [ "$parallel" = 1 ]; then
    "$@" >>"$results" &
    jobs+=($!)
  else
    "$@" >>"$results"
  fi
}
for run in $(seq "$runs"); do
  echo "run $run of $runs; load: $(uptime | sed 's/.*load average: //')" >&2
  start game title 10 "$seconds"
  start game mode_select 3 "$seconds"
  start game game 2.5 "$seconds"
  start game game_play 2.5 16
  start game god_mode_game 8 "$seconds"
  start game game_over 20.5 5
  start game name_entry 31 "$seconds"
  start game high_scores 31 "$seconds"
  start game scaled 1.5 16
  start game settings 5 "$seconds"
  start game paused 3 "$seconds"
  start measure "floor: OpenGL renderer" 3 "$seconds" "$bench/minimal_window" renderer $((seconds + 10))
  start measure "floor: window surface" 3 "$seconds" "$bench/minimal_window" surface $((seconds + 10))
  start measure "floor: sound, closed" 3 "$seconds" "$bench/minimal_sound" close $((seconds + 10)) "$data/Shoot.wav" 2000
  start measure "floor: sound, left open" 3 "$seconds" "$bench/minimal_sound" open $((seconds + 10)) "$data/Shoot.wav" 2000
  for job in "${jobs[@]}"; do wait "$job" || true; done
  jobs=()
done

start_ms() {  # median time to the first window on the screen
  local times=()
  for _ in $(seq "$runs"); do
    read -r ms pid < <("$bench/first_map" "$@" 2>/dev/null)
    times+=("$ms")
    sleep 0.5
    kill "$pid" 2>/dev/null || true
    sleep 0.5
  done
  printf '%s\n' "${times[@]}" | sort -n | awk '{a[NR] = $1} END {print a[int((NR + 1) / 2)]}'
}
folder="$work/start"
fresh_data "$folder"
start_game=$(start_ms "$program" --data "$folder")
start_floor_gl=$(start_ms "$bench/minimal_window" renderer 5)
start_floor_surface=$(start_ms "$bench/minimal_window" surface 5)

echo
echo "$program, medians of $runs, load now: $(uptime | sed 's/.*load average: //')"
printf '%-26s %9s %12s %12s %12s %13s\n' "state" "RSS MB" "game % core" "server %" "together %" "wake-ups/s"
for name in title mode_select settings game game_play paused god_mode_game game_over name_entry high_scores scaled \
  "floor: OpenGL renderer" "floor: window surface" "floor: sound, closed" "floor: sound, left open"; do
  awk -v n="$name" '
    {k = NF; key = $1; for (i = 2; i <= k - 4; i++) key = key " " $i}
    key == n {m++; rss[m] = $(k - 3); cpu[m] = $(k - 2); srv[m] = $(k - 1); sum[m] = $(k - 2) + $(k - 1); wk[m] = $k}
    function median(a, count,   i, j, t) {
      for (i = 1; i <= count; i++) for (j = i + 1; j <= count; j++) if (a[j] + 0 < a[i] + 0) {t = a[i]; a[i] = a[j]; a[j] = t}
      return a[int((count + 1) / 2)]
    }
    END {printf "%-26s %9s %12s %12s %12s %13s\n", n, median(rss, m), median(cpu, m), median(srv, m), median(sum, m),
      median(wk, m)}' "$results"
done
echo "game_play and scaled (a game): over 16 s of its 19 s of play; game over: over its 5 s; the others, the game"
echo "(its play, its loss and the hand-back to the mode select) among them, over ${seconds} s; together: the game"
echo "and the sound server, the median of their sums"
printf 'start to the window on the screen: game %s ms, floor (OpenGL) %s ms, floor (surface) %s ms\n' \
  "$start_game" "$start_floor_gl" "$start_floor_surface"
