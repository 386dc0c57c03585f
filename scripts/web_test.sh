#!/usr/bin/env bash
# Tests the page in a real headless browser: builds it (scripts/web.sh), serves it on
# 127.0.0.1, opens it in Chromium, plays tests/web/replay.txt into the mode select and into a
# game, and compares the game's picture at its two shots with the native program's headless
# shots of the same moments, pixel for pixel. Also prints the page's size and its time to the
# title, and measures the title at rest beside an empty page whose canvas, sized as the
# game's, changes once a second (tests/web/floor.html), every process of the browser
# counted: it fails when the title costs more than 0.1% of a core above that floor. PORT
# picks the port (default 8731);
# REST_SECONDS the length of each measurement (default 20), REST_ROUNDS how many of each,
# in turns (default 3; the medians count).
set -euo pipefail
cd "$(dirname "$0")/.."
root="$PWD"
web="$(realpath -m "${WEB_DIR:-build-web}")"
native="$(realpath -m "${BUILD_DIR:-build}")"
port="${PORT:-8731}"

bash scripts/web.sh
export NODE_PATH=/usr/share/nodejs
cmake --build "$native" -j"${JOBS:-2}" --target plinkerton
# The browser is driven through playwright-core, from npm, kept beside the page's build.
if [ ! -d "$web/npm/node_modules/playwright-core" ]; then
  npm install --no-audit --no-fund --silent --prefix "$web/npm" playwright-core@1.66.0
fi

tmp="$(mktemp -d)"
server=""
cleanup() {
  local status=$?
  if [ -n "$server" ]; then
    kill "$server" 2>/dev/null
    wait "$server" 2>/dev/null || true
  fi
  rm -rf "$tmp"
  exit "$status"
}
trap cleanup EXIT

# The native pictures, on a copy of the Data folder with no save file (the page starts with none).
mkdir -p "$tmp/native/shots" "$tmp/site"
cp -r "$native/Data" "$tmp/native/Data"
rm -f "$tmp/native/Data"/l1hs.dat*
(cd "$tmp/native" && "$native/plinkerton" --headless --data "$tmp/native/Data" --replay "$root/tests/web/replay.txt")

# The page, with the input file beside it.
for f in "$web/page"/*; do ln -s "$f" "$tmp/site/"; done
cp tests/web/replay.txt tests/web/floor.html "$tmp/site/"
python3 -m http.server --bind 127.0.0.1 -d "$tmp/site" "$port" >"$tmp/server.log" 2>&1 &
server=$!
for _ in $(seq 50); do
  curl -fs "http://127.0.0.1:$port/index.html" >/dev/null 2>&1 && break
  sleep 0.1
done

echo "The page's files:"
(cd "$web/page" && du -b plinkerton.wasm plinkerton.js plinkerton.data plinkerton-data.js index.html)
total=$(du -cbL "$web/page"/* | tail -1 | cut -f1)
echo "total: $total bytes (fonts inside plinkerton.data: $(du -cb "$web/fonts"/* | tail -1 | cut -f1) bytes)"
# What a player on a slow line waits for: the page stays under 15 MB in all.
if [ "$total" -gt 15000000 ]; then
  echo "web_test: the page is $total bytes, over 15,000,000" >&2
  exit 1
fi

mkdir -p "$web/test"
NODE_PATH="$web/npm/node_modules" node tests/web/page_test.js "http://127.0.0.1:$port/index.html" \
  "$tmp/native/shots" "$tmp/native/Data/l1hs.dat" "$web/test"

# The page's controls: the loading bar, the save file's buttons, a phone without IndexedDB,
# and the licences page, which must name each library built above (build-web/deps/.built-*).
mapfile -t libraries < <(cd "$web/deps" && ls -A | sed -n 's/^\.built-//p')
NODE_PATH="$web/npm/node_modules" node tests/web/controls_test.js "http://127.0.0.1:$port/index.html" \
  "$(stat -c %s "$web/page/plinkerton.data")" "$tmp/native/Data/l1hs.dat" "$web/test" "${libraries[@]}"
