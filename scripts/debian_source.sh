#!/usr/bin/env bash
# Fetches Debian's source of a package (bookworm, the release the builds link) and unpacks
# it in DIR/src, through an apt set-up of its own in DIR/apt (the system's lists stay as they
# are); kept there, so a later call only prints where it is:
#   bash scripts/debian_source.sh PACKAGE 'FOLDER-GLOB' DIR    prints the unpacked folder
# Needs dpkg-dev (dpkg-source). Used by web.sh for the page's libraries and by fuzz.sh for
# giflib.
set -euo pipefail
package="$1" pattern="$2" dir="$(realpath -m "$3")"
src="$dir/src"
apt_dir="$dir/apt"
apt_opts=(-o Dir::Etc::SourceList="$apt_dir/sources.list" -o Dir::Etc::SourceParts=/nonexistent
          -o Dir::State::Lists="$apt_dir/lists" -o Dir::Cache="$apt_dir/cache" -o Debug::NoLocking=1
          -o APT::Sandbox::User=root)
mkdir -p "$src"
if ! compgen -G "$src/$pattern/" >/dev/null; then
  if [ ! -f "$apt_dir/updated" ]; then
    mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
    mirror=$(sed -n 's/^URIs: *//p' /etc/apt/sources.list.d/debian.sources 2>/dev/null | head -1)
    mirror="${mirror:-http://deb.debian.org/debian}"
    {
      echo "deb-src $mirror bookworm main"
      echo "deb-src $mirror bookworm-updates main"
      echo "deb-src ${mirror%/debian}/debian-security bookworm-security main"
    } >"$apt_dir/sources.list"
    apt-get "${apt_opts[@]}" update -q >&2
    touch "$apt_dir/updated"
  fi
  (cd "$src" && apt-get "${apt_opts[@]}" source -q "$package" >&2)
fi
compgen -G "$src/$pattern/" | head -1 | sed 's:/$::'
