#!/usr/bin/env bash
# One command from a fresh clone to every test run: install, check the format, build,
# clang-tidy on the changed sources, ctest, and a few seconds of each fuzz target on its
# corpus, so that the fuzz targets keep building and running.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
# The sources keep .clang-format's style: drift fails here, as it would in review.
bash scripts/format.sh --check
bash scripts/build.sh
# clang-tidy on the sources this change touches (a whole pass: bash scripts/tidy.sh).
bash scripts/tidy.sh --changed
if [ -n "${BUILD_DIR:-}" ]; then
  ctest --test-dir "$BUILD_DIR" --output-on-failure -j"$(nproc)"
else
  ctest --preset default -j"$(nproc)"
fi
bash scripts/fuzz.sh 5
