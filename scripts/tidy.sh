#!/usr/bin/env bash
# Runs clang-tidy (the checks of .clang-tidy) over the project's own sources, from the
# compile_commands.json of a build (BUILD_DIR, default build/; scripts/build.sh makes one).
#   bash scripts/tidy.sh [FILE...]     every source of the game, the tools and the tests
#                                      that the build compiles, when no file is named
#   bash scripts/tidy.sh --changed     only the sources a change touches (what the test
#                                      command runs): those not committed yet, those of the
#                                      last commit, and those changed since the branch left
#                                      main, the newest first. A changed header brings its
#                                      own .cpp. At most TIDY_MAX files (default 8), to
#                                      stay quick.
# JOBS files are checked at a time (default: the number of cores). Fails when any check
# warns.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh clang-tidy
build="${BUILD_DIR:-build}"
[ -f "$build/compile_commands.json" ] || { echo "no $build/compile_commands.json: run scripts/build.sh" >&2; exit 2; }
compiled() { grep -qF "\"file\": \"$PWD/$1\"" "$build/compile_commands.json"; }
if [ "${1:-}" = --changed ]; then
  base=""
  for ref in main origin/main; do
    if git rev-parse -q --verify "$ref^{commit}" >/dev/null; then
      base="$(git merge-base HEAD "$ref")"
      break
    fi
  done
  # The newest first: what is not committed yet, the last commit, then the rest of the branch.
  mapfile -t touched < <(
    git diff --name-only --diff-filter=d HEAD
    git ls-files --others --exclude-standard
    if git rev-parse -q --verify HEAD~1 >/dev/null; then git diff --name-only --diff-filter=d HEAD~1 HEAD; fi
    if [ -n "$base" ]; then git diff --name-only --diff-filter=d "$base" HEAD; fi)
  files=()
  for f in "${touched[@]}"; do
    case "$f" in
      fuzz/*) continue ;;
      *.h) f="${f%.h}.cpp" ;;
      *.cpp) ;;
      *) continue ;;
    esac
    [ -f "$f" ] && compiled "$f" && [[ " ${files[*]} " != *" $f "* ]] && files+=("$f")
  done
  if [ ${#files[@]} -eq 0 ]; then
    echo "clang-tidy: no changed source to check"
    exit 0
  fi
  max="${TIDY_MAX:-8}"
  if [ ${#files[@]} -gt "$max" ]; then
    echo "clang-tidy: ${#files[@]} changed sources, checking the newest $max (bash scripts/tidy.sh checks all)" >&2
    files=("${files[@]:0:$max}")
  fi
  echo "clang-tidy: ${files[*]}"
elif [ $# -gt 0 ]; then
  files=("$@")
else
  # Only what this build compiles: the web build's own sources (its main, the bundled
  # fonts) have no compile command here, and clang-tidy would guess their flags.
  mapfile -t files < <(git ls-files '*.cpp' | grep -v '^fuzz/' |
    while read -r f; do compiled "$f" && echo "$f"; done)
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
