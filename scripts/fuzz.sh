#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each for a bounded time (default 60 s each):
#   bash scripts/fuzz.sh [SECONDS]
# Crashes are written to build-fuzz/findings/. Not part of the default test run.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
bash scripts/setup.sh clang libclang-rt-14-dev
build=build-fuzz
CC=clang CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPLINK_FUZZ=ON >/dev/null
cmake --build "$build" -j"$(nproc)" --target save_file_fuzz seq_file_fuzz input_script_fuzz scene_part_fuzz
mkdir -p "$build/findings"
for target in save_file_fuzz seq_file_fuzz input_script_fuzz scene_part_fuzz; do
  corpus="$build/corpus/$target"
  mkdir -p "$corpus"
  echo "== $target for ${seconds}s"
  TMPDIR="${TMPDIR:-/dev/shm}" "$build/fuzz/$target" "$corpus" fuzz/seeds -max_total_time="$seconds" -artifact_prefix="$build/findings/$target-" \
    -print_final_stats=1 2>&1 | tail -n 12
done
