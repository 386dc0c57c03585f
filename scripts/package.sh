#!/usr/bin/env bash
# Builds the Debian packages the Debian way and tries them on this machine:
#   - the upstream tarball (plinkerton_VERSION.orig.tar.xz) from the files git has or would
#     add (a fresh clone's, with this work tree's changes), debian/ left out;
#   - dpkg-buildpackage -us -uc: the source package (3.0 (quilt)) and both binary packages,
#     plinkerton (the program, Architecture: any) and plinkerton-data (the content, which the
#     build generates, Architecture: all); the build runs the test suite, the live-window
#     tests under Xvfb among it;
#   - lintian --pedantic -I on all of it (no tag but the overrides debian/ explains),
#     appstreamcli and appstream-util validate-strict on the metainfo, desktop-file-validate
#     and man;
#   - installs both with apt, runs the autopkgtest (autopkgtest, null runner: the recorded
#     game headless as an unprivileged user, F12 in a window), plays the game again as root
#     and checks that nothing appeared under /usr, then purges both, with a save file an
#     older build could have left in the installed Data folder, and checks that nothing of
#     them is left behind but the players' own save files.
# Needs root (or sudo) for apt. Everything is made in build-package/ (or PACKAGE_DIR), so
# the work tree stays clean; the packages are left there.
set -euo pipefail
cd "$(dirname "$0")/.."
started=$(date +%s)
bash scripts/setup.sh debhelper dpkg-dev lintian appstream appstream-util autopkgtest man-db

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
step() { printf '\n== %s\n' "$*"; }
die() {
  echo "FAIL: $*" >&2
  exit 1
}

version=$(sed -n 's/^project(Plinkerton VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
debian_version=$(dpkg-parsechangelog -S Version)
[ "${debian_version%-*}" = "$version" ] ||
  die "CMakeLists.txt says $version, debian/changelog says $debian_version: add a changelog entry"
[ "${debian_version%-*}" != "$debian_version" ] || die "debian/changelog's $debian_version has no Debian revision"
arch=$(dpkg --print-architecture)

out="$(pwd)/${PACKAGE_DIR:-build-package}"
src="$out/plinkerton-$version"
orig="$out/plinkerton_$version.orig.tar.xz"
rm -rf "$out"
mkdir -p "$src"

step "the upstream tarball $(basename "$orig")"
# The same bytes from the same files: sorted, with fixed owners and times.
stamp=$(dpkg-parsechangelog -S Timestamp)
git ls-files -z --cached --others --exclude-standard | grep -zv '^debian/' |
  tar --null -T - --ignore-failed-read --sort=name --owner=0 --group=0 --numeric-owner --mtime="@$stamp" \
    --transform "s:^:plinkerton-$version/:" -cf - 2>/dev/null | xz -6 >"$orig"
tar -xf "$orig" -C "$out"
git ls-files -z --cached --others --exclude-standard | grep -z '^debian/' |
  tar --null -T - --ignore-failed-read -cf - 2>/dev/null | tar -xf - -C "$src"
ls -l "$orig"

step "dpkg-buildpackage -us -uc (source, content, program, tests) in $src"
# ccache, when there is one, only saves compiling again on the next run; a fixed source
# folder keeps its cache valid.
ccache_path=""
[ -d /usr/lib/ccache ] && [ -z "${PLINK_NO_CCACHE:-}" ] && ccache_path="/usr/lib/ccache:"
if ! (cd "$src" && PATH="$ccache_path$PATH" CCACHE_BASEDIR="$src" \
    DEB_BUILD_OPTIONS="parallel=$(nproc) ${DEB_BUILD_OPTIONS:-}" dpkg-buildpackage -us -uc) \
    >"$out/build.log" 2>&1; then
  tail -n 60 "$out/build.log"
  die "dpkg-buildpackage failed; the whole log is $out/build.log"
fi
grep -E '^[0-9]+% tests passed|tests failed' "$out/build.log" || die "the package build ran no tests"
# The live window's tests have their X tools from Build-Depends: they must have run.
for test in LiveWindow WindowDrill; do
  grep -qE "Test +#[0-9]+: $test \.+ +Passed" "$out/build.log" || die "the test $test did not pass in the package build"
done
grep -q 'close_drill: no Xvfb' "$out/build.log" && die "the window drill found no X server in the package build"
changes="$out/plinkerton_${debian_version}_${arch}.changes"
debs=("$out/plinkerton_${debian_version}_${arch}.deb" "$out/plinkerton-data_${debian_version}_all.deb")
for f in "$changes" "$out/plinkerton_${debian_version}.dsc" "${debs[@]}"; do
  [ -f "$f" ] || die "no $f"
done
ls -l "$out"/*.deb "$out"/*.dsc "$out"/*.debian.tar.*

step "lintian --pedantic -I"
# Every tag counts; the overrides in debian/ are shown, each with its reason.
lintian --pedantic -I --show-overrides "$changes" >"$out/lintian.txt" 2>"$out/lintian.err" || true
cat "$out/lintian.txt"
unexplained=$(grep -vE '^(O|N): ' "$out/lintian.txt" || true)
[ -z "$unexplained" ] || die "lintian reports tags not overridden"

step "appstreamcli, appstream-util, desktop-file-validate, man"
root="$out/contents"
for deb in "${debs[@]}"; do dpkg-deb -x "$deb" "$root"; done
metainfo="$root/usr/share/metainfo/org.example.plinkerton.metainfo.xml"
appstreamcli validate --no-net --pedantic "$metainfo"
appstream-util validate-strict --nonet "$metainfo"
desktop-file-validate "$root/usr/share/applications/org.example.plinkerton.desktop"
warnings=$(MANWIDTH=80 man --warnings -l "$root/usr/share/man/man6/plinkerton.6.gz" 2>&1 >/dev/null)
[ -z "$warnings" ] || die "man page warnings: $warnings"
echo "valid: metainfo, desktop file, man page"

step "apt-get install ${debs[*]}"
# dpkg-query fails when a package is unknown to dpkg (never installed, or purged).
installed=$({ dpkg-query -W -f='${Package} ${Status}\n' plinkerton plinkerton-data 2>/dev/null || true; } |
  awk '/install ok installed/ {print $1}')
[ -z "$installed" ] || $sudo apt-get purge -y -q $installed >/dev/null
$sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${debs[@]}"
: >"$out/files.txt"
for package in plinkerton plinkerton-data; do dpkg -L "$package" >>"$out/files.txt"; done
[ -x /usr/games/plinkerton ] || die "no /usr/games/plinkerton"
[ -d /usr/share/games/plinkerton/Data ] || die "no /usr/share/games/plinkerton/Data"

step "autopkgtest (null runner)"
# The installed packages are the ones under test: -B builds nothing.
if ! $sudo autopkgtest -B "$changes" -- null >"$out/autopkgtest.log" 2>&1; then
  tail -n 40 "$out/autopkgtest.log"
  die "the autopkgtest failed; its log is $out/autopkgtest.log"
fi
sed -n '/^autopkgtest .*summary/,$p' "$out/autopkgtest.log"

step "a recorded game as root, who can write under /usr"
play="$(mktemp -d)"
trap 'rm -rf "$play"' EXIT
replay=tests/replays/normal_game.txt
stamp="$play/stamp"
touch "$stamp"
$sudo env -i PATH=/usr/games:/usr/bin:/bin HOME="$play/root-home" SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
  plinkerton --headless --replay "$replay" >"$play/out" 2>"$play/err" ||
  { cat "$play/err"; die "the installed game did not play the recorded game as root"; }
save="$play/root-home/.local/share/plinkerton/l1hs.dat"
[ -f "$save" ] || die "root's table is not in root's ~/.local/share/plinkerton"
cmp -s "$save" "${replay%.txt}.l1hs.dat" || die "the installed game saved another table than the recorded game ends in"
written=$(find /usr -xdev -newer "$stamp" \( -name 'l1hs.dat*' -o -path '*plinkerton*' \) -print 2>/dev/null)
[ -z "$written" ] || die "the game wrote under /usr: $written"
echo "no file appeared under /usr; root's table is in $play/root-home/.local/share/plinkerton"

step "apt-get purge plinkerton plinkerton-data"
# What an older build run as root left in the installed Data folder: a save file and the
# temporary of a save it did not finish.
old="/usr/share/games/plinkerton/Data"
$sudo sh -c "cp '${replay%.txt}.l1hs.dat' '$old/l1hs.dat' && touch '$old/l1hs.dat.4242-1.new'"
$sudo env DEBIAN_FRONTEND=noninteractive apt-get purge -y -q plinkerton plinkerton-data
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
echo "nothing of the packages is left, not even an old save under /usr; the player's save file is"

step "summary"
for deb in "${debs[@]}"; do
  echo "$(basename "$deb"): $(stat -c %s "$deb") bytes, installed size $(dpkg-deb -f "$deb" Installed-Size) KiB"
done
echo "source: $(basename "$orig") $(stat -c %s "$orig") bytes, $(basename "$out"/*.debian.tar.*)"
echo "plinkerton depends: $(dpkg-deb -f "${debs[0]}" Depends)"
echo "lintian: $(grep -c '^O: ' "$out/lintian.txt") overridden tags, nothing else (in $out/lintian.txt)"
echo "package.sh took $(($(date +%s) - started)) s"
