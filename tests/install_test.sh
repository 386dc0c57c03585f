#!/usr/bin/env bash
# Installs the game into a fresh prefix, checks the layout a desktop expects, plays from the
# installed program as this user (root included) and then, the prefix made read-only, as
# another: the high-score table must land in the player's data folder
# ($XDG_DATA_HOME/plinkerton) and nothing may change under the prefix. Root may write
# anywhere, so as root the second part runs as the user nobody.
#   install_test.sh BUILD_DIR [BINDIR CONTENTDIR]
# BINDIR and CONTENTDIR are where the build installs the program and its content under the
# prefix: bin and share/plinkerton, or games and share/games/plinkerton (PLINK_GAMES_LAYOUT).
set -u
build="$1"
bindir="${2:-bin}"
content="${3:-share/plinkerton}"
work="$(mktemp -d)"
trap 'chmod -R u+w "$work" 2>/dev/null; rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}
prefix="$work/prefix"
if ! cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1; then
  cat "$work/install.log"
  echo "FAIL: cmake --install"
  exit 1
fi

# The layout.
for f in "$bindir/plinkerton" "$content/Data/l1bg1pt1.dat" "$content/Data/graphics/l1bg1.gif" \
    "$content/Data/Shoot.wav" "$content/assets/title_background.gif" share/applications/org.example.plinkerton.desktop \
    share/man/man6/plinkerton.6 share/metainfo/org.example.plinkerton.metainfo.xml share/doc/plinkerton/INPUT_FILES.md; do
  [ -f "$prefix/$f" ] || fail "$f is not installed"
done
for size in 16 32 48 64 128 256; do
  [ -f "$prefix/share/icons/hicolor/${size}x${size}/apps/plinkerton.png" ] || fail "no icon at $size pixels"
done
[ -z "$(find "$prefix" -name 'l1hs.dat*')" ] || fail "a save file was installed"
if ! desktop-file-validate "$prefix/share/applications/org.example.plinkerton.desktop" >"$work/validate" 2>&1; then
  fail "desktop-file-validate:"
  cat "$work/validate"
fi

# The two components the Debian packages are made of (debian/rules): the program (game)
# and its content (data) install apart, and together they are the whole install.
files() { (cd "$1" && find . ! -type d | sort); }
for component in game data; do
  cmake --install "$build" --prefix "$work/$component" --component "$component" >/dev/null 2>&1 ||
    fail "cmake --install --component $component"
done
[ -f "$work/game/$bindir/plinkerton" ] && [ ! -e "$work/game/$content" ] ||
  fail "the game component is not the program alone"
[ -d "$work/data/$content/Data" ] && [ ! -e "$work/data/$bindir" ] ||
  fail "the data component is not the content alone"
sort -m <(files "$work/game") <(files "$work/data") | diff - <(files "$prefix") >"$work/components" ||
  { fail "the components are not the whole install:"; cat "$work/components"; }
rm -rf "$work/game" "$work/data"

# The installed game never writes under its prefix, even where it could: played by this
# user (root in CI, who can write anywhere) from the prefix as it was installed, the table
# lands in the player's data folder.
listing() { find "$prefix" -printf '%p %s %T@ %m\n' | sort; }
listing >"$work/installed"
printf '0 move 10 10\n100 click 400 260\n200 quit\n' >"$work/writable.txt"
env -i PATH=/usr/bin:/bin HOME="$work/owner" SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
  "$prefix/$bindir/plinkerton" --headless --replay "$work/writable.txt" >"$work/writable.out" 2>"$work/writable.err" ||
  { fail "writable prefix: exit status $?"; cat "$work/writable.err"; }
[ -f "$work/owner/.local/share/plinkerton/l1hs.dat" ] || fail "writable prefix: no save file in ~/.local/share/plinkerton"
listing >"$work/played"
diff "$work/installed" "$work/played" >/dev/null ||
  { fail "writable prefix: the game wrote under its prefix"; diff "$work/installed" "$work/played" | head; }

# A short game from the read-only install: past the intro to the mode select, ten presses
# of the code key (which writes the table), then a second run that reads it back.
chmod -R a-w "$prefix"
chmod 755 "$work"
mkdir -m 777 "$work/xdg" "$work/out"
run=()
[ "$(id -u)" -eq 0 ] && run=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
play() {  # play NAME: plays $work/NAME.txt with the installed program
  chmod 644 "$work/$1.txt"
  env -i PATH=/usr/bin:/bin HOME="$work/nohome" XDG_DATA_HOME="$work/xdg" SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
    "${run[@]}" "$prefix/$bindir/plinkerton" --headless --replay "$work/$1.txt" >"$work/$1.out" 2>"$work/$1.err"
  local status=$?
  [ "$status" -eq 0 ] || { fail "$1: exit status $status"; cat "$work/$1.err"; }
  ! grep -q "Cannot" "$work/$1.err" || { fail "$1: the game could not save or read"; cat "$work/$1.err"; }
}
listing >"$work/before"
{
  echo "0 move 10 10"
  echo "100 click 400 260"
  echo "200 click 404 420"
  for t in 300 400 500 600 700 800 900 1000 1100 1200; do echo "$t key J"; done
  echo "1500 quit"
} >"$work/unlock.txt"
play unlock
grep -q "message: All Modes Open" "$work/unlock.err" || fail "the code key did not run its code"
save="$work/xdg/plinkerton/l1hs.dat"
[ -f "$save" ] || fail "no save file in \$XDG_DATA_HOME/plinkerton"
printf '0 move 10 10\n300 dump %s\n400 quit\n' "$work/out/again.json" >"$work/again.txt"
play again
grep -q '"ModesUnlocked": 2' "$work/out/again.json" || fail "the second run did not read the table the first one saved"
grep -q "\"SaveFilePath\": \"$save\"" "$work/out/again.json" || fail "the title window names another save file"
listing >"$work/after"
diff "$work/before" "$work/after" >/dev/null || { fail "something changed under the prefix"; diff "$work/before" "$work/after" | head; }
[ ! -e "$work/nohome" ] || fail "the game wrote into HOME although XDG_DATA_HOME was set"

[ "$failures" -eq 0 ] && echo "install: layout, desktop file, and a read-only install saving in \$XDG_DATA_HOME"
exit $((failures > 0))
