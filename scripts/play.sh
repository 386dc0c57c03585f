#!/usr/bin/env bash
# One command from a fresh clone to a running game: install, build, play.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  cat >&2 <<'MSG'
The game is built (build/plinkerton), but there is no display to open its window on.
Run it on a desktop, or under a virtual X server:
    xvfb-run -s "-screen 0 1280x800x24" build/plinkerton
or play a recorded input file without any window:
    build/plinkerton --headless --replay FILE
MSG
  exit 1
fi
exec build/plinkerton "$@"
