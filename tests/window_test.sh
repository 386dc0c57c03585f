#!/usr/bin/env bash
# The live window on a real X server (Xvfb), bare and under a window manager (openbox):
# full screen fills the screen and comes back to 794 x 538; after full screen and back, a
# resize and back, and (with a window manager) a minimise and restore, the window shows
# exactly what the game drew (its own F12 screenshot). The game stands paused, so that
# nothing moves between the two pictures. Started in / as an installed game is from a menu,
# the game puts its screenshots in ~/Pictures/plinkerton and says where in its title bar for
# two seconds; where it cannot, it says why there.
#   tests/window_test.sh PROGRAM DATA_DIR [KEEP_DIR]
set -euo pipefail
program="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
data="$(cd "$2" && pwd)"
work="$(mktemp -d "${TMPDIR:-/tmp}/plink-window.XXXXXX")"
keep="${3:-}"
xvfb="" wm="" game=""
cleanup() {
  for p in $game $wm $xvfb; do kill "$p" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
for tool in Xvfb xdotool xwininfo xwd xwdtopnm pngtopnm openbox; do
  command -v "$tool" >/dev/null || { echo "window_test: $tool is missing (scripts/setup.sh installs it)"; exit 77; }
done
mkdir -p "$work/Data"
ln -s "$data/graphics" "$work/Data/graphics"
cp "$data"/*.dat "$data"/*.wav "$work/Data/"
rm -f "$work/Data/l1hs.dat"
# Into a Normal game, then paused: the picture stands still.
printf '0 move 10 10\n100 click 400 260\n200 click 404 420\n1300 move 246 380\n2000 click 246 380\n3000 pause\n' \
  >"$work/paused.txt"

failures=0
fail() { echo "FAIL ($1): $2"; failures=$((failures + 1)); }

geometry() {  # the window's size and place on the screen: "W H X Y"
  xwininfo -id "$window" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4} /Width:/{w=$2} /Height:/{h=$2} END{print w, h, x, y}'
}

wait_geometry() {  # wait_geometry "W H": up to 3 s for the window to take that size
  for _ in $(seq 30); do
    read -r w h _ _ <<<"$(geometry)"
    [ "$w $h" = "$1" ] && return 0
    sleep 0.1
  done
  return 1
}

shots="$work/home/Pictures/plinkerton"
screenshot() {  # screenshot: the game's own F12 picture of what it drew; prints its path
  local shot=""
  rm -f "$shots"/plinkerton-*.png
  xdotool key --window "$window" F12
  for _ in $(seq 50); do
    shot=$(ls "$shots"/plinkerton-*.png 2>/dev/null | head -n 1) && [ -n "$shot" ] && break
    sleep 0.1
  done
  sleep 0.2  # written whole
  echo "$shot"
}

shows_what_it_drew() {  # shows_what_it_drew CASE: the window's pixels against the game's F12 screenshot
  # A slow machine may not have drawn yet: a stale window stays stale, so a few looks tell.
  local name="$1" shot x y
  for attempt in 1 2 3; do
    sleep 0.5
    shot=$(screenshot)
    [ -n "$shot" ] || { fail "$name" "no screenshot"; return; }
    # The window's pixels as the screen shows them (read off the root window: the window's
    # own visual can have a layout xwdtopnm misreads).
    read -r _ _ x y <<<"$(geometry)"
    xwd -silent -root | xwdtopnm 2>/dev/null | pnmcut -left "$x" -top "$y" -width 794 -height 538 | pnmdepth 255 \
      >"$work/window.ppm" || continue
    pngtopnm "$shot" >"$work/drawn.ppm" 2>/dev/null || continue  # caught half written
    cmp -s "$work/window.ppm" "$work/drawn.ppm" && { rm -f "$shot"; return; }
  done
  fail "$name" "the window does not show what the game drew"
  [ -n "$keep" ] && cp "$shot" "$keep/$name-drawn.png" && pnmtopng <"$work/window.ppm" >"$keep/$name-window.png"
  rm -f "$shot"
}

window_name() {  # window_name PATTERN: up to 3 s for the title bar to match PATTERN (a glob); prints it
  local name=""
  for _ in $(seq 30); do
    name=$(xdotool getwindowname "$window" 2>/dev/null)
    # shellcheck disable=SC2053
    [[ "$name" == $1 ]] && break
    sleep 0.1
  done
  echo "$name"
}

says_where_the_screenshot_went() {  # the title bar after F12, and after one that cannot be saved
  local name
  [ "$(window_name Plinkerton)" = Plinkerton ] || fail "title" "the title bar does not say Plinkerton"
  xdotool key --window "$window" F12
  name=$(window_name 'Plinkerton - *')
  [[ "$name" == "Plinkerton - Screenshot saved to ~/Pictures/plinkerton/plinkerton-"[0-9]*".png" ]] ||
    fail "title" "after F12 the title bar says \"$name\""
  local shown=$SECONDS
  [ "$(window_name Plinkerton)" = Plinkerton ] || fail "title" "the title bar did not come back"
  [ $((SECONDS - shown)) -le 3 ] || fail "title" "the note stayed $((SECONDS - shown)) s"
  [ -n "$(ls "$shots"/plinkerton-*.png 2>/dev/null)" ] || fail "title" "no screenshot in ~/Pictures/plinkerton"
  # A file where the folder should be: the title bar says why there is no screenshot.
  rm -rf "$shots"
  touch "$shots"
  xdotool key --window "$window" F12
  name=$(window_name 'Plinkerton - *')
  [[ "$name" == "Plinkerton - Cannot save the screenshot: cannot make ~/Pictures/plinkerton: "* ]] ||
    fail "title" "after a failed F12 the title bar says \"$name\""
  rm -f "$shots"
  window_name Plinkerton >/dev/null
}

run() {  # run MANAGER(none|openbox)
  local manager="$1"
  # The server picks a display nobody holds and says which (no race with other servers).
  rm -f "$work/display"
  Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
  xvfb=$!
  for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
  [ -s "$work/display" ] || { fail "$manager" "Xvfb did not start"; return; }
  export DISPLAY=":$(head -n 1 "$work/display")"
  for _ in $(seq 100); do xwininfo -root >/dev/null 2>&1 && break; sleep 0.05; done
  wm=""
  if [ "$manager" = openbox ]; then
    openbox >/dev/null 2>&1 &
    wm=$!
    sleep 1
  fi
  (cd / && HOME="$work/home" XDG_PICTURES_DIR="" XDG_CONFIG_HOME="" SDL_AUDIODRIVER=dummy \
    exec "$program" --data "$work/Data" --replay "$work/paused.txt" 2>"$work/err.txt") &
  game=$!
  window=$(xdotool search --sync --name '^Plinkerton$' | head -n 1)
  # The replay plays into the paused game (3 s): then two screenshots in a row agree.
  sleep 3
  local last="" now
  for _ in $(seq 40); do
    now=$(screenshot)
    [ -n "$now" ] && [ -n "$last" ] && cmp -s "$now" "$last" && break
    [ -n "$now" ] && mv "$now" "$work/last.png" && last="$work/last.png"
    sleep 0.5
  done
  rm -f "$shots"/plinkerton-*.png "$work/last.png"
  read -r w0 h0 x0 y0 <<<"$(geometry)"
  [ "$w0 $h0" = "794 538" ] || fail "$manager start" "window $w0 x $h0"
  shows_what_it_drew "$manager-start"
  [ "$manager" = none ] && says_where_the_screenshot_went

  xdotool key --window "$window" F11
  wait_geometry "1280 800" || fail "$manager full screen" "window $(geometry), not the whole screen"
  read -r _ _ x y <<<"$(geometry)"
  [ "$x $y" = "0 0" ] || fail "$manager full screen" "window at $x, $y"
  [ -n "$keep" ] && xwd -silent -root | xwdtopnm 2>/dev/null | pnmtopng >"$keep/$manager-full-screen.png"
  xdotool key --window "$window" F11
  wait_geometry "794 538" || fail "$manager back" "window $(geometry)"
  shows_what_it_drew "$manager-back-from-full-screen"

  for round in 1 2 3; do
    xdotool windowsize "$window" 1000 700
    wait_geometry "1000 700" || fail "$manager resize $round" "window $(geometry)"
    sleep 0.3
    xdotool windowsize "$window" 794 538
    wait_geometry "794 538" || fail "$manager resize back $round" "window $(geometry)"
    shows_what_it_drew "$manager-resized-and-back-$round"
  done

  if [ "$manager" = openbox ]; then
    xdotool windowminimize --sync "$window"
    sleep 0.5
    xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowmap --sync "$window"
    shows_what_it_drew "$manager-minimised-and-restored"
  fi
  kill "$game"; wait "$game" 2>/dev/null || true; game=""
  [ -n "$wm" ] && { kill "$wm"; wait "$wm" 2>/dev/null || true; wm=""; }
  kill "$xvfb"; wait "$xvfb" 2>/dev/null || true; xvfb=""
}

run none
run openbox
[ "$failures" -eq 0 ] || { echo "window_test: $failures failures"; exit 1; }
echo "window_test: full screen, resizes and restores show what the game drew, with and without a window manager"
