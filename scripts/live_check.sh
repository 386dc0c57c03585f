#!/usr/bin/env bash
# A live session under a virtual X server, driven by xdotool, for looking at by hand: the
# name entry (P types there, Alt+Enter leaves the name alone, a held Backspace clears it,
# a long name of wide letters in the table), then a game paused by P and by the window
# losing the keyboard. The game's own screenshots (F12) and the input it recorded are left
# in the folder given (default: a new one under /tmp), with its standard error.
#   bash scripts/live_check.sh [FOLDER]
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh xvfb xdotool x11-utils
program="$PWD/build/plinkerton"
data="$PWD/build/Data"
work="${1:-$(mktemp -d /tmp/plink-live.XXXXXX)}"
mkdir -p "$work/Data"
ln -sfn "$data/graphics" "$work/Data/graphics"
cp "$data"/*.dat "$data"/*.wav "$work/Data/"
rm -f "$work/Data/l1hs.dat" "$work"/plinkerton-*.png

# A game played headless up to the name entry, left there by the close box: the save file
# now asks the title window for a name as soon as it opens.
grep -v -e ' text ' -e ' key Return' tests/replays/normal_game.txt >"$work/to_name.txt"
echo "199700 quit" >>"$work/to_name.txt"
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$program" --headless --replay "$work/to_name.txt" --data "$work/Data" >/dev/null 2>&1

export DISPLAY=:97
Xvfb "$DISPLAY" -screen 0 1280x800x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
game=""
other=""
cleanup() {
  [ -n "$other" ] && kill "$other" 2>/dev/null
  [ -n "$game" ] && kill "$game" 2>/dev/null
  kill "$xvfb" 2>/dev/null
}
trap cleanup EXIT
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

window=""
start() {  # start NAME: the game in a window, recording its input to NAME.txt
  (cd "$work" && exec "$program" --data "$work/Data" --record "$work/$1.txt" 2>"$work/$1.err") &
  game=$!
  window=$(xdotool search --sync --name '^Plinkerton$' | head -n 1)
  xdotool windowfocus --sync "$window"
  sleep 1.5
}
stop() {
  kill "$game"
  wait "$game" || true
  game=""
}
shot() {  # shot: F12 in the game's window, then a moment for the file
  xdotool key --window "$window" F12
  sleep 0.5
}
point() { xdotool mousemove --window "$window" "$1" "$2"; }
click() { point "$1" "$2"; sleep 0.2; xdotool click 1; }
step() { echo "== $*"; }

start names
step "1: typing a name with P in it"
xdotool type --delay 120 "PePP"
shot
step "2: Alt+Enter: full screen, and the name stays unconfirmed"
xdotool key alt+Return
sleep 1
shot
step "3: Backspace held for two seconds clears the name"
xdotool keydown BackSpace
sleep 2
xdotool keyup BackSpace
sleep 0.3
shot
step "4: a twelve-letter name of wide letters, confirmed"
xdotool type --delay 80 "WWWWWWWWWWWW"
xdotool key Return
sleep 1.5
shot
# Without a window manager, SDL's full screen leaves the X window as it was and only draws
# bigger: the pointer would no longer land where it is meant to. A new run for the rest.
stop

start pauses
step "5: past the intro to the mode select, into a Normal game, paused by P"
click 400 260
sleep 0.5
click 404 420
sleep 0.5
point 246 380
sleep 1.5
click 246 380  # Normal
sleep 4
xdotool key p
sleep 1
shot
step "6: P goes on; then the window loses the keyboard to another one"
xdotool key p
sleep 1
xmessage -geometry +900+600 "another window" &
other=$!
sleep 1
xdotool windowfocus --sync "$(xdotool search --sync --name '^xmessage$' | head -n 1)"
sleep 1.5
xdotool windowfocus --sync "$window"
sleep 0.5
shot
step "7: a click on the banner goes on with the game"
click 397 269
sleep 1
shot
stop
echo "folder: $work"
ls "$work"/plinkerton-*.png
echo "-- standard error:"
cat "$work/names.err" "$work/pauses.err"
echo "-- pause lines recorded:"
grep -E ' (pause|continue|focus)' "$work/pauses.txt" || true
