#!/usr/bin/env bash
# Runs clang-tidy (the checks of .clang-tidy) over the project's own sources, from the
# compile_commands.json of a build (BUILD_DIR, default build/; scripts/build.sh makes one).
#   bash scripts/tidy.sh [FILE...]     every source of the game, the tools and the tests
#                                      that the build compiles, when no file is named
# JOBS files are checked at a time (default: the number of cores). Fails when any check
# warns.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh clang-tidy
build="${BUILD_DIR:-build}"
[ -f "$build/compile_commands.json" ] || { echo "no $build/compile_commands.json: run scripts/build.sh" >&2; exit 2; }
if [ $# -gt 0 ]; then
  files=("$@")
else
  # Only what this build compiles: the web build's own sources (its main, the bundled
  # fonts) have no compile command here, and clang-tidy would guess their flags.
  mapfile -t files < <(git ls-files '*.cpp' | grep -v '^fuzz/' |
    while read -r f; do grep -qF "\"file\": \"$PWD/$f\"" "$build/compile_commands.json" && echo "$f"; done)
fi
log="$(mktemp)"
trap 'rm -f "$log"' EXIT
printf '%s\n' "${files[@]}" |
  xargs -P "${JOBS:-$(nproc)}" -n 4 clang-tidy -p "$build" --quiet 2>/dev/null >"$log" || true
grep -E '(warning|error):' "$log" | sort -u || true
if grep -qE '(warning|error):' "$log"; then
  echo "clang-tidy: $(grep -cE '(warning|error):' "$log") findings" >&2
  exit 1
fi
