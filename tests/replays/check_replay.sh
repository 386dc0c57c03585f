#!/usr/bin/env bash
# Plays a recorded game headless on a fresh copy of the Data folder and checks that it ends
# in the save file and state dump kept beside the recording; also that --record writes the
# same input back. With UPDATE=1 it writes those expected files instead. With PAUSES=1 the
# game is paused before every fifth input (by the player and by the window losing the
# keyboard, with clicks, keys and typing on the paused game) and must still end the same.
#   check_replay.sh PROGRAM DATA_FOLDER REPLAY.txt
set -u
program="$1"
data="$(cd "$2" && pwd)"
replay="$3"
expected_save="${replay%.txt}.l1hs.dat"
expected_dump="${replay%.txt}.dump.json"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

mkdir -p "$work/Data"
ln -s "$data/graphics" "$work/Data/graphics"
cp "$data"/*.dat "$data"/*.wav "$work/Data/" 2>/dev/null
rm -f "$work/Data/l1hs.dat"

played="$replay"
if [ "${PAUSES:-0}" = 1 ]; then
  played="$work/paused.txt"
  awk '/^[[:space:]]*(#|$)/ { print; next }
       ++n % 5 == 0 {
         t = $1
         print t " pause"; print t " click 400 300"; print t " key S"; print t " continue"
         print t " focus out"; print t " text P"; print t " focus in"; print t " continue"
       }
       { print }' "$replay" >"$played"
fi

# The state is taken a few seconds after the last input, once the game has had its say.
last=$(grep -v '^[[:space:]]*\(#\|$\)' "$played" | tail -n 1 | awk '{print $1}')
{ cat "$played"; echo "$((last + 3000)) dump $work/end.json"; } >"$work/game.txt"
if ! "$program" --headless --replay "$work/game.txt" --record "$work/recorded.txt" --data "$work/Data" \
    >"$work/out" 2>"$work/err"; then
  echo "FAIL: the replay did not end well"
  cat "$work/err"
  exit 1
fi
# The dump names the folder it ran in; that is the only thing allowed to differ.
sed "s|$work|WORK|g" "$work/end.json" >"$work/dump.json"

if [ "${UPDATE:-0}" = 1 ]; then
  cp "$work/Data/l1hs.dat" "$expected_save"
  cp "$work/dump.json" "$expected_dump"
  echo "updated $expected_save and $expected_dump"
  exit 0
fi
failures=0
cmp -s "$work/Data/l1hs.dat" "$expected_save" || { echo "FAIL: the save file differs from $expected_save"; diff <(tr -d '\r' <"$expected_save") <(tr -d '\r' <"$work/Data/l1hs.dat"); failures=1; }
diff -u "$expected_dump" "$work/dump.json" >"$work/diff" || { echo "FAIL: the state differs from $expected_dump"; head -40 "$work/diff"; failures=1; }
if ! diff <(grep -v '^[[:space:]]*\(#\|$\)' "$played") <(grep -v '^[[:space:]]*\(#\|$\)' "$work/recorded.txt") >/dev/null; then
  echo "FAIL: --record did not write back the input it was given"
  failures=1
fi
[ "$failures" -eq 0 ] && echo "replay $(basename "$played"): same save file, same state"
exit "$failures"
