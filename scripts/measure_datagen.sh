#!/usr/bin/env bash
# Times the content generator (one worker per core) writing the whole Data folder and the
# built-in pictures into a scratch folder, median of RUNS runs (default 3), with the load.
#   bash scripts/measure_datagen.sh [DATAGEN]      RUNS=3
set -euo pipefail
cd "$(dirname "$0")/.."
runs="${RUNS:-3}"
datagen="${1:-build/tools/datagen/datagen}"
[ -x "$datagen" ] || bash scripts/build.sh >/dev/null
out="$(mktemp -d "${TMPDIR:-/tmp}/plink-datagen.XXXXXX")"
trap 'rm -rf "$out"' EXIT
times=()
for _ in $(seq "$runs"); do
  rm -rf "${out:?}"/*
  t0=$(date +%s%N)
  "$datagen" "$out" >/dev/null
  t1=$(date +%s%N)
  times+=($(((t1 - t0) / 1000000)))
done
echo "$datagen on $(nproc) cores, medians of $runs, load: $(uptime | sed 's/.*load average: //')"
printf '%s\n' "${times[@]}" | sort -n | awk '{a[NR] = $1} END {printf "content generation: %.1f s\n", a[int((NR + 1) / 2)] / 1000}'
