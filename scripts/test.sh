#!/usr/bin/env bash
# One command from a fresh clone to every test run: install, check the format, build, ctest, and a few
# seconds of each fuzz target on its corpus, so that the fuzz targets keep building and
# running.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
# The sources keep .clang-format's style: drift fails here, as it would in review.
bash scripts/format.sh --check
bash scripts/build.sh
if [ -n "${BUILD_DIR:-}" ]; then
  ctest --test-dir "$BUILD_DIR" --output-on-failure -j"$(nproc)"
else
  ctest --preset default -j"$(nproc)"
fi
bash scripts/fuzz.sh 5
