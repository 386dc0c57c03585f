#!/usr/bin/env bash
# The files the program writes on request (--record, shot, dump), at paths that cannot take
# them: a pipe nothing reads, a full device, a folder, and the files the run reads (the
# input file being replayed, the save file, a file of the Data folder), by any name. Each
# must end the program with status 2 and a message naming the file, never hang, and never
# touch the files it reads.
#   output_paths_test.sh PROGRAM DATA_FOLDER
set -u
program="$1"
data="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

mkdir -p "$work/Data"
ln -s "$(cd "$data" && pwd)/graphics" "$work/Data/graphics"
cp "$data"/*.dat "$data"/*.wav "$work/Data/" 2>/dev/null
rm -f "$work/Data/l1hs.dat"
# A save file to keep: the default table, as a first run leaves it.
printf '0 move 1 1\n1 quit\n' >"$work/first.txt"
"$program" --headless --replay "$work/first.txt" --data "$work/Data" >/dev/null 2>&1
[ -f "$work/Data/l1hs.dat" ] || { echo "FAIL: no save file to start from"; exit 1; }
ln "$work/Data/l1hs.dat" "$work/save-link.dat"
ln -s "$work/Data/l1bg1pt1.dat" "$work/part-link.dat"
mkfifo "$work/pipe"
mkdir "$work/folder"
printf '0 move 400 300\n500 click 400 300\n1000 quit\n' >"$work/game.txt"
cp "$work/game.txt" "$work/game.orig"
ln "$work/game.txt" "$work/hardlink.txt"
ln -s "$work/game.txt" "$work/symlink.txt"

# What the run reads, to tell whether anything of it changed.
read_files() { cat "$work/Data"/*.dat "$work/Data"/*.wav "$work/game.txt" | md5sum; }
before=$(read_files)

# NAME | --record PATH ("" for none) | shot PATH | dump PATH | status | words in the message
# (a shot or dump PATH of SELF is the input file that holds the line)
while IFS='|' read -r name record shot dump status words; do
  script="$work/game.txt"
  if [ -n "$shot$dump" ]; then
    script="$work/extra.txt"
    shot="${shot/SELF/$script}"
    dump="${dump/SELF/$script}"
    { echo "0 move 400 300"; [ -n "$shot" ] && echo "100 shot $shot"; [ -n "$dump" ] && echo "100 dump $dump"
      echo "1000 quit"; } >"$script"
    cp "$script" "$work/extra.orig"
  fi
  args=(--headless --replay "$script" --data "$work/Data")
  [ -n "$record" ] && args+=(--record "$record")
  timeout 20 "$program" "${args[@]}" >"$work/out" 2>"$work/err"
  got=$?
  [ "$got" -eq 124 ] && { fail "$name: hangs"; continue; }
  [ "$got" -eq "$status" ] || { fail "$name: exit status $got, expected $status"; cat "$work/err"; }
  if [ -n "$words" ] && ! grep -qF -- "$words" "$work/err"; then
    fail "$name: the message does not say \"$words\""
    cat "$work/err"
  fi
  cmp -s "$work/game.txt" "$work/game.orig" || { fail "$name: the input file changed"; cp "$work/game.orig" "$work/game.txt"; }
  [ "$script" = "$work/game.txt" ] || cmp -s "$script" "$work/extra.orig" || fail "$name: the input file changed"
  [ "$(read_files)" = "$before" ] || { fail "$name: a file of the Data folder changed"; exit 1; }
done <<TABLE
a recording into a pipe nothing reads|$work/pipe|||2|Cannot write $work/pipe: a pipe that nothing reads
a recording onto a full device|/dev/full|||2|Cannot write /dev/full: No space left on device
a recording into a folder|$work/folder|||2|Cannot write $work/folder
a recording over the input file itself|$work/game.txt|||2|the file being read
a recording over a second name of the input file|$work/hardlink.txt|||2|the file being read
a recording over a link to the input file|$work/symlink.txt|||2|the file being read
a recording thrown away|/dev/null|||0|
a recording into a file|$work/recorded.txt|||0|
a screenshot into a pipe nothing reads||$work/pipe||2|Cannot write $work/pipe: a pipe that nothing reads
a screenshot onto a full device||/dev/full||2|Cannot write /dev/full: No space left on device
a screenshot into a folder||$work/folder||2|Cannot write $work/folder
a screenshot into a missing folder||$work/gone/shot.png||2|No such file or directory
a dump into a pipe nothing reads|||$work/pipe|2|Cannot write $work/pipe: a pipe that nothing reads
a dump onto a full device|||/dev/full|2|Cannot write /dev/full: No space left on device
a dump into a folder|||$work/folder|2|Cannot write $work/folder
a dump over the input file itself|||SELF|2|the file being read
a screenshot over the input file itself||SELF||2|the file being read
a dump over the save file|||$work/Data/l1hs.dat|2|the save file
a screenshot over a second name of the save file||$work/save-link.dat||2|the save file
a recording over the save file|$work/Data/l1hs.dat|||2|the save file
a dump over a scene part file|||$work/Data/l1bg2pt1.dat|2|a file of the Data folder
a dump over a link to a scene part file|||$work/part-link.dat|2|$work/Data/l1bg1pt1.dat, a file of the Data folder
a screenshot over a sound||$work/Data/Shoot.wav||2|a file of the Data folder
a dump beside the Data folder's files|||$work/Data/new.json|0|
TABLE
cmp -s "$work/recorded.txt" <(grep -v '^#' "$work/game.txt") || fail "the recording is not the input played"

# A pipe that something reads takes a recording as any program's output would.
cat "$work/pipe" >"$work/from-pipe.txt" &
reader=$!
timeout 20 "$program" --headless --replay "$work/game.txt" --data "$work/Data" --record "$work/pipe" 2>"$work/err" ||
  { fail "a recording into a pipe that is read"; cat "$work/err"; }
wait "$reader"
cmp -s "$work/from-pipe.txt" "$work/recorded.txt" || fail "the recording read from the pipe differs"

[ "$failures" -eq 0 ] && echo "output paths: all good"
exit $((failures > 0))
