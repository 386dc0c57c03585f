#!/usr/bin/env bash
# The command line of the real program: its errors and exit statuses, and a headless
# replay played twice giving the same save file, dumps and screenshots byte for byte.
#   cli_test.sh PROGRAM DATA_FOLDER
set -u
program="$1"
data="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0
check() {  # check NAME EXPECTED_STATUS COMMAND...
  local name="$1" expected="$2"
  shift 2
  "$@" >"$work/out" 2>"$work/err"
  local status=$?
  if [ "$status" -ne "$expected" ]; then
    echo "FAIL: $name: exit status $status, expected $expected"
    cat "$work/err"
    failures=$((failures + 1))
  fi
}

check "help" 0 "$program" --help
grep -q -- "--replay FILE" "$work/out" || { echo "FAIL: --help says nothing of --replay"; failures=$((failures + 1)); }
# Every key the window or the game acts on (but the secret code key), in the keys' column.
keys=$(awk '/^In the window:/ {on = 1; next} on && /^$/ {on = 0} on {print substr($0, 3, 16)}' "$work/out")
for key in S P Pause F11 Alt+Enter F12; do
  grep -qw -- "$key" <<<"$keys" || { echo "FAIL: --help names no key $key"; failures=$((failures + 1)); }
done
check "version" 0 "$program" --version
# A bad option: one line naming it, and where the options are listed, not the whole help.
for bad in --frobnicate "--data" "--headless"; do
  check "bad option $bad" 2 "$program" $bad
  { [ "$(wc -l <"$work/err")" -eq 2 ] && grep -q -- "--help" "$work/err" && ! grep -q Usage "$work/err"; } ||
    { echo "FAIL: $bad: not one line and a pointer to --help:"; cat "$work/err"; failures=$((failures + 1)); }
done
check "unknown option" 2 "$program" --frobnicate
grep -q "unknown option --frobnicate" "$work/err" || { echo "FAIL: no word on the bad option"; failures=$((failures + 1)); }
# The Data folder: --data, else PLINKERTON_DATA; a folder that is not there or is not the
# game's ends the program with status 1 and names where it looked.
mkdir -p "$work/empty"
while IFS='|' read -r name option variable place; do
  check "Data folder: $name" 1 env PLINKERTON_DATA="$variable" "$program" --headless --replay /dev/null $option
  grep -q "$place" "$work/err" || { echo "FAIL: $name: the message does not name $place"; cat "$work/err"; failures=$((failures + 1)); }
done <<TABLE
missing, given by --data|--data $work/nowhere||$work/nowhere (--data): not there
not the game's, given by --data|--data $work/empty||$work/empty (--data): not the game's Data folder
missing, named by the variable||$work/nowhere|$work/nowhere (PLINKERTON_DATA): not there
--data before the variable|--data $work/nowhere|$data|$work/nowhere (--data)
TABLE
check "unreadable input file" 2 "$program" --headless --replay "$work/absent.txt" --data "$data"
check "input file a folder" 2 "$program" --headless --replay "$work" --data "$data"
# Malformed input files end at once with status 2 and name the line, whatever comes after
# them; a time beyond the limit must not keep the program busy (it once ran for an hour).
while IFS='|' read -r lines reason; do
  printf "$lines" >"$work/bad.txt"
  check "malformed input: $lines" 2 timeout 30 "$program" --headless --replay "$work/bad.txt" --data "$data"
  grep -q "bad.txt:$reason" "$work/err" || { echo "FAIL: no \"bad.txt:$reason\" for $lines"; cat "$work/err"; failures=$((failures + 1)); }
done <<'TABLE'
0 move 1 2\n10 jump\n|2: unknown event
1000000000000 quit\n|1: the time is later than a day
0 move 1 2\n9223372036854775807 quit\n|2: the time is later than a day
0 click 4294967396 5\n|1: X and Y must each fit a 32-bit integer
0 quit\n1 quit\n2 move 1\n|3: expected X Y
TABLE
fresh_data() {  # a Data folder of its own (pictures shared), without a save file
  mkdir -p "$1"
  ln -s "$(cd "$data" && pwd)/graphics" "$1/graphics"
  cp "$data"/*.dat "$data"/*.wav "$1/" 2>/dev/null
  rm -f "$1/l1hs.dat"
}
fresh_data "$work/var/Data"
printf '0 quit\n' >"$work/quit.txt"
check "Data folder named by the variable" 0 env PLINKERTON_DATA="$work/var/Data" "$program" --headless --replay "$work/quit.txt"
[ -f "$work/var/Data/l1hs.dat" ] || { echo "FAIL: the save file is not in the Data folder the variable names"; failures=$((failures + 1)); }
fresh_data "$work/day/Data"
printf '86400000 quit\n' >"$work/day.txt"
check "the latest time" 0 timeout 30 "$program" --headless --replay "$work/day.txt" --data "$work/day/Data"

# The same game twice, each on a fresh copy of the Data folder (pictures shared).
for run in a b; do
  fresh_data "$work/$run/Data"
  cat >"$work/$run/game.txt" <<SCRIPT
# a short game: shots at the scenery and at the first bad guy, a reload, sound off
0 move 400 300
1700 click 300 300
1800 click 280 280
2300 click 100 500
2400 key S
3000 shot $work/$run/start.png
6000 click 400 200
9999 shot $work/$run/end.png
9999 dump $work/$run/end.json
SCRIPT
  check "replay $run" 0 "$program" --headless --replay "$work/$run/game.txt" --data "$work/$run/Data"
done
for f in start.png end.png end.json Data/l1hs.dat; do
  if ! cmp -s "$work/a/$f" "$work/b/$f"; then
    # The dumps name the folder they ran in; nothing else may differ.
    if [ "$f" = end.json ] && diff <(sed "s|$work/a|X|g" "$work/a/$f") <(sed "s|$work/b|X|g" "$work/b/$f") >/dev/null; then
      continue
    fi
    echo "FAIL: $f differs between two runs of the same input"
    failures=$((failures + 1))
  fi
done
[ -s "$work/a/end.png" ] || { echo "FAIL: no screenshot"; failures=$((failures + 1)); }
grep -q '"time": 9999' "$work/a/end.json" || { echo "FAIL: the dump has not the time"; failures=$((failures + 1)); }

[ "$failures" -eq 0 ] && echo "command line: all good"
exit $((failures > 0))
