#!/usr/bin/env bash
# The window drill: the live game is closed at 20 moments around its sounds and the closing
# of its sound device (as a sound starts, while it plays, as the device starts closing,
# while it closes, a sound asked for during the close), paused and in the name entry. Every
# run must exit with status 0 within 2 s of the close. Played with SDL's dummy drivers; again
# with the project's PulseAudio server (scripts/sound_server.sh), where it is installed, whose
# device takes longer to close; and, where Xvfb is installed, on a real X server, bare and
# under openbox, closed through the window's close box (WM_DELETE_WINDOW).
#   close_drill.sh PROGRAM DATA_DIR [CLOSE_WINDOW]
set -u
program="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
data="$(cd "$2" && pwd)"
closer="${3:-}"
root="$(cd "$(dirname "$0")/.." && pwd)"
work="$(mktemp -d "${TMPDIR:-/tmp}/plink-drill.XXXXXX")"
xvfb="" wm=""
cleanup() {
  for p in $wm $xvfb; do kill "$p" 2>/dev/null; done
  [ -n "${sound_server_pid:-}" ] && stop_sound_server
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# Into a Normal game, four shots 525 ms apart: each Shoot.wav (450 ms) cuts the last one
# short, and the device starts closing 650 ms after the last (4151 + 650 = 4801), which
# takes tens of milliseconds with the dummy driver and up to a second with PulseAudio.
game='0 move 10 10
100 click 400 260
200 click 404 420
300 move 244 380
1000 click 244 380
2576 click 299 222
3101 click 623 238
3626 click 81 250
4151 click 103 493'

# NAME | the input up to the close (the game's lines before TIME, then these) | TIME of the close
moments=$(cat <<'MOMENTS'
launching the game||1000
as the first shot's sound starts||2576
5 ms into the first sound||2581
while the first sound plays||2700
as a second sound cuts the first||3101
as the last sound starts||4151
while the last sound plays||4300
just before the device closes||4790
as the device starts closing||4801
5 ms into the close||4806
30 ms into the close||4831
100 ms into the close||4901
200 ms into the close (the report's input)||5001
after the close||5800
a shot asked for during the close|4810 click 300 300|4812
during the sound that waited for the close|4810 click 300 300|4900
paused as a sound starts|4151 pause|4151
paused as the device starts closing|4801 pause|4801
paused, the window without the keyboard|4700 focus out|4700
in the name entry|800 text Bob|900
MOMENTS
)

mkdir -p "$work/Data"
ln -s "$data/graphics" "$work/Data/graphics"
cp "$data"/*.dat "$data"/*.wav "$work/Data/"
rm -f "$work/Data/l1hs.dat"
# The name entry comes up on a save file that hands back a score of 20000.
printf '0 quit\n' >"$work/first.txt"
"$program" --headless --data "$work/Data" --replay "$work/first.txt" >/dev/null 2>&1
awk 'NR == 21 { print " 2 \r"; next } NR == 22 { print " 20000 \r"; next } { print }' "$work/Data/l1hs.dat" \
  >"$work/high-score.dat"
cp "$work/Data/l1hs.dat" "$work/plain.dat"

# input_for EXTRA TIME: writes the input that closes the game at TIME (the game's lines
# before it, EXTRA, the close) and prints its name
input_for() {
  local file="$work/input-$2-${#1}.txt"
  local again=$(($2 + 10))
  case "$1" in *pause* | *"focus out"*) again=$2 ;; esac  # a paused game's clock stands
  { awk -v t="$2" '$1 < t' <<<"$game"; [ -n "$1" ] && echo "$1"; echo "$2 quit"; echo "$again quit"; } >"$file"
  echo "$file"
}

# play SETUP NAME EXTRA TIME: plays one moment in the background, on a Data folder of its
# own; its result goes to $work/result.SETUP.*
play() {
  local setup="$1" name="$2" extra="$3" at="$4"
  local folder="$work/Data-$setup-$at-${#extra}"
  mkdir -p "$folder"
  ln -s "$data/graphics" "$folder/graphics"
  cp "$work/Data"/*.dat "$work/Data"/*.wav "$folder/"
  if [ "$name" = "in the name entry" ]; then cp "$work/high-score.dat" "$folder/l1hs.dat"; else cp "$work/plain.dat" "$folder/l1hs.dat"; fi
  local input
  input=$(input_for "$extra" "$at")
  (
    # The close is timed when the game takes it: the recording has it at once.
    "$program" --data "$folder" --replay "$input" --record "$folder/played.txt" >/dev/null 2>"$folder/err" &
    local pid=$! closed="" give_up=$((SECONDS + at / 1000 + 15)) status=0
    while kill -0 "$pid" 2>/dev/null; do
      [ -z "$closed" ] && grep -q ' quit$' "$folder/played.txt" 2>/dev/null && closed=$(date +%s%N)
      [ "$SECONDS" -gt "$give_up" ] && kill -KILL "$pid"
      sleep 0.02
    done
    wait "$pid" || status=$?
    local ended
    ended=$(date +%s%N)
    echo "$setup|$name|$status|$(((ended - ${closed:-$ended}) / 1000000))" >"$work/result.$setup.$at.${#extra}"
  ) &
  playing+=($!)
}

# drill SETUP: the 20 moments, four at a time (each mostly waits for its moment)
drill() {
  local setup="$1"
  playing=()
  while IFS='|' read -r name extra at; do
    play "$setup" "$name" "$extra" "$at"
    if [ ${#playing[@]} -eq 4 ]; then
      wait "${playing[@]}"  # not the sound server, which runs on
      playing=()
    fi
  done <<<"$moments"
  [ ${#playing[@]} -eq 0 ] || wait "${playing[@]}"
}

report() {  # report SETUP: checks the results of one setup and prints them
  local setup="$1" count=0 bad=0 worst=0 times=""
  for r in "$work"/result."$setup".*; do
    IFS='|' read -r _ name status after <"$r"
    count=$((count + 1))
    times="$times ${r#"$work/result.$setup."}:$after"
    [ "$after" -gt "$worst" ] && worst=$after
    if [ "$status" -ne 0 ] || [ "$after" -gt 2000 ]; then
      fail "$setup, $name: exit status $status, $after ms after the close"
      bad=$((bad + 1))
    fi
  done
  echo "$setup: $count closes, $bad failed, the slowest $worst ms from the close to the exit; each close" \
    "(its time in the game and the input's extra line's length) and its ms:$times"
}

SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy drill dummy
report dummy

# shellcheck source=../scripts/sound_server.sh disable=SC1091
. "$root/scripts/sound_server.sh"
if command -v pulseaudio >/dev/null && start_sound_server "$work/pulse"; then
  SDL_VIDEODRIVER=dummy drill pulseaudio
  report pulseaudio
else
  echo "close_drill: no PulseAudio server here (bash scripts/setup.sh pulseaudio pulseaudio-utils): dummy drivers only"
  unset SDL_AUDIODRIVER
fi

# On a real X server, closed through the close box at a few of the moments, timed from the
# program's start (a little late, as a player's click is).
if [ -n "$closer" ] && command -v Xvfb >/dev/null && command -v xdotool >/dev/null && command -v openbox >/dev/null; then
  export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
  for manager in none openbox; do
    rm -f "$work/display"
    Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
    xvfb=$!
    for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
    DISPLAY=":$(head -n 1 "$work/display")"
    export DISPLAY
    if [ "$manager" = openbox ]; then
      openbox >/dev/null 2>&1 &
      wm=$!
      sleep 1
    fi
    for at in 2576 4151 4801 4831 5001; do
      input=$(awk -v t="$at" '$1 < t' <<<"$game" >"$work/x.txt"; echo "$work/x.txt")
      cp "$work/plain.dat" "$work/Data/l1hs.dat"
      "$program" --data "$work/Data" --replay "$input" >/dev/null 2>"$work/x.err" &
      game_pid=$!
      start=$(date +%s%N)
      window=$(timeout 10 xdotool search --sync --name '^Plinkerton$' | head -n 1)
      sleep "$(awk -v t="$at" -v s="$start" -v n="$(date +%s%N)" 'BEGIN { w = t / 1000 - (n - s) / 1e9; print (w > 0 ? w : 0) }')"
      closed=$(date +%s%N)
      "$closer" "$window"
      status=0
      for _ in $(seq 100); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.05; done
      kill -KILL "$game_pid" 2>/dev/null
      wait "$game_pid" || status=$?
      after=$((($(date +%s%N) - closed) / 1000000))
      echo "x11-$manager|close box at $at ms|$status|$after" >"$work/result.x11-$manager.$at.0"
      [ "$status" -eq 0 ] || sed 's/^/    /' "$work/x.err" | head -5
    done
    [ -n "$wm" ] && { kill "$wm"; wait "$wm" 2>/dev/null; wm=""; }
    kill "$xvfb"
    wait "$xvfb" 2>/dev/null
    xvfb=""
    report "x11-$manager"
  done
else
  echo "close_drill: no Xvfb, xdotool or openbox here: no closes through a window's close box"
fi

[ "$failures" -eq 0 ] || { echo "close_drill: $failures failures"; exit 1; }
echo "close_drill: every close exited with status 0 within 2 s"
