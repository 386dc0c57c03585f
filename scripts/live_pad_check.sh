#!/usr/bin/env bash
# The live window played with a virtual gamepad under a virtual X server, for looking at by
# hand: the mouse goes past the intro into a Normal game, then the pad's stick moves the
# cross-hair (the mouse follows it), A fires, X reloads, the pad is pulled out (the game
# pauses) and plugged in again, and Start goes on. Screenshots of the screen with the
# cross-hair drawn where the X server has the pointer (xwd leaves the pointer out), the
# input the game recorded, and that recording replayed headless, are left in the folder
# given (default: a new one under /tmp).
#   bash scripts/live_pad_check.sh [FOLDER]
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh xvfb xdotool x11-utils x11-apps imagemagick
program="$PWD/build/tests/live_pad_check"
data="$PWD/build/Data"
assets="$PWD/build/assets"
work="${1:-$(mktemp -d /tmp/plink-pad.XXXXXX)}"
for folder in Data ReplayData; do  # the live game's, and a fresh one for its replays
  mkdir -p "$work/$folder"
  ln -sfn "$data/graphics" "$work/$folder/graphics"
  cp "$data"/*.dat "$data"/*.wav "$work/$folder/"
  rm -f "$work/$folder/l1hs.dat"
done
rm -f "$work"/screen-*.png

export DISPLAY="${PLINK_DISPLAY:-:71}"
Xvfb "$DISPLAY" -screen 0 1280x800x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
game=""
cleanup() {
  exec 3>&- 2>/dev/null || true
  [ -n "$game" ] && kill "$game" 2>/dev/null
  kill "$xvfb" 2>/dev/null
}
trap cleanup EXIT
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

mkfifo "$work/pad"
(cd "$work" && exec "$program" "$work/Data/" "$assets/" "$work/pad.txt" <"$work/pad" 2>"$work/pad.err") &
game=$!
exec 3>"$work/pad"
pad() { echo "$*" >&3; }
window=$(xdotool search --sync --name '^Plinkerton$' | head -n 1)
xdotool windowfocus --sync "$window"
sleep 1.5
point() { xdotool mousemove --window "$window" "$1" "$2"; }
click() { point "$1" "$2"; sleep 0.2; xdotool click 1; }
where() {  # the pointer in the window's pixels
  eval "$(xdotool getmouselocation --shell)"
  eval "$(xdotool getwindowgeometry --shell "$window" | sed 's/^/W/')"
  echo "$((X - WX)) $((Y - WY))"
}
n=0
shot() {  # the screen, with the game's cross-hair drawn where the pointer is
  n=$((n + 1))
  eval "$(xdotool getmouselocation --shell)"
  xwd -root -silent | convert xwd:- "$assets/crosshair.gif" -geometry "+$((X - 16))+$((Y - 16))" -composite \
    "$work/screen-$n.png"
  echo "   screen-$n.png, pointer at $(where) in the window"
}
step() { echo "== $*"; }

step "1: the pad plugged in; the mouse past the intro into a Normal game"
pad attach
click 400 260
sleep 0.5
click 404 420
sleep 0.5
point 246 380
sleep 1.5
click 246 380
sleep 3
point 200 150
sleep 0.5
echo "   pointer at $(where) before the stick"
step "2: the stick full right for 0.3 s, then half down for 0.4 s"
pad axis leftx 32767
sleep 0.3
pad axis leftx 0
pad axis lefty 22000
sleep 0.4
pad axis lefty 0
sleep 0.3
shot
step "3: A fires where the cross-hair is, twice"
pad down a
sleep 0.1
pad up a
sleep 0.3
pad down a
sleep 0.1
pad up a
sleep 0.5
shot
step "4: X reloads; the cross-hair stays"
pad down x
sleep 0.1
pad up x
sleep 0.8
shot
step "5: the pad pulled out: the game pauses"
pad detach
sleep 1
shot
step "6: plugged in again, Start goes on"
pad attach
sleep 0.5
pad down start
sleep 0.1
pad up start
sleep 1
shot
xdotool key --window "$window" Escape >/dev/null 2>&1 || true
exec 3>&-
kill "$game"
wait "$game" || true
game=""
echo "folder: $work"
echo "-- standard error:"
cat "$work/pad.err"
echo "-- pad lines recorded:"
grep -E ' pad ' "$work/pad.txt" || true
echo "-- the recording replayed headless, twice, to a dump before the Escape"
last=$(grep -E ' pad up start' "$work/pad.txt" | tail -n 1 | cut -d' ' -f1)
for run in 1 2; do
  rm -f "$work/ReplayData/l1hs.dat"  # as the live game found it
  { grep -v -E ' (key Escape|quit)$' "$work/pad.txt"; echo "$((last + 500)) dump $work/replay-$run.json"; } \
    >"$work/replay.txt"
  SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$PWD/build/plinkerton" --headless --replay "$work/replay.txt" \
    --data "$work/ReplayData" >/dev/null 2>&1 || true
done
cmp "$work/replay-1.json" "$work/replay-2.json" && echo "   byte-identical"
echo "   the play window half a second after Start (the last screen comes a moment later):"
grep -E '^ *"(Bullets|Misses|Hits|Lives|Credits)": ' "$work/replay-1.json"
