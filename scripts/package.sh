#!/usr/bin/env bash
# Builds the Debian package the Debian way (dpkg-buildpackage, which also generates the
# content and runs the test suite), checks it with lintian, appstreamcli, desktop-file-validate
# and man, then installs it with apt on this machine, plays a recorded game headless from
# /usr/games/plinkerton as an unprivileged user, checks that the table was saved in that
# player's XDG data folder, plays it again as root and checks that nothing appeared under
# /usr, purges the package and checks that nothing of it is left behind but the players'
# save files. Needs root (or sudo) for apt.
# The package is built from a copy of the work tree's files in build-package/ (or
# PACKAGE_DIR), so the work tree stays clean; the .deb is left there.
set -euo pipefail
cd "$(dirname "$0")/.."
started=$(date +%s)
bash scripts/setup.sh debhelper dpkg-dev lintian appstream man-db

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
step() { printf '\n== %s\n' "$*"; }
die() {
  echo "FAIL: $*" >&2
  exit 1
}

version=$(sed -n 's/^project(Plinkerton VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
changelog_version=$(dpkg-parsechangelog -S Version)
[ "$version" = "$changelog_version" ] ||
  die "CMakeLists.txt says $version, debian/changelog says $changelog_version: add a changelog entry"
arch=$(dpkg --print-architecture)

out="$(pwd)/${PACKAGE_DIR:-build-package}"
src="$out/plinkerton-$version"
rm -rf "$out"
mkdir -p "$src"
# What git has or would add (a fresh clone's files, with this work tree's changes).
git ls-files -z --cached --others --exclude-standard |
  tar --null -T - --ignore-failed-read -cf - 2>/dev/null | tar -xf - -C "$src"

step "dpkg-buildpackage -b -us -uc (build, content, tests) in $src"
# ccache, when there is one, only saves compiling again on the next run; a fixed source
# folder keeps its cache valid.
ccache_path=""
[ -d /usr/lib/ccache ] && [ -z "${PLINK_NO_CCACHE:-}" ] && ccache_path="/usr/lib/ccache:"
if ! (cd "$src" && PATH="$ccache_path$PATH" CCACHE_BASEDIR="$src" \
    DEB_BUILD_OPTIONS="parallel=$(nproc) ${DEB_BUILD_OPTIONS:-}" dpkg-buildpackage -b -us -uc) \
    >"$out/build.log" 2>&1; then
  tail -n 60 "$out/build.log"
  die "dpkg-buildpackage failed; the whole log is $out/build.log"
fi
grep -E '^[0-9]+% tests passed|tests failed' "$out/build.log" || die "the package build ran no tests"
deb="$out/plinkerton_${version}_${arch}.deb"
[ -f "$deb" ] || die "no $deb"
ls -l "$deb"

step "lintian"
lintian --display-info --show-overrides --fail-on error,warning "$out/plinkerton_${version}_${arch}.changes" | tee "$out/lintian.txt" ||
  die "lintian reports errors or warnings"

step "appstreamcli, desktop-file-validate, man"
root="$out/contents"
dpkg-deb -x "$deb" "$root"
appstreamcli validate --no-net "$root/usr/share/metainfo/org.example.plinkerton.metainfo.xml"
desktop-file-validate "$root/usr/share/applications/plinkerton.desktop"
warnings=$(MANWIDTH=80 man --warnings -l "$root/usr/share/man/man6/plinkerton.6.gz" 2>&1 >/dev/null)
[ -z "$warnings" ] || die "man page warnings: $warnings"
echo "valid: metainfo, desktop file, man page"

step "apt-get install $deb"
if dpkg-query -W -f='${Status}' plinkerton 2>/dev/null | grep -q 'install ok installed'; then
  $sudo apt-get purge -y -q plinkerton >/dev/null
fi
$sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "$deb"
dpkg -L plinkerton >"$out/files.txt"
[ -x /usr/games/plinkerton ] || die "no /usr/games/plinkerton"
[ -d /usr/share/games/plinkerton/Data ] || die "no /usr/share/games/plinkerton/Data"

step "a recorded game, headless, from /usr/games/plinkerton as the user nobody"
# A player's home of its own, with no XDG_DATA_HOME: the table goes to ~/.local/share.
play="$(mktemp -d)"
trap '$sudo rm -rf "$play"' EXIT
replay=tests/replays/normal_game.txt
last=$(grep -v '^[[:space:]]*\(#\|$\)' "$replay" | tail -n 1 | awk '{print $1}')
{ cat "$replay"; echo "$((last + 3000)) shot $play/end.png"; } >"$play/game.txt"
mkdir -p "$play/home"
chmod 755 "$play"
chmod 644 "$play/game.txt"
$sudo chown nobody:nogroup "$play/home"
$sudo chmod 777 "$play"  # for the screenshot
$sudo env -i PATH=/usr/games:/usr/bin:/bin HOME="$play/home" SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
  setpriv --reuid=nobody --regid=nogroup --clear-groups -- plinkerton --headless --replay "$play/game.txt" \
  >"$play/out" 2>"$play/err" || { cat "$play/err"; die "the installed game did not play the recorded game"; }
save="$play/home/.local/share/plinkerton/l1hs.dat"
[ -f "$save" ] || die "no save file at $save"
[ "$(stat -c %U "$save")" = nobody ] || die "the save file does not belong to the player"
cmp -s "$save" "${replay%.txt}.l1hs.dat" || die "the installed game saved another table than the recorded game ends in"
[ -f "$play/end.png" ] || die "no screenshot"
[ -z "$(find /usr/share/games/plinkerton -name 'l1hs.dat*')" ] || die "a save file in the installed Data folder"
echo "played $replay: the table in $save is the one the game ends in"

step "the same game as root, who can write under /usr"
stamp="$play/stamp"
touch "$stamp"
mkdir -p "$play/root-home"
$sudo env -i PATH=/usr/games:/usr/bin:/bin HOME="$play/root-home" SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
  plinkerton --headless --replay "$play/game.txt" >"$play/out" 2>"$play/err" ||
  { cat "$play/err"; die "the installed game did not play the recorded game as root"; }
[ -f "$play/root-home/.local/share/plinkerton/l1hs.dat" ] || die "root's table is not in root's ~/.local/share/plinkerton"
written=$(find /usr -xdev -newer "$stamp" \( -name 'l1hs.dat*' -o -path '*plinkerton*' \) -print 2>/dev/null)
[ -z "$written" ] || die "the game wrote under /usr: $written"
echo "no file appeared under /usr; root's table is in $play/root-home/.local/share/plinkerton"

step "apt-get purge plinkerton"
$sudo env DEBIAN_FRONTEND=noninteractive apt-get purge -y -q plinkerton
left=()
while IFS= read -r path; do
  [ -e "$path" ] || [ -L "$path" ] || continue
  # A folder another package or the system also uses stays.
  if [ -d "$path" ] && { dpkg-query -S "$path" >/dev/null 2>&1 || [ -n "$(ls -A "$path")" ]; }; then continue; fi
  left+=("$path")
done <"$out/files.txt"
[ ${#left[@]} -eq 0 ] || die "left behind after purge: ${left[*]}"
[ ! -e /usr/share/games/plinkerton ] || die "left behind after purge: /usr/share/games/plinkerton ($(find /usr/share/games/plinkerton | head -5))"
[ -f "$save" ] || die "the purge took the player's save file"
echo "nothing of the package is left; the player's save file is"

step "summary"
echo "package: $(basename "$deb"), $(stat -c %s "$deb") bytes," \
  "installed size $(dpkg-deb -f "$deb" Installed-Size) KiB"
echo "depends: $(dpkg-deb -f "$deb" Depends)"
echo "lintian: $(wc -l <"$out/lintian.txt") lines (in $out/lintian.txt)"
echo "package.sh took $(($(date +%s) - started)) s"
