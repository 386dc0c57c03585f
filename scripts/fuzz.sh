#!/usr/bin/env bash
# Builds the fuzz targets with clang (only they and what they link) and runs each for a
# bounded time on its corpus and the seeds (default 60 s each):
#   bash scripts/fuzz.sh [SECONDS]      SKIP="TARGET ..." leaves targets out
# scripts/test.sh runs it for a few seconds per target, so the targets keep building and
# running. Crashes are written to build-fuzz/findings/; the script fails when any target
# finds one. Each target's executions and coverage are printed at the end; its whole
# output is in build-fuzz/logs/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
case "$seconds" in ""|*[!0-9]*|0) echo "usage: fuzz.sh [SECONDS], SECONDS > 0" >&2; exit 2 ;; esac
targets=()
for target in save_file_fuzz seq_file_fuzz picture_size_fuzz picture_decode_fuzz sound_file_fuzz \
  input_script_fuzz scene_part_fuzz; do
  [[ " ${SKIP:-} " == *" $target "* ]] || targets+=("$target")
done
# Inputs up to 64 KB: room for a long name, a large colour table, a sound that claims more
# than it holds; libFuzzer would otherwise keep to the size of the largest seed.
max_len=65536
bash scripts/setup.sh clang libclang-rt-14-dev dpkg-dev
build=build-fuzz
# giflib from Debian's source (the version the game links), built with the targets'
# coverage and sanitizers, so that the fuzzer sees inside the GIF decoder too.
giflib=$(bash scripts/debian_source.sh giflib 'giflib-*' "$build")
cmake --preset fuzz -DPLINK_GIFLIB_SOURCE="$giflib" >/dev/null
cmake --build "$build" -j2 --target "${targets[@]}" | grep -v '^\[' || true
mkdir -p "$build/findings" "$build/logs"
scratch="$(mktemp -d "${TMPDIR:-/dev/shm}/plink-fuzz.XXXXXX")"
trap 'rm -rf "$scratch"' EXIT
failed=()
summary=()
for target in "${targets[@]}"; do
  corpus="$build/corpus/$target"
  mkdir -p "$corpus"
  log="$build/logs/$target.log"
  echo "== $target for ${seconds}s"
  if ! TMPDIR="$scratch" "$build/fuzz/$target" "$corpus" fuzz/seeds -max_total_time="$seconds" \
      -timeout=10 -max_len="$max_len" -rss_limit_mb=1024 -artifact_prefix="$build/findings/$target-" -print_final_stats=1 >"$log" 2>&1; then
    failed+=("$target")
    tail -n 40 "$log"
  fi
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  cov=$(grep -o 'cov: [0-9]*' "$log" | tail -n 1 | cut -d' ' -f2)
  ft=$(grep -o 'ft: [0-9]*' "$log" | tail -n 1 | cut -d' ' -f2)
  summary+=("$(printf '%-18s %10s runs  coverage %5s edges  %6s features  corpus %s' \
    "$target" "${runs:-?}" "${cov:-?}" "${ft:-?}" "$(find "$corpus" -type f | wc -l)")")
done
printf '%s\n' "${summary[@]}"
if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzzing found faults in: ${failed[*]} (see $build/findings/)" >&2
  exit 1
fi
